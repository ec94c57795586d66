// The classification list, create page and hub in Chromium against the stand-ins.
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';
import { Perm } from '../../core/access/permissions.ts';

const M = '/manufacture/master';
const SAVE = `${M}/savefactoryclassification`;
const HUB = '/factory_classification/C00001';

const dialog = (p: Page, title: string) => p.getByRole('dialog').filter({ hasText: title });
const path = (t: E2E) => new URL(t.page.url()).pathname;
const stepRows = (p: Page) => p.locator('#panel-process tbody tr');

/** The hub with its five seeded steps drawn. */
async function openHub(t: E2E, access?: string[]): Promise<void> {
  await t.open(HUB, { session: access ? { access } : {} });
  await t.page.getByText('AUTO_PREPARATION_CLEANSE').first().waitFor();
  await t.page.getByText('Loading Factory Classification Detail...').waitFor({ state: 'hidden' });
}

describe('factory classifications', () => {
  test('create keeps the order of ticking in the table and in the request, then opens the list', async (t) => {
    await t.open('/factory_classification/add', { session: {} });
    const p = t.page;
    const add = p.getByRole('button', { name: 'Add Process Types' });
    await p.getByRole('button', { name: 'Reset' }).waitFor();
    assert.equal(await add.isDisabled(), true, 'no picker before a name');

    const name = p.getByLabel('Classification Name');
    await name.pressSequentially('a');
    await name.blur();
    await p.getByText('Classification name must be at least 2 characters').waitFor();
    await name.fill('assay line');
    await p.getByLabel('General Specification').fill('assay by hplc');

    // The picker's list is read when the page starts; its spinner would take the click.
    await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getprocesstypes` });
    await p.getByRole('status').waitFor({ state: 'hidden' });
    await add.click();
    const picker = dialog(p, 'Select Process Types');
    await picker.getByText('PT00011').waitFor();
    // Second row first, then the first row.
    await picker.getByRole('checkbox', { name: 'Select PT00009' }).check();
    await picker.getByRole('checkbox', { name: 'Select PT00007' }).check();
    await picker.getByText('2 item(s) selected').waitFor();
    await picker.getByRole('button', { name: 'Add Selected (2)' }).click();
    await picker.waitFor({ state: 'hidden' });

    const rows = p.locator('tbody tr');
    assert.deepEqual(await rows.locator('td:nth-child(2)').allInnerTexts(), ['PT00009', 'PT00007']);

    await p.getByRole('button', { name: 'Create Classification' }).click();
    const confirm = dialog(p, 'Confirm Factory Classification');
    await confirm.getByText('2 types').waitFor();
    await t.standin.clearLog();
    await confirm.getByRole('button', { name: 'Confirm Creation' }).click();

    const [req] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: SAVE });
    assert.deepEqual(req!.body, {
      classification_name: 'ASSAY LINE',
      general_specification: 'ASSAY BY HPLC',
      process_type_ids: ['PT00009', 'PT00007'],
      user_id: 'USR00001',
    });
    await p.getByText('Success add factory classification C00003').waitFor();
    await eventually('the list', () => path(t) === '/factory_classification');
    await p.getByText('ASSAY LINE').waitFor();
  });

  test('the hub adds two types as steps 6 and 7, and saves an arrangement with its step numbers', async (t) => {
    await openHub(t);
    const p = t.page;
    await p.getByRole('button', { name: 'Add Process Type' }).click();
    const picker = dialog(p, 'Select Process Types');
    // The current steps start ticked.
    await picker.getByRole('button', { name: 'Go to next page' }).click();
    await picker.getByRole('checkbox', { name: 'Select PT00021' }).waitFor();
    assert.equal(await picker.getByRole('checkbox', { name: 'Select PT00021' }).isChecked(), true);
    await picker.getByRole('button', { name: 'Go to previous page' }).click();
    await picker.getByRole('checkbox', { name: 'Select PT00011' }).check();
    await picker.getByRole('checkbox', { name: 'Select PT00007' }).check();
    await picker.getByRole('button', { name: 'Add Selected (7)' }).click();

    const confirmAdd = dialog(p, 'Confirm Add Process Types');
    await confirmAdd.getByText('You are about to add 2 process type(s) to this classification.').waitFor();
    assert.deepEqual(await stepRows(p).locator('td:first-child').allInnerTexts(), ['Step 1', 'Step 2', 'Step 3', 'Step 4', 'Step 5', 'Step 6', 'Step 7']);
    // Cancel puts the steps back as loaded.
    await confirmAdd.getByRole('button', { name: 'Cancel' }).click();
    await eventually('five steps again', async () => (await stepRows(p).count()) === 5);

    await p.getByRole('button', { name: 'Arrange Steps' }).click();
    const arrange = dialog(p, 'Arrange Process Type Steps');
    const arrows = arrange.locator('tbody tr');
    assert.equal(await arrows.first().getByRole('button', { name: 'Move Up' }).isDisabled(), true);
    assert.equal(await arrows.last().getByRole('button', { name: 'Move Down' }).isDisabled(), true);
    await arrows.first().getByRole('button', { name: 'Move Down' }).click();
    await arrange.getByText('PT00022 - AUTO_PREPARATION_ANALYZE').waitFor();
    await arrange.getByRole('button', { name: 'Save Arrangement' }).click();
    await t.standin.clearLog();
    await dialog(p, 'Confirm Arrange Steps').getByRole('button', { name: 'Save' }).click();

    const [req] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: SAVE });
    assert.deepEqual(req!.body, {
      classification_id: 'C00001',
      classification_name: 'QC DISSOLUTION LINE',
      general_specification: 'DISSOLUTION TESTING WITH HPLC ANALYSIS FOR ORAL SOLID DOSAGE',
      process_type_ids: ['PT00022', 'PT00021', 'PT00023', 'PT00024', 'PT00025'],
      user_id: 'USR00001',
      step_no: [1, 2, 3, 4, 5],
    });
    await p.getByText('Success edit factory classification').waitFor();
    // A saved arrangement reads the classification again.
    await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getfactoryclassificationbyid` });
  });

  test('a refused name edit shows the answer and stays in edit mode with the typed value', async (t) => {
    await openHub(t);
    const p = t.page;
    await p.getByRole('button', { name: 'Edit Classification' }).click();
    const save = p.getByRole('button', { name: 'Save Changes' });
    assert.equal(await save.isDisabled(), true, 'nothing changed yet');
    await p.getByLabel('Classification Name').fill('tablet line');
    await t.standin.answer('main', 'POST', SAVE, { json: { data: 'Classification name already exists', count: 0, error: { code: 1, message: 'duplicate' } } });
    await save.click();
    await p.getByText('Classification name already exists').waitFor();
    await p.getByText('Edit Mode').waitFor();
    assert.equal(await p.getByLabel('Classification Name').inputValue(), 'TABLET LINE');
  });

  test('without SETTING_FACTORYCLASSIFICATION the list and the hub show no edit or delete controls', async (t) => {
    const access = [Perm.VIEW_FACTORYCLASSIFICATION, Perm.VIEW_FC_PROCESSTYPE, Perm.VIEW_FCCOMPARTMENT];
    await t.open('/factory_classification', { session: { access } });
    const p = t.page;
    await p.getByText('Showing 2 of 2 classifications').waitFor();
    await p.getByRole('button', { name: 'View Details' }).first().waitFor();
    assert.equal(await p.getByRole('button', { name: 'Delete Classification' }).count(), 0);
    assert.equal(await p.getByRole('button', { name: 'Add Classification' }).count(), 0);

    await p.getByRole('button', { name: 'View Details' }).first().click();
    await eventually('the hub', () => path(t) === HUB);
    await p.getByText('AUTO_PREPARATION_CLEANSE').first().waitFor();
    await p.getByRole('button', { name: 'Specification Details' }).first().waitFor();
    for (const name of ['Edit Classification', 'Add Process Type', 'Arrange Steps', 'Delete Process Type']) {
      assert.equal(await p.getByRole('button', { name }).count(), 0, name);
    }
    await p.getByRole('tab', { name: 'Compartments' }).click();
    await p.getByText('COMPARTMENT 1').waitFor();
    for (const name of ['Add Compartment', 'Delete Compartment']) assert.equal(await p.getByRole('button', { name }).count(), 0, name);
    assert.equal(await p.getByRole('tab', { name: 'Modules' }).count(), 0);

    // "Specification Details" goes by the exact name: HPLC opens its settings route.
    await p.getByRole('tab', { name: 'Process Types' }).click();
    await p.getByRole('row').filter({ hasText: 'PT00025' }).getByRole('button', { name: 'Specification Details' }).click();
    await eventually('hplc settings route', () => path(t) === `${HUB}/hplc_setting`);
  });

  test('a delete from the list confirms, then reads page 1 with 10 rows', async (t) => {
    await t.open('/factory_classification', { session: {} });
    const p = t.page;
    await p.getByText('TABLET PRODUCTION').waitFor();
    await p.getByRole('row').filter({ hasText: 'C00002' }).getByRole('button', { name: 'Delete Classification' }).click();
    const confirm = dialog(p, 'Delete Confirmation');
    await confirm.getByText('This action cannot be undone and will permanently remove the classification.').waitFor();
    await t.standin.clearLog();
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await p.getByText('Success delete factory classification').waitFor();
    await p.getByText('Showing 1 of 1 classifications').waitFor();
    const log = await t.standin.log({ service: 'main' });
    assert.deepEqual(log.find((e) => e.path === `${M}/deletefactoryclassification`)?.body, { classification_id: 'C00002' });
    assert.deepEqual(log.find((e) => e.path === `${M}/getfactoryclassification`)?.params, [
      ['keyword', ''],
      ['page', '1'],
      ['limit', '10'],
    ]);
  });
});
