// Row counts a table offers; each screen names its family. The first entry is the starting size.
export const PageSizes = {
  tens: [10, 25, 50],
  fives: [5, 10, 25],
  hundreds: [25, 100, 200],
  wide: [5, 10, 20, 50, 100],
  fivesToFifty: [5, 10, 25, 50],
  fiveOrTen: [5, 10],
  fiveOnly: [5],
  fromOne: [1, 5, 10, 25],
} as const satisfies Record<string, readonly number[]>;

export type PageSizeFamily = readonly number[];

/** "Showing 10 of 42 companies" */
export function showingText(shown: number, total: number, plural: string): string {
  return `Showing ${shown} of ${total} ${plural}`;
}

/** The line under an empty table's title. */
export function emptyKeywordLine(keyword: string, noneLine: string): string {
  return keyword ? `No results found for "${keyword}"` : noneLine;
}
