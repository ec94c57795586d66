// Notice texts of list, detail and form screens: a fixed opening and the screen's record-kind word.
// The types are the envelope readers' own, so a screen's texts go to `readList`, `readOne` and
// `writeResult` unchanged; screens whose texts differ pass their own over these.
import type { ListTexts, OneTexts, WriteTexts } from '../services/envelope.ts';

/** The texts of a list read (`readList`). */
export type ReadNotices = ListTexts;
/** The texts of a one-record read (`readOne`). */
export type OneNotices = OneTexts;
/** The texts of a write (`writeResult`). */
export type WriteNotices = WriteTexts;

function capitalised(word: string): string {
  return word.charAt(0).toUpperCase() + word.slice(1);
}

/** "company" gives "Success get data company", ..., "Company not found" (a success notice). */
export function readNotices(kind: string, overrides: Partial<ReadNotices> = {}): ReadNotices {
  return {
    success: `Success get data ${kind}`,
    serverError: `Server error: Failed to get data ${kind}`,
    networkError: `Network error: Failed to get data ${kind}`,
    notFound: `${capitalised(kind)} not found`,
    notFoundAsError: false,
    ...overrides,
  };
}

/**
 * ("company", "add") gives "Success add data company", "Server error: Failed to add data company",
 * ...; a failing answer shows its `data` text (most writes).
 */
export function writeNotices(kind: string, verb: string, overrides: Partial<WriteNotices> = {}): WriteNotices {
  return {
    success: `Success ${verb} data ${kind}`,
    serverError: `Server error: Failed to ${verb} data ${kind}`,
    networkError: `Network error: Failed to ${verb} data ${kind}`,
    failureFrom: 'data',
    ...overrides,
  };
}
