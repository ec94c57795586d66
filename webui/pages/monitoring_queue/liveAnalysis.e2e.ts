// The live analysis view in Chromium against the stand-ins: opened from the queue, following the
// device core's events, and coming back after the channel is cut.
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';

const DETAIL = '/manufacture/master/getmonitoringqueuebyid';
const EVENT = 'updatedata/instructionsuccess';
// The stand-in's run rows of an entry: instruction, run order and row number in the header id.
const header = (analysis: string, instruction: string, order: string, k: number) => `FA000000001,C00001,${analysis},${instruction},${order}-${k}`;

const rowsOf = (page: Page) => page.locator('tbody tr[data-header-id]');
const headers = (page: Page) => rowsOf(page).evaluateAll((trs) => trs.map((tr) => tr.getAttribute('data-header-id')));
const notice = (page: Page, text: string) => page.locator('[data-kind]').filter({ hasText: text });

/** The view has drawn its rows and its one connection is up. */
async function settled(t: E2E): Promise<void> {
  await t.standin.waitForLog({ service: 'main', path: DETAIL });
  await t.page.getByText('Loading Monitoring Details...').waitFor({ state: 'hidden' });
  await eventually('connected', async () => (await t.standin.connectedSockets()) === 1, 8000);
}

/** The most connections seen at once while `ms` pass. */
async function mostConnections(t: E2E, ms: number): Promise<number> {
  let most = 0;
  const end = Date.now() + ms;
  while (Date.now() < end) {
    most = Math.max(most, await t.standin.connectedSockets());
    await new Promise((r) => setTimeout(r, 100));
  }
  return most;
}

