// The shared list page in Chromium over the real formula service and the stand-in: what reaches
// the service after quick searches and after a write, as the request log shows it.
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import type { LogEntry } from '../../../standin/control.ts';
import { Perm } from '../../../webui/core/access/permissions.ts';
import { describe, test, type E2E } from '../harness.ts';

const ENTRY = fileURLToPath(new URL('./listPage.entry.tsx', import.meta.url));
const LIST = '/manufacture/master/getformulas';
const DELETE = '/manufacture/master/deleteformula';
const FIELD = 'Search by Formula ID or Name...';

/** The list page with a session holding only its VIEW_ id, after its first read has drawn. */
async function ready(t: E2E): Promise<void> {
  await t.seedSession({ access: [Perm.VIEW_FACTORY_FORMULA] });
  await t.blank();
  await t.loadEntry(ENTRY);
  await t.page.getByText('PCT 500 TRIAL 1').waitFor();
  await t.page.getByText('Showing 1 of 3 formulas').waitFor();
  await t.standin.clearLog();
}

const reads = (t: E2E): Promise<LogEntry[]> => t.standin.log({ service: 'main', method: 'GET', path: LIST });
const pause = (ms: number) => new Promise((r) => setTimeout(r, ms));

describe('list page against the stand-in', () => {
  test('three SEARCH clicks within 400 ms send one read, with the last keyword upper-cased', async (t) => {
    // The page's clock stands still while the searches are made, so they fall inside one window
    // however slowly a busy machine runs them; the window is then closed by hand.
    await t.page.clock.install();
    await ready(t);
    await t.page.clock.pauseAt((await t.page.evaluate(() => Date.now())) + 1000);
    const field = t.page.getByPlaceholder(FIELD);
    const search = t.page.getByRole('button', { name: 'SEARCH', exact: true });
    // Click times as the page saw them, to prove the clicks fell inside one debounce window.
    await t.page.evaluate(() => {
      const w = window as unknown as { __clicks: number[] };
      w.__clicks = [];
      document.addEventListener('click', () => w.__clicks.push(performance.now()), true);
    });

    await field.pressSequentially('pct');
    await search.click();
    await field.fill('trial');
    await search.click();
    await field.fill('trial 2');
    await search.click();
    // Trailing debounce: nothing may leave on the clicks themselves.
    assert.equal((await reads(t)).length, 0, 'no read right after the clicks');

    const clicks = await t.page.evaluate(() => (window as unknown as { __clicks: number[] }).__clicks);
    assert.equal(clicks.length, 3);
    assert.ok(clicks[2]! - clicks[0]! < 400, `clicks spread over ${Math.round(clicks[2]! - clicks[0]!)} ms, not within 400 ms`);

    await t.page.clock.runFor(399);
    assert.equal((await reads(t)).length, 0, 'nothing before the last click is 400 ms old');
    await t.page.clock.runFor(1);
    await t.standin.waitForLog({ service: 'main', method: 'GET', path: LIST });
    await t.page.clock.resume();
    await pause(800);
    const sent = await reads(t);
    assert.equal(sent.length, 1, `one read after the clicks, got ${sent.map((e) => e.query).join(' | ')}`);
    assert.deepEqual(sent[0]!.params, [
      ['factoryid', 'FA000000003'],
      ['keyword', 'TRIAL 2'],
      ['page', '1'],
      ['limit', '1'],
    ]);
    assert.equal(await field.inputValue(), 'TRIAL 2', 'the field shows the text upper-cased');
    await t.page.getByText('PCT 500 TRIAL 2').waitFor();
    await t.page.getByText('Showing 1 of 1 formulas').waitFor();
    assert.equal(await t.page.getByText('PCT 500 TRIAL 1').count(), 0);
  });

  test('a delete on the last page reads page 1 again, with the text in the field', async (t) => {
    await ready(t);
    const next = t.page.getByRole('button', { name: 'Go to next page' });
    await next.click();
    await t.page.getByText('PCT 500 TRIAL 2').waitFor();
    await next.click();
    await t.page.getByText('PCT 500 TRIAL 3').waitFor();
    // Typed but not searched: the reload after the write still takes it.
    await t.page.getByPlaceholder(FIELD).fill('pct');
    await t.standin.clearLog();

    await t.page.getByRole('button', { name: 'Delete Formula' }).click();
    await t.page.getByText('Success delete formula').waitFor();
    await t.page.getByText('PCT 500 TRIAL 1').waitFor();
    await t.page.getByText('Showing 1 of 2 formulas').waitFor();
    await pause(600);

    const log = await t.standin.log({ service: 'main' });
    const calls = log.filter((e) => e.path === LIST || e.path === DELETE);
    assert.deepEqual(
      calls.map((e) => [e.method, e.path]),
      [
        ['POST', DELETE],
        ['GET', LIST],
      ],
      'the delete, then one read',
    );
    assert.deepEqual(calls[0]!.body, { formula_id: 'FML00000003' });
    assert.deepEqual(calls[1]!.params, [
      ['factoryid', 'FA000000003'],
      ['keyword', 'PCT'],
      ['page', '1'],
      ['limit', '1'],
    ]);
  });
});
