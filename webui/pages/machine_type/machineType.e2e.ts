// The machine type screen in Chromium against the stand-in: add, rename and delete in its
// dialogs, and a refused delete that shows the service's reason.
import assert from 'node:assert/strict';
import { describe, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const posts = (t: E2E, p: string) => t.standin.log({ service: 'main', method: 'POST', path: p });

describe('machine type screen', () => {
  test('adds, renames (not to the same name) and deletes a type', async (t) => {
    await t.open('/machine_type', { session: {} });
    await t.page.getByText('Showing 6 of 6 machine types').waitFor();
    await t.page.getByRole('button', { name: 'Add Machine Type' }).first().click();
    const add = t.page.getByRole('dialog');
    await add.getByText('Create a new machine type classification').waitFor();
    await add.getByLabel('Machine Type *').pressSequentially('autoclave');
    await add.getByRole('button', { name: 'Create Type' }).click();
    await t.page.getByRole('dialog', { name: 'Confirm Machine Type Creation' }).getByRole('button', { name: 'Confirm' }).click();
    await t.page.getByText('Success add machine type').waitFor();
    const row = t.page.getByRole('row', { name: /MT00007/ });
    await row.getByText('AUTOCLAVE').waitFor();
    assert.deepEqual((await posts(t, `${M}/savemachinetype`))[0]!.body, { machine_type: 'AUTOCLAVE', user_id: 'USR00001' });

    await row.getByRole('button', { name: 'Edit Machine Type' }).click();
    const edit = t.page.getByRole('dialog', { name: 'Edit Machine Type' });
    assert.equal(await edit.getByRole('button', { name: 'Update Type' }).isDisabled(), true, 'the same name cannot be sent');
    await edit.getByLabel('Machine Type *').fill('steam autoclave');
    await edit.getByRole('button', { name: 'Update Type' }).click();
    const confirm = t.page.getByRole('dialog', { name: 'Update Machine Type' });
    await confirm.getByText('STEAM AUTOCLAVE').waitFor();
    await confirm.getByRole('button', { name: 'Update' }).click();
    await t.page.getByText('Success edit machine type').waitFor();
    await row.getByText('STEAM AUTOCLAVE').waitFor();
    assert.deepEqual((await posts(t, `${M}/savemachinetype`))[1]!.body, { machine_type: 'STEAM AUTOCLAVE', user_id: 'USR00001', machine_type_id: 'MT00007' });

    await row.getByRole('button', { name: 'Delete Machine Type' }).click();
    await t.page.getByRole('dialog').getByRole('button', { name: 'Delete Type' }).click();
    await t.page.getByText('Success delete machine type').waitFor();
    await t.page.getByText('Showing 6 of 6 machine types').waitFor();
    assert.deepEqual((await posts(t, `${M}/deletemachinetype`))[0]!.body, { machine_type_id: 'MT00007' });
  });

  test('a refused delete shows the reason and keeps the row', async (t) => {
    await t.open('/machine_type', { session: {} });
    const row = t.page.getByRole('row', { name: /MT00001/ });
    await row.getByRole('button', { name: 'Delete Machine Type' }).click();
    const dialog = t.page.getByRole('dialog');
    await dialog.getByText('You are about to delete the following machine type:').waitFor();
    await dialog.getByRole('button', { name: 'Delete Type' }).click();
    await t.page.getByText('Machine type DISSOLUTION TESTER is still used by machines').waitFor();
    await row.waitFor();
  });
});