describe('live analysis view', () => {
  test('opened from the queue, it follows ONGOING then SUCCESS across the tabs and shows the error pop-up', async (t) => {
    await t.open('/monitoring_queue', { session: { extra: { InstructionID: '1001' } } });
    const p = t.page;
    await p.getByText('Loading Monitoring Data').waitFor({ state: 'hidden' });
    await p.getByRole('row').filter({ hasText: 'AN00000014' }).first().getByRole('button', { name: 'View Detail Step' }).click();
    await eventually('live route', () => new URL(p.url()).pathname === '/monitoring_queue/AN00000014');
    await settled(t);
    const [read] = await t.standin.log({ service: 'main', path: DETAIL });
    assert.deepEqual(read!.params, [['company_id', 'CMP00001'], ['analysis_id', 'AN00000014'], ['group_order_num', '1'], ['role', 'ADMIN']]);
    assert.equal(await p.evaluate(() => localStorage.getItem('InstructionID')), null);
    await notice(p, 'Success get monitoring queue details').waitFor();
    await p.getByText('Analysis ID: AN00000014').waitFor();
    assert.equal((await headers(p)).length, 8);

    const idle = header('AN00000014', 'IM1002', '1', 4);
    await p.getByRole('tab', { name: 'ON GOING INSTRUCTION' }).click();
    assert.deepEqual(await headers(p), [header('AN00000014', 'IM1001', '1', 3)]);
    await t.standin.emit(EVENT, {
      data_instruction: [
        { header_id: idle, instruction_status: 'ONGOING', start_at: '2024-05-20 09:00:00', finish_at: '0000-00-00 00:00:00', finished_loop: 1 },
        { header_id: 'NOT,ON,THIS,SCREEN,1', instruction_status: 'SUCCESS' },
      ],
    });
    await eventually('row in progress', async () => (await headers(p)).includes(idle));
    const cells = await p.locator(`tr[data-header-id="${idle}"] td`).allInnerTexts();
    assert.deepEqual(cells.slice(7), ['ONGOING', '1', '2', '2024-05-20 09:00:00', '-']);

    await t.standin.emit(EVENT, {
      data_instruction: [{ header_id: idle, instruction_status: 'SUCCESS', start_at: '2024-05-20 09:00:00', finish_at: '2024-05-20 09:01:30', finished_loop: 2 }],
      data_error_handling: { title: 'VIAL NOT FOUND', body: 'TIME : 2024-05-20 09:01:31 | E-204 | No vial at B1' },
    });
    const popup = p.getByRole('dialog');
    await popup.getByText('VIAL NOT FOUND').waitFor();
    await popup.getByText('TIME : 2024-05-20 09:01:31 | E-204 | No vial at B1').waitFor();
    await popup.getByRole('button', { name: 'Close' }).click();
    await popup.waitFor({ state: 'hidden' });
    assert.ok(!(await headers(p)).includes(idle), 'gone from the second tab');
    await p.getByRole('tab', { name: 'FINISHED INSTRUCTION' }).click();
    await eventually('row finished', async () => (await headers(p)).includes(idle));
    // The order of the rows is the order received.
    const all = await headers(p);
    assert.deepEqual(all, [...all].sort((a, b) => Number(a!.split('-').at(-1)) - Number(b!.split('-').at(-1))));

    await p.getByRole('button', { name: 'Back to Monitoring' }).click();
    await eventually('queue route', () => new URL(p.url()).pathname === '/monitoring_queue');
    await eventually('channel closed', async () => (await t.standin.connectedSockets()) === 0);
  }, { timeoutMs: 40_000 });

  test('a dissolution sample shows its settings; a setting without purging time reads AUTO', async (t) => {
    await t.open('/monitoring_queue/AN00000013', { session: { extra: { AnalysisID: 'AN00000013', GroupOrderNum: '3' } } });
    await settled(t);
    const p = t.page;
    await p.getByText('Analysis Details').click();
    assert.equal(await p.getByRole('textbox', { name: 'Product', exact: true }).inputValue(), 'PARACETAMOL 500 MG');
    await p.getByText('Analysis Setting').click();
    // Run order 3 is a BASELINE entry: no dissolution tab.
    assert.equal(await p.getByRole('tab', { name: 'Dissolution Setting' }).count(), 0);
    await p.getByRole('tab', { name: 'Autosampler HPLC Setting' }).click();
    assert.equal(await p.getByLabel('Purging Time').inputValue(), 'AUTO');

    // The SAMPLE entry of the same analysis.
    await p.evaluate(() => localStorage.setItem('GroupOrderNum', '2'));
    await t.standin.clearLog();
    await p.reload();
    await settled(t);
    await p.getByText('Analysis Setting').click();
    await p.getByRole('tab', { name: 'Dissolution Setting' }).click();
    assert.equal(await p.getByRole('textbox', { name: 'Solvent', exact: true }).inputValue(), 'SV00003 - PHOSPHATE BUFFER PH 6.8');
    assert.equal(await p.getByRole('checkbox', { name: 'Confirm run the diluting' }).isChecked(), true);
    assert.equal(await p.getByRole('textbox', { name: 'Diluent', exact: true }).inputValue(), 'SV00005 - PURIFIED WATER');
    await p.getByRole('tab', { name: 'Autosampler HPLC Setting' }).click();
    assert.equal(await p.getByLabel('Purging Time').inputValue(), '30');
  });

  test('after the channel is cut there is one new connection within about 5 s, and events arrive again', async (t) => {
    await t.open('/monitoring_queue/AN00000014', { session: { extra: { AnalysisID: 'AN00000014', GroupOrderNum: '2' } } });
    await settled(t);
    const dropped = Date.now();
    await t.standin.drop('sockets');
    await eventually('reconnected', async () => (await t.standin.connectedSockets()) === 1 && Date.now() - dropped > 1000, 9000);
    const after = Date.now() - dropped;
    assert.ok(after >= 4000 && after < 7500, `reconnected after ${after} ms`);
    assert.equal(await mostConnections(t, 2000), 1);
    const row = header('AN00000014', 'IM1003', '2', 8);
    await t.standin.emit(EVENT, { data_instruction: [{ header_id: row, instruction_status: 'ERROR', start_at: '', finish_at: '', finished_loop: 0 }] });
    await eventually('update after the reconnection', async () => (await t.page.locator(`tr[data-header-id="${row}"] td`).nth(7).innerText()) === 'ERROR');
  }, { timeoutMs: 30_000 });

  test('sent away by the device core, the view opens one new connection 5 s later', async (t) => {
    await t.open('/monitoring_queue/AN00000014', { session: { extra: { AnalysisID: 'AN00000014', GroupOrderNum: '2' } } });
    await settled(t);
    const sentAway = Date.now();
    // A reset ends every channel client from the server's side.
    await t.standin.reset();
    assert.equal(await t.standin.connectedSockets(), 0);
    await eventually('renewed', async () => (await t.standin.connectedSockets()) === 1, 9000);
    const after = Date.now() - sentAway;
    assert.ok(after >= 4500 && after < 7500, `renewed after ${after} ms`);
    assert.equal(await mostConnections(t, 2000), 1);
  }, { timeoutMs: 30_000 });

  test('a read that fails shows its notice and empty tables', async (t) => {
    await t.standin.answer('main', 'GET', DETAIL, { status: 500, text: 'Internal Server Error' });
    await t.open('/monitoring_queue/AN00000014', { session: { extra: { AnalysisID: 'AN00000014', GroupOrderNum: '1' } } });
    await notice(t.page, 'Network error: Failed to get monitoring queue details').waitFor();
    await t.page.getByText('No instructions are currently being executed').waitFor();
    assert.equal(await rowsOf(t.page).count(), 0);
  });
});
