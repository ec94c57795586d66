// The end-to-end test API: register named cases with `test` (optionally inside `describe`); the
// runner (tests/e2e/run.ts) gives each a fresh browser context and reset stand-ins. Cases run in
// parallel workers, each with its own stand-ins on free ports: the page reaches them at the fixed
// service addresses (through its worker's proxy), test code only through `t.standin`.
//
//   test('a failed save shows its notice', async (t) => {
//     await t.standin.answer('main', 'POST', '/manufacture/master/savething', { status: 500 });
//     await t.open('/things', { session: { role: 'ADMIN' } });
//     ...
//     const [req] = await t.standin.waitForLog({ service: 'main', path: '/manufacture/master/savething' });
//   });
import type { BrowserContext, Page } from 'playwright-core';
import type { StandinControl } from '../../standin/control.ts';
import type { SessionSeed } from './session.ts';

export interface E2E {
  page: Page;
  context: BrowserContext;
  /** Origin of the test server that serves the packed interface, e.g. http://127.0.0.1:40123. */
  baseUrl: string;
  standin: StandinControl;
  /** Opens a route of the interface; with `session` the local storage holds a signed-in session first. */
  open(path: string, opts?: { session?: Partial<SessionSeed> | false }): Promise<void>;
  /** Seeds local storage for every page of this context opened afterwards (once per tab). */
  seedSession(seed?: Partial<SessionSeed>): Promise<void>;
  /** Opens an empty page on the interface's origin (no interface code), for driving modules directly. */
  blank(): Promise<void>;
  /** Loads a test entry (bundled from TypeScript) into the current page. */
  loadEntry(entryFile: string): Promise<void>;
}

export interface TestCase {
  name: string;
  file: string;
  fn: (t: E2E) => Promise<void>;
  timeoutMs: number;
}

const registry: TestCase[] = [];
const prefix: string[] = [];
let currentFile = '';

export function setCurrentFile(file: string): void {
  currentFile = file;
}

export function registeredTests(): readonly TestCase[] {
  return registry;
}

export function describe(name: string, body: () => void): void {
  prefix.push(name);
  try {
    body();
  } finally {
    prefix.pop();
  }
}

export function test(name: string, fn: (t: E2E) => Promise<void>, opts: { timeoutMs?: number } = {}): void {
  registry.push({ name: [...prefix, name].join(' › '), file: currentFile, fn, timeoutMs: opts.timeoutMs ?? 30_000 });
}

/** Waits until `check` returns a value other than undefined/false, or throws with `what`. */
export async function eventually<T>(what: string, check: () => Promise<T | undefined | false> | T | undefined | false, timeoutMs = 5000): Promise<T> {
  const end = Date.now() + timeoutMs;
  let last: unknown;
  for (;;) {
    try {
      const v = await check();
      if (v !== undefined && v !== false) return v as T;
    } catch (e) {
      last = e;
    }
    if (Date.now() > end) throw new Error(`timed out: ${what}${last ? ` (last error: ${String(last)})` : ''}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

/**
 * Installed by the runner in every page before the page's own scripts: the texts of the notices
 * it shows, in order, kept in `window.__notices` (a notice is an element with `data-kind`).
 */
export const NOTICE_RECORDER = `(() => {
  if (window.__notices) return;
  const shown = (window.__notices = []);
  const at = (window.__noticeAt = []);
  const note = (e) => {
    shown.push(e.textContent || '');
    at.push(Date.now());
  };
  new MutationObserver((records) => {
    for (const r of records) {
      // A notice that takes over the element of the one it replaced changes its data-notice.
      if (r.type === 'attributes' && r.target instanceof Element && r.target.matches('[data-kind]')) note(r.target);
      for (const n of r.addedNodes)
        if (n instanceof Element) for (const e of n.matches('[data-kind]') ? [n] : n.querySelectorAll('[data-kind]')) note(e);
    }
  }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['data-notice'] });
})()`;

/** How long before a text wait is made a notice holding its text still counts. */
export const NOTICE_SLACK_MS = 2000;

/** Text as `getByText` compares a string: case and runs of white space do not count. */
const loose = (text: string) => text.replace(/\s+/g, ' ').trim().toLowerCase();

/**
 * `page.getByText(text).waitFor()` also passes when a notice holding `text` was shown after (or
 * shortly before) the locator was made, even if the next notice replaced it before the wait looked: a save's notice
 * followed at once by the notice of the read after it is seen however slowly the machine polls.
 * Waits for other states, and locators that are not made from the page itself, are left as they are.
 */
export function seeReplacedNotices(page: Page): void {
  const getByText = page.getByText.bind(page);
  page.getByText = ((text: Parameters<Page['getByText']>[0], options?: Parameters<Page['getByText']>[1]) => {
    const locator = getByText(text, options);
    if (typeof text !== 'string') return locator;
    // The notice may come before the wait is made (the click that caused it can take a while to
    // return on a busy machine), so a notice shown shortly before counts too.
    const since = Date.now() - NOTICE_SLACK_MS;
    const wanted = loose(text);
    const waitFor = locator.waitFor.bind(locator);
    locator.waitFor = async (opts) => {
      if (opts?.state && opts.state !== 'visible') return waitFor(opts);
      let settled = false;
      const shown = waitFor(opts).finally(() => (settled = true));
      const noticed = (async () => {
        while (!settled) {
          const hit = await page
            .evaluate(
              ([w, s]) => {
                const win = window as unknown as { __notices?: string[]; __noticeAt?: number[] };
                const texts = win.__notices ?? [];
                const at = win.__noticeAt ?? [];
                return texts.some((n, i) => (at[i] ?? 0) >= (s as number) && n.replace(/\s+/g, ' ').trim().toLowerCase().includes(w as string));
              },
              [wanted, since] as const,
            )
            .catch(() => false);
          if (hit) return;
          await new Promise((r) => setTimeout(r, 50));
        }
        // The element wait ended first: its outcome stands.
        await new Promise(() => undefined);
      })();
      // The element wait's own failure ends the wait unless the notice was seen first.
      await Promise.race([shown, noticed]);
      shown.catch(() => undefined);
    };
    return locator;
  }) as Page['getByText'];
}

/**
 * A wait for a notice containing `text`, shown after this call (or, with `fromStart`, since the
 * page's document loaded). A notice that the next one replaced at once, such as a save's notice
 * followed by the notice of the read after it, is still seen however slowly the machine polls.
 */
export async function watchNotices(page: Page, opts: { fromStart?: boolean } = {}): Promise<(text: string) => Promise<void>> {
  const from = opts.fromStart ? 0 : await page.evaluate(`(${NOTICE_RECORDER}, window.__notices.length)`);
  return (text) =>
    eventually(
      `notice "${text}"`,
      () => page.evaluate(([t, f]) => ((window as unknown as { __notices?: string[] }).__notices ?? []).slice(f as number).some((n) => n.includes(t as string)), [text, from]),
      10_000,
    ).then(() => undefined);
}
