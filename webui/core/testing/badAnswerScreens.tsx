// Tests only: read-only screens run against every bad answer: each shows its read's failure notice
// (or success, where code 0 came with odd data) and its empty tables, never a broken page.
import { render, screen } from '@testing-library/react';
import type { ReactElement } from 'react';
import { MemoryRouter } from 'react-router-dom';
import type { AxiosResponse } from 'axios';
import { expect, it } from 'vitest';
import { notices$ } from '../ui/notify.tsx';
import { badAnswers } from './badAnswers.ts';
import { afterDebounce } from './pageTest.ts';

export interface BadAnswerScreen {
  name: string;
  page(): ReactElement;
  /** The notices one of which is the last shown. */
  failures: readonly string[];
  /** The empty-table titles all shown. */
  empties: readonly string[];
}

export interface BadAnswerSetup {
  /** What the test file's mocked client answers every call with. */
  answer: { current: null | (() => Promise<AxiosResponse<unknown>>) };
  /** Stored before the screen opens. */
  storage: Record<string, string>;
  route: string;
  /** A text the screen shows whatever the answer, such as its header. */
  header: string;
  /** Further checks of a screen once its reads are over. */
  after?(screenName: string): void;
}

/** One case per screen and bad answer; call inside a `describe` that has `usePageTestLifecycle()`. */
export function itShowsNoticeAndEmptyTables(screens: readonly BadAnswerScreen[], setup: BadAnswerSetup): void {
  const cases = screens.flatMap((s) => badAnswers.map((bad) => [s.name, bad.name, bad, s] as const));
  it.each(cases)('%s, %s: its notice and empty tables', async (screenName, badName, bad, s) => {
    setup.answer.current = bad.call;
    for (const [k, v] of Object.entries(setup.storage)) localStorage.setItem(k, v);
    render(<MemoryRouter initialEntries={[setup.route]}>{s.page()}</MemoryRouter>);
    await afterDebounce();
    const shown = notices$.get().map((n) => [n.kind, n.content]);
    if (badName === 'code 0 but data an object') expect(shown.at(-1)?.[0]).toBe('success');
    else expect(s.failures).toContain(shown.at(-1)?.[1]);
    for (const title of s.empties) expect(screen.getByText(title)).toBeTruthy();
    expect(screen.getByText(setup.header)).toBeTruthy();
    setup.after?.(screenName);
  });
}
