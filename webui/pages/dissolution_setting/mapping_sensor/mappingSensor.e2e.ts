// The sensor-mapping pages of both families in Chromium against the stand-ins: a deletion with
// its six fields, a save the service answers code 0 without "SUCCESS", then a stored one.
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { describe, eventually, test, type E2E } from '../../../../tests/e2e/harness.ts';
import { Perm } from '../../../core/access/permissions.ts';

const M = '/manufacture/master';
const DISSOLUTION = '/factory_classification/C00001/dissolution_setting';
const PREPARATION = '/factory_classification/C00001/hplc_preparation';
const STEP = { ProcessTypeID: 'PT00021', ProcessTypeName: 'DISSOLUTION', PositionID: '1' };

const path = (t: E2E) => new URL(t.page.url()).pathname;
const dialog = (p: Page, title: string) => p.getByRole('dialog').filter({ hasText: title });
// The table is hidden from role queries while the page's spinner is up: wait until it is drawn.
async function headers(p: Page): Promise<string[]> {
  const cells = p.getByRole('table', { name: 'Mapping sensors' }).locator('thead th');
  await cells.first().waitFor();
  return cells.allInnerTexts();
}

describe('sensor mappings', () => {
  test('list: the position\'s mappings, a deletion that sends the six fields and reads again', async (t) => {
    await t.open(`${DISSOLUTION}/mapping_sensor`, { session: { extra: STEP } });
    const p = t.page;
    await p.getByText('Showing 2 of 2 items').waitFor();
    assert.deepEqual(await headers(p), ['Purpose', 'Group Instruction ID', 'Position Objectives', 'Actions']);
    const [read] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getmappingpositiongrpinstruction` });
    assert.deepEqual(read!.params, [['factory_classification_id', 'C00001'], ['process_type_id', 'PT00021'], ['position_id', '1']]);

    await p.getByRole('row', { name: /FLUSH_CONTAINER/ }).getByRole('button', { name: 'Delete' }).click();
    const confirm = dialog(p, 'Confirm Deletion');
    await confirm.getByText('Are you sure you want to delete this mapping sensor?').waitFor();
    await confirm.getByText('GRP0B2').waitFor();
    await t.standin.clearLog();
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await p.getByText('Mapping sensor deleted successfully').waitFor();
    await p.getByText('Showing 1 of 1 items').waitFor();
    const [del] = await t.standin.log({ service: 'main', method: 'POST', path: `${M}/deletemappingpositiongrpinstruction` });
    assert.deepEqual(del!.body, {
      factory_classification_id: 'C00001', process_type_id: 'PT00021', position_objective: 'CONTAINERS', position_id: '1', group_instruction_id: 'GRP0B2', purpose: 'FLUSH_CONTAINER',
    });
  });

  test('add: a save answered code 0 without "SUCCESS" stays with its message, then a stored one goes back to the settings', async (t) => {
    await t.open(`${DISSOLUTION}/mapping_sensor/add`, { session: { extra: STEP } });
    const p = t.page;
    const save = p.getByRole('button', { name: 'Save Mapping' });
    const purpose = p.getByRole('combobox', { name: 'Purpose *' });
    await purpose.click();
    await p.getByRole('option', { name: 'FILL_CONTAINER', exact: true }).waitFor();
    await p.keyboard.press('Escape');
    await purpose.blur();
    await p.getByText('Purpose is required').waitFor();

    await p.getByRole('combobox', { name: 'Position Objective *' }).click();
    await p.getByRole('option', { name: 'CONTAINERS' }).click();
    await p.getByRole('button', { name: 'Choose Group' }).click();
    const chooser = dialog(p, 'Select Group Instruction');
    await chooser.getByPlaceholder('Search by Group ID or Name...').fill('cleaning');
    await t.standin.clearLog();
    await chooser.getByRole('button', { name: 'Search', exact: true }).click();
    const [search] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getgroupinstructionarduinos` });
    assert.deepEqual(search!.params, [['factory_classification_id', 'C00001'], ['keyword', 'CLEANING'], ['page', '1'], ['limit', '10']]);
    await chooser.getByRole('row', { name: /HPLC CLEANING/ }).getByRole('button', { name: 'Select' }).click();
    assert.equal(await p.getByLabel('Group Instruction *').inputValue(), 'GRP0B2');
    assert.equal(await save.isDisabled(), true, 'no purpose yet');

    // FILL_CONTAINER is mapped for position 1 already: the service says so with code 0.
    await purpose.click();
    await p.getByRole('option', { name: 'FILL_CONTAINER', exact: true }).click();
    await p.getByText('Purpose is required').waitFor({ state: 'hidden' });
    await save.click();
    const confirm = dialog(p, 'Confirm Sensor Mapping');
    await confirm.getByText('GRP0B2').waitFor();
    await t.standin.clearLog();
    await confirm.getByRole('button', { name: 'Confirm' }).click();
    await p.getByText('Purpose FILL_CONTAINER is already mapped for position 1').waitFor();
    assert.equal(await confirm.isVisible(), true, 'the dialog stays');
    assert.equal(path(t), `${DISSOLUTION}/mapping_sensor/add`);
    const [first] = await t.standin.log({ service: 'main', method: 'POST', path: `${M}/savemappingpositiongrpinstruction` });
    assert.deepEqual(first!.body, {
      factory_classification_id: 'C00001', process_type_id: 'PT00021', position_objective: 'CONTAINERS', position_id: '1', group_instruction_id: 'GRP0B2', purpose: 'FILL_CONTAINER', user_id: 'USR00001',
    });

    await confirm.getByRole('button', { name: 'Cancel' }).click();
    await purpose.click();
    await p.getByRole('option', { name: 'REFILL_CONTAINER' }).click();
    await save.click();
    await dialog(p, 'Confirm Sensor Mapping').getByRole('button', { name: 'Confirm' }).click();
    await p.getByText('Mapping Information saved successfully').waitFor();
    await eventually('on the dissolution settings page', () => path(t) === DISSOLUTION);
  });

  test('the auto-preparation list leads with the group, offers "Add New", and hides both buttons without its SETTING_ id', async (t) => {
    await t.open(`${PREPARATION}/mapping_sensor`, { session: { access: [Perm.VIEW_FC_AUTO_PREPARATION], extra: { ProcessTypeID: 'PT00022', ProcessTypeName: 'AUTO_PREPARATION_ANALYZE', PositionID: '1' } } });
    const p = t.page;
    await p.getByText('No mapping sensors found').waitFor();
    await p.getByText('Click "Add New" to create your first mapping sensor').waitFor();
    assert.deepEqual(await headers(p), ['Group Instruction ID', 'Purpose', 'Position Objectives', 'Actions']);
    assert.equal(await p.getByRole('button', { name: 'Add New' }).count(), 0);
    assert.equal(await p.getByRole('button', { name: 'Back to Dissolution Settings' }).count(), 0);
  });
});
