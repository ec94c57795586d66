// What the benchmarks of live run-row tables share: a frame clock and a record of every value
// drawn in one column, set up inside the page, and a walk down a long table that reads what each
// row shows once scrolled to. Rows are `tr[data-header-id]`; a row's value is "header=text".
import type { Page } from 'playwright-core';

interface LiveBench {
  frames: number[];
  seen: Set<string>;
  on: boolean;
}

/** Starts the frame clock and records each row's `column` text as it is drawn. */
export async function instrumentRows(page: Page, column: number): Promise<void> {
  // tsx names the functions it compiles with a helper the page does not have.
  await page.evaluate('globalThis.__name = (f) => f');
  await page.evaluate((col) => {
    const b: LiveBench = { frames: [], seen: new Set(), on: true };
    (window as unknown as { __bench: LiveBench }).__bench = b;
    new MutationObserver((list) => {
      for (const m of list) {
        const el = m.target instanceof Element ? m.target : m.target.parentElement;
        const tr = el?.closest('tr[data-header-id]');
        if (tr) b.seen.add(`${tr.getAttribute('data-header-id')}=${tr.querySelectorAll('td')[col]?.textContent ?? ''}`);
      }
    }).observe(document.body, { subtree: true, childList: true, characterData: true });
    let last = performance.now();
    const tick = (now: number) => {
      b.frames.push(now - last);
      last = now;
      if (b.on) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  }, column);
}

/** The frame times so far, the clock starting afresh (the idle page's figures). */
export function takeFrames(page: Page): Promise<number[]> {
  return page.evaluate(() => {
    const b = (window as unknown as { __bench: LiveBench }).__bench;
    const frames = b.frames;
    b.frames = [];
    return frames;
  });
}

/** Stops the clock: the frames since the last take and every value drawn. */
export function stopRows(page: Page): Promise<{ frames: number[]; seen: string[] }> {
  return page.evaluate(() => {
    const b = (window as unknown as { __bench: LiveBench }).__bench;
    b.on = false;
    return { frames: b.frames, seen: [...b.seen] };
  });
}

/** Rows out of view are not drawn: scrolls the first long table through to read every row's value. */
export function walkRows(page: Page, column: number): Promise<string[]> {
  return page.evaluate(async (col) => {
    const table = document.querySelector('table[aria-rowcount]')!;
    const box = table.closest('.MuiTableContainer-root') as HTMLElement;
    const out: string[] = [];
    const frame = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    for (let top = 0; top <= box.scrollHeight; top += box.clientHeight / 2) {
      box.scrollTop = top;
      box.dispatchEvent(new Event('scroll'));
      await frame();
      for (const tr of table.querySelectorAll('tr[data-header-id]')) out.push(`${tr.getAttribute('data-header-id')}=${tr.querySelectorAll('td')[col]?.textContent ?? ''}`);
    }
    return out;
  }, column);
}
