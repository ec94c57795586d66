// The compartment pages of the classification and of a factory in Chromium against the stand-ins.
import assert from 'node:assert/strict';
import type { Locator, Page } from 'playwright-core';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const path = (t: E2E) => new URL(t.page.url()).pathname;
const dialog = (p: Page, title: string) => p.getByRole('dialog').filter({ hasText: title });

async function choose(scope: Locator, p: Page, label: string, option: string | null): Promise<void> {
  await scope.getByLabel(label, { exact: true }).click();
  if (option === null) await p.getByRole('option').first().click();
  else await p.getByRole('option', { name: option, exact: true }).click();
}

const seeded = (name: string) => ({ session: { extra: { CompartmentName: name } } });

describe('classification compartments', () => {
  test('a new compartment with one process type and one sensor entry is sent after "YES"', async (t) => {
    await t.open('/factory_classification/C00001/compartment/add', seeded('COMPARTMENT 4'));
    const p = t.page;
    assert.equal(await p.getByLabel('Compartment Name').inputValue(), 'COMPARTMENT 4');
    await p.getByRole('button', { name: 'Add', exact: true }).click();
    const types = dialog(p, 'Process Type Selection');
    await types.getByLabel('Select DISSOLUTION').check();
    await types.getByRole('button', { name: 'Submit Selection' }).click();
    await p.getByRole('cell', { name: 'PT00021' }).waitFor();

    await p.getByRole('tab', { name: 'Regulation' }).click();
    await p.getByRole('button', { name: 'Add', exact: true }).click();
    const editor = dialog(p, 'Compartment Regulation Configuration');
    await choose(editor, p, 'Arduino', null);
    await choose(editor, p, 'Component Type', 'TEMPERATURE SENSOR');
    await choose(editor, p, 'Sub Component Type', 'TEMPERATURE SENSOR 1');

    await editor.getByRole('tab', { name: 'Regulation Default' }).click();
    await editor.getByRole('button', { name: 'Edit regulation default' }).click();
    const value = dialog(p, 'ADD REGULATION DEFAULT');
    await value.getByLabel('Indicator Value').fill('25');
    await value.getByRole('button', { name: 'Submit' }).click();

    await editor.getByRole('tab', { name: 'Regulation Limitation' }).click();
    await editor.getByRole('button', { name: 'Edit regulation limitation' }).click();
    const limit = dialog(p, 'ADD REGULATION LIMITATION');
    await limit.getByLabel('Indicator Min Value').fill('5');
    await limit.getByLabel('Indicator Max Value').fill('3');
    await limit.getByText('Invalid value range: minimum value should be less than maximum value.').waitFor();
    assert.equal(await limit.getByRole('button', { name: 'Submit' }).isDisabled(), true, '5/3 is refused');
    await limit.getByLabel('Indicator Max Value').fill('30');
    await limit.getByRole('button', { name: 'Submit' }).click();
    await editor.getByRole('button', { name: 'Save Configuration' }).click();
    await p.getByText('target_temperature: 25').waitFor();

    await t.standin.clearLog();
    await p.getByRole('button', { name: 'Submit', exact: true }).click();
    await dialog(p, 'You are about to add').getByRole('button', { name: 'YES' }).click();
    const [req] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/savefccompartment` });
    const body = req!.body as Record<string, unknown> & { arduino_details: Record<string, unknown>[] };
    assert.equal(body.compartment_name, 'COMPARTMENT 4');
    assert.deepEqual(body.process_type_details, [{ process_type_id: 'PT00021', process_type_name: 'DISSOLUTION' }]);
    const [entry] = body.arduino_details;
    assert.equal(entry!.component_type_id, 'CT00003');
    assert.equal(entry!.sub_component_type, 'TEMPERATURE SENSOR 1');
    assert.deepEqual(entry!.regulation_pin, [{ indicator_key: 'data_pin', indicator_value: '4' }]);
    assert.deepEqual(entry!.regulation_default, [{ indicator_key: 'target_temperature', indicator_value: '25' }]);
    assert.deepEqual(entry!.regulation_limitation, [{ indicator_key: 'target_temperature', indicator_min: '5', indicator_max: '30' }]);
    await p.getByText('Success add data compartment').waitFor();
    await eventually('the classification hub', () => path(t) === '/factory_classification/C00001');
  });

  test('a refused create keeps the page and its working copy', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/savefccompartment`, { json: { data: 'Compartment name already exists', count: 0, error: { code: 1, message: '' } } });
    await t.open('/factory_classification/C00001/compartment/add', seeded('COMPARTMENT 4'));
    const p = t.page;
    await p.getByRole('button', { name: 'Add', exact: true }).click();
    const types = dialog(p, 'Process Type Selection');
    await types.getByLabel('Select HPLC').check();
    await types.getByRole('button', { name: 'Submit Selection' }).click();
    await p.getByRole('button', { name: 'Submit', exact: true }).click();
    await dialog(p, 'You are about to add').getByRole('button', { name: 'YES' }).click();
    await p.getByText('Server error: Failed to add data compartment').waitFor();
    assert.equal(path(t), '/factory_classification/C00001/compartment/add');
    await p.getByRole('cell', { name: 'PT00025' }).waitFor();
  });

  test('the detail page offers no sub-component twice and sends process types by id', async (t) => {
    await t.open('/factory_classification/C00001/compartment/COMPARTMENT%201', seeded('COMPARTMENT 1'));
    const p = t.page;
    await p.getByRole('tab', { name: 'Regulation' }).click();
    await p.getByText('data_pin: 4').waitFor();
    await p.getByRole('button', { name: 'EDIT', exact: true }).click();
    await p.getByRole('button', { name: 'Add', exact: true }).click();
    const editor = dialog(p, 'ADD COMPARTMENT REGULATION');
    await choose(editor, p, 'Component Type', 'TEMPERATURE SENSOR');
    await editor.getByLabel('Sub Component Type', { exact: true }).click();
    await p.getByRole('option', { name: 'TEMPERATURE SENSOR 2' }).waitFor();
    assert.equal(await p.getByRole('option', { name: 'TEMPERATURE SENSOR 1' }).count(), 0, 'the one in the compartment is left out');
    await p.keyboard.press('Escape');
    await editor.getByRole('button', { name: 'Cancel' }).click();

    await p.getByRole('button', { name: 'Delete compartment regulation' }).click();
    await p.getByText('data_pin: 4').waitFor({ state: 'detached' });
    await t.standin.clearLog();
    await p.getByRole('button', { name: 'Submit', exact: true }).click();
    await dialog(p, 'You are about to update').getByRole('button', { name: 'YES' }).click();
    const [req] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/savefccompartment` });
    const body = req!.body as Record<string, unknown>;
    assert.deepEqual(body.process_type_details, [{ process_type_id: 'PT00021' }, { process_type_id: 'PT00022' }]);
    assert.deepEqual(body.arduino_details, []);
    await p.getByText('Success edit data compartment').waitFor();
  });
});

describe('factory compartments', () => {
  test('regulation values are edited in place; a refused save keeps the working copy', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/savefactorycompartmentregulation`, { json: { data: 'Compartment is in use by a running trial', count: 0, error: { code: 1, message: '' } } });
    await t.open('/factory/FA000000001/compartment/COMPARTMENT%201', seeded('COMPARTMENT 1'));
    const p = t.page;
    await p.getByRole('heading', { name: 'FACTORY COMPARTMENT DETAILS' }).waitFor();
    await p.getByRole('tab', { name: 'Regulation' }).click();
    await p.getByText('Min: 18').waitFor();
    await p.getByRole('button', { name: 'EDIT', exact: true }).click();
    assert.equal(await p.getByRole('button', { name: 'Add', exact: true }).count(), 0, 'no Arduino is added here');
    assert.equal(await p.getByRole('button', { name: 'Delete compartment regulation' }).count(), 0, 'nor removed');

    await p.getByRole('button', { name: 'Edit compartment regulation' }).click();
    const edit = dialog(p, 'EDIT COMPARTMENT REGULATION');
    await edit.getByRole('tab', { name: 'Regulation Limitation' }).click();
    await edit.getByRole('button', { name: 'Edit regulation limitation' }).click();
    const limit = dialog(p, 'EDIT REGULATION LIMITATION');
    await limit.getByLabel('Indicator Min Value').fill('20');
    await limit.getByRole('button', { name: 'Submit' }).click();
    await edit.getByRole('button', { name: 'Submit' }).click();
    await p.getByText('Min: 20').waitFor();

    await p.getByRole('button', { name: 'Submit', exact: true }).click();
    await dialog(p, 'You are about to update').getByRole('button', { name: 'YES' }).click();
    const [req] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/savefactorycompartmentregulation` });
    assert.equal((req!.body as Record<string, unknown>).factory_id, 'FA000000001');
    await p.getByText('Compartment is in use by a running trial').waitFor();
    await p.getByText('Min: 20').waitFor();
  });

  test('a refusal without a text of its own, and a detail answer that is no envelope, are still reported', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/savefactorycompartmentregulation`, { json: { data: '', count: 0, error: { code: 1, message: '' } } });
    await t.open('/factory/FA000000001/compartment/COMPARTMENT%201', seeded('COMPARTMENT 1'));
    const p = t.page;
    await p.getByRole('tab', { name: 'Regulation' }).click();
    await p.getByText('Min: 18').waitFor();
    await p.getByRole('button', { name: 'EDIT', exact: true }).click();
    await p.getByRole('button', { name: 'Submit', exact: true }).click();
    await dialog(p, 'You are about to update').getByRole('button', { name: 'YES' }).click();
    await p.getByText('Server error: Failed to edit data factory compartment').waitFor();

    await t.standin.answer('main', 'GET', `${M}/getfactorycompartmentdetail`, { json: { rows: [] } });
    await p.getByRole('button', { name: 'Cancel', exact: true }).click();
    await p.getByText('Server error: Failed to get factory compartment details').waitFor();
    await p.getByRole('heading', { name: 'FACTORY COMPARTMENT DETAILS' }).waitFor();
  });
});
