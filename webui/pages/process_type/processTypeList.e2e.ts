// The process type list in Chromium against the stand-in: a rename with its From/To confirmation,
// and no delete.
import assert from 'node:assert/strict';
import { describe, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const dialog = (t: E2E, title: string) => t.page.getByRole('dialog').filter({ hasText: title });

describe('process type list', () => {
  test('rename: From and To in the confirmation, the id sent, and no delete on the rows', async (t) => {
    await t.open('/process_type', { session: {} });
    await t.page.getByText('Showing 10 of 11 process types').waitFor();
    assert.equal(await t.page.getByRole('button', { name: /Delete/ }).count(), 0);
    await t.page.getByRole('row', { name: /PT00010/ }).getByRole('button', { name: 'Edit Process Type' }).click();
    const edit = dialog(t, 'Edit Process Type');
    await edit.getByLabel('Process Type Name *').fill('fluid bed drying');
    await edit.getByRole('button', { name: 'Update Process Type' }).click();
    const confirm = dialog(t, 'Confirm Process Type Update');
    await confirm.getByText('PT00010 - DRYING').waitFor();
    await confirm.getByText('PT00010 - FLUID BED DRYING').waitFor();
    await confirm.getByRole('button', { name: 'Update' }).click();
    await t.page.getByText('Success edit process type PT00010').waitFor();
    const [save] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/saveprocesstype` });
    assert.deepEqual(save!.body, { process_type_name: 'FLUID BED DRYING', user_id: 'USR00001', process_type_id: 'PT00010' });
  });

  test('a list read with an error code and a count shows the capital-E server text', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getprocesstypes`, { json: { data: [], count: 3, error: { code: 1, message: '' } } });
    await t.open('/process_type', { session: {} });
    await t.page.getByText('Server Error: Failed to get data process types').waitFor();
    await t.page.getByText('Showing 0 of 0 process types').waitFor();
  });
});
