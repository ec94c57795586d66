// The module trial lists of both trees against the stand-in: paging, the bulk delete that reloads
// the page shown, a failed delete and a failed read shown as notices.
import assert from 'node:assert/strict';
import { describe, eventually, test, type E2E } from '../../../../tests/e2e/harness.ts';

const LIST = '/manufacture/master/getactivemoduletesting';
const DELETE = '/manufacture/master/deleteactivemoduletesting';
const BULK = '/manufacture/master/deleteactivemultiplemoduletesting';
const CLASSIFICATION_LIST = '/factory_classification/C00001/module/trial';
const FACTORY_LIST = '/factory/FA000000001/module/trial';

async function open(t: E2E, route: string, session = {}): Promise<void> {
  await t.open(route, { session });
  await t.standin.waitForLog({ service: 'main', path: LIST });
  await t.page.getByText('Loading Trial Modules').waitFor({ state: 'hidden' });
}

const reads = (t: E2E) => t.standin.log({ service: 'main', method: 'GET', path: LIST });
const pause = (ms: number) => new Promise((r) => setTimeout(r, ms));

describe('module trial list', () => {
  test('select the two trials of page 2 and delete them: one POST, then page 2 is read again', async (t) => {
    await open(t, CLASSIFICATION_LIST);
    const p = t.page;
    await p.getByText('Showing 10 of 12 trial modules').waitFor();
    const [first] = await reads(t);
    assert.deepEqual(first!.params, [['factory_classification_id', 'C00001'], ['role', 'ADMIN'], ['keyword', ''], ['page', '1'], ['limit', '10']]);
    // Every status word is drawn, with the list's times.
    await p.getByText('ERROR TIMEOUT SERVER').waitFor();
    await p.getByText('In progress').first().waitFor();

    await p.getByRole('button', { name: 'Go to next page' }).click();
    await p.getByText('Showing 2 of 12 trial modules').waitFor();
    await p.getByRole('checkbox', { name: 'Select all rows' }).check();
    await p.getByText('2 trial(s) selected').waitFor();
    await t.standin.clearLog();

    await p.getByRole('button', { name: 'Delete Selected Trials' }).click();
    const dialog = p.getByRole('dialog');
    await dialog.getByText('Confirm Bulk Deletion').waitFor();
    await dialog.getByText('You are about to delete 2 selected trial module(s):').waitFor();
    await dialog.getByText('Trial ID: TR00000011').waitFor();
    await dialog.getByRole('button', { name: 'Delete 2 Trials' }).click();
    await p.getByText('Success delete Multiple Trial Instruction Module').waitFor();
    await p.getByText('No Trial Modules Found').waitFor();
    await pause(600);

    const log = (await t.standin.log({ service: 'main' })).filter((e) => e.path === LIST || e.path === BULK);
    assert.deepEqual(log.map((e) => e.method), ['POST', 'GET'], 'the delete, then one read');
    assert.deepEqual(log[0]!.body, { factory_classification_id: 'C00001', trial_ids: ['TR00000011', 'TR00000012'], role: 'ADMIN' });
    assert.deepEqual(log[1]!.params.slice(3), [['page', '2'], ['limit', '10']]);
    assert.equal(await p.getByTestId('selection-bar').count(), 0, 'the selection is cleared');
  });

  test('a failed delete shows the service message and keeps the row; View opens the monitor', async (t) => {
    await t.standin.answer('main', 'POST', DELETE, { json: { data: null, count: 0, error: { code: 1, message: 'Trial is running' } } });
    await open(t, CLASSIFICATION_LIST);
    const p = t.page;
    const row = p.getByRole('row').filter({ hasText: 'TR00000003' });
    await row.getByRole('button', { name: 'Delete Trial' }).click();
    const dialog = p.getByRole('dialog');
    await dialog.getByText('Confirm Trial Deletion').waitFor();
    await dialog.getByText('QC DISSOLUTION LINE').waitFor();
    await dialog.getByRole('button', { name: 'Delete Trial' }).click();
    await p.getByText('Trial is running').waitFor();
    const [sent] = await t.standin.waitForLog({ service: 'main', path: DELETE });
    assert.deepEqual(sent!.body, { factory_classification_id: 'C00001', trial_id: 'TR00000003' });
    await row.waitFor();

    await row.getByRole('button', { name: 'View Trial Details' }).click();
    await eventually('monitor route', () => new URL(p.url()).pathname === `${CLASSIFICATION_LIST}/TR00000003`);
    await p.getByText('Trial ID: TR00000003').waitFor();
  });

  test('a list answering 500 shows its notice and an empty table', async (t) => {
    await t.standin.answer('main', 'GET', LIST, { status: 500, text: 'Internal Server Error' });
    await open(t, CLASSIFICATION_LIST);
    await t.page.getByText('Failed to get data Trial Instruction Module').waitFor();
    await t.page.getByText('No Trial Modules Found').waitFor();
    await t.page.getByText('Showing 0 of 0 trial modules').waitFor();
  });

  test('factory tree: no selection, and the client wording in the delete confirmation', async (t) => {
    await open(t, FACTORY_LIST, { role: 'CLIENT_ADMIN' });
    const p = t.page;
    await p.getByText('TR00000001').waitFor();
    assert.equal(await p.getByRole('checkbox').count(), 0);
    await p.getByRole('row').filter({ hasText: 'TR00000002' }).getByRole('button', { name: 'Delete Trial' }).click();
    await p.getByRole('dialog').getByText('Machine Set Classification:').waitFor();
  });
});
