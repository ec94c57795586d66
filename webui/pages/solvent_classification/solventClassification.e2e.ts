// The solvent classification screen in Chromium against the stand-in: add, edit and delete in
// its dialogs, a refused add that keeps the typed name, and the locked details dialog.
import assert from 'node:assert/strict';
import { Perm } from '../../core/access/permissions.ts';
import { describe, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const posts = (t: E2E, p: string) => t.standin.log({ service: 'main', method: 'POST', path: p });

describe('solvent classification screen', () => {
  test('adds, edits and deletes a classification in its dialogs', async (t) => {
    await t.open('/solvent_classification', { session: {} });
    await t.page.getByText('Showing 5 of 5 classifications').waitFor();

    await t.page.getByRole('button', { name: 'Add Classification' }).click();
    const add = t.page.getByRole('dialog');
    await add.getByText('Create a new solvent classification').waitFor();
    await add.getByLabel('Classification Name *').pressSequentially('organic waste');
    await add.getByRole('button', { name: 'Create Classification' }).click();
    await t.page.getByText('Confirm Classification Creation').waitFor();
    await t.page.getByRole('dialog').getByRole('button', { name: 'Confirm' }).click();
    await t.page.getByText('Success add solvent classification').waitFor();
    const row = t.page.getByRole('row', { name: /SC00006/ });
    await row.getByText('ORGANIC WASTE').waitFor();
    assert.deepEqual((await posts(t, `${M}/addsolventclassification`))[0]!.body, { solvent_classification_name: 'ORGANIC WASTE', user_id: 'USR00001' });

    await row.getByRole('button', { name: 'Edit Classification' }).click();
    const details = t.page.getByRole('dialog');
    await details.getByText('Solvent Classification Details').waitFor();
    const name = details.getByLabel('Classification Name *');
    await name.press('End');
    await name.pressSequentially(' 2');
    await details.getByRole('button', { name: 'Update Classification' }).click();
    const confirm = t.page.getByRole('dialog');
    await confirm.getByText('You are about to update solvent classification:').waitFor();
    await confirm.getByText('ORGANIC WASTE 2').waitFor();
    await confirm.getByRole('button', { name: 'Update' }).click();
    await t.page.getByText('Success edit solvent classification').waitFor();
    await row.getByText('ORGANIC WASTE 2').waitFor();
    assert.deepEqual((await posts(t, `${M}/editsolventclassification`))[0]!.body, {
      solvent_classification_id: 'SC00006',
      solvent_classification_name: 'ORGANIC WASTE 2',
      user_id: 'USR00001',
    });

    await row.getByRole('button', { name: 'Delete Classification' }).click();
    const del = t.page.getByRole('dialog');
    await del.getByText('You are about to delete the following solvent classification:').waitFor();
    await del.getByRole('button', { name: 'Delete Classification' }).click();
    await t.page.getByText('Success delete solvent classification').waitFor();
    await t.page.getByText('Showing 5 of 5 classifications').waitFor();
    assert.deepEqual((await posts(t, `${M}/deletesolventclassification`))[0]!.body, { solvent_classification_id: 'SC00006' });
  });

  test('a refused add shows the answer and keeps the dialog with the typed name', async (t) => {
    await t.open('/solvent_classification', { session: {} });
    await t.page.getByText('Showing 5 of 5 classifications').waitFor();
    await t.page.getByRole('button', { name: 'Add Classification' }).click();
    await t.page.getByRole('dialog').getByLabel('Classification Name *').fill('WASTE');
    await t.page.getByRole('dialog').getByRole('button', { name: 'Create Classification' }).click();
    await t.page.getByRole('dialog').getByRole('button', { name: 'Confirm' }).click();
    await t.page.getByText('Solvent classification already exists').waitFor();
    await t.page.getByText('Confirm Classification Creation').waitFor({ state: 'detached' });
    assert.equal(await t.page.getByRole('dialog').getByLabel('Classification Name *').inputValue(), 'WASTE');
  });

  test('without the edit permission the details dialog opens with the name locked and no buttons', async (t) => {
    await t.open('/solvent_classification', { session: { access: [Perm.VIEW_MSOLVENTCLASSIFICATION] } });
    await t.page.getByText('Showing 5 of 5 classifications').waitFor();
    assert.equal(await t.page.getByRole('button', { name: 'Add Classification' }).count(), 0);
    assert.equal(await t.page.getByRole('button', { name: 'Delete Classification' }).count(), 0);
    await t.page.getByRole('row', { name: /SC00005/ }).getByRole('button', { name: 'Edit Classification' }).click();
    const details = t.page.getByRole('dialog');
    await details.getByText('Solvent Classification Details').waitFor();
    assert.equal(await details.getByLabel('Classification Name *').inputValue(), 'WASTE');
    assert.equal(await details.getByLabel('Classification Name *').isDisabled(), true);
    assert.equal(await details.getByRole('button', { name: 'Update Classification' }).count(), 0);
  });
});
