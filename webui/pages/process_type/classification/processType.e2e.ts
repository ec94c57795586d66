// A classification's process step (machines and machine-Arduino templates) and the template
// detail, in Chromium against the stand-ins.
import assert from 'node:assert/strict';
import type { Locator, Page } from 'playwright-core';
import { describe, eventually, test, type E2E } from '../../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const ROUTE = '/factory_classification/C00001/process_type';
const STEP = { ProcessTypeID: 'PT00021', ProcessTypeName: 'DISSOLUTION' };

const dialog = (p: Page, title: string) => p.getByRole('dialog').filter({ hasText: title });

async function openPage(t: E2E): Promise<void> {
  await t.open(ROUTE, { session: { extra: STEP } });
  await t.page.getByText('DISSOLUTION TESTER A').first().waitFor();
  await t.page.getByText('Processing Request...').waitFor({ state: 'hidden' });
}

/** Opens a pick list by its label and chooses the option reading `option`. */
async function choose(scope: Locator, p: Page, label: string, option: string): Promise<void> {
  await scope.getByLabel(label, { exact: true }).click();
  await p.getByRole('option', { name: option }).click();
}

describe('classification process type', () => {
  test('machines: the whole current choice starts ticked, and the save keeps earlier choices first', async (t) => {
    await openPage(t);
    const p = t.page;
    await t.standin.clearLog();
    await p.getByRole('button', { name: 'Add Machine', exact: true }).click();
    const picker = dialog(p, 'Add Machines to Process');
    await picker.getByRole('checkbox', { name: 'Select MC00003' }).waitFor();
    const [full] = await t.standin.waitForLog({ service: 'main', path: `${M}/getmachinemapfc` });
    assert.deepEqual(full!.params.slice(-2), [['page', '1'], ['limit', '0']], 'the whole choice, once');
    assert.equal(await picker.getByRole('checkbox', { name: 'Select MC00001' }).isChecked(), true);

    await picker.getByRole('checkbox', { name: 'Select MC00004' }).check();
    await picker.getByRole('checkbox', { name: 'Select MC00002' }).check();
    await t.standin.clearLog();
    await picker.getByRole('button', { name: 'Add Selected Machines' }).click();
    const [save] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/savemachinemapfc` });
    assert.deepEqual(save!.body, {
      factory_classification_id: 'C00001',
      process_type_id: 'PT00021',
      machine_ids: ['MC00001', 'MC00004', 'MC00002'],
      user_id: 'USR00001',
    });
    await p.getByText('Success add data machine').waitFor();
    await picker.waitFor({ state: 'hidden' });
    await eventually('three machines shown', async () => (await p.locator('#panel-machines tbody tr').count()) === 3);
  });

  test('templates: a new one starts at 90 seconds and the ADD body carries the choices; a refusal keeps the form', async (t) => {
    await openPage(t);
    const p = t.page;
    await p.getByRole('tab', { name: 'Machine Arduino' }).click();
    await p.getByRole('button', { name: 'Add Machine Arduino' }).click();
    const form = dialog(p, 'Add Machine Arduino Configuration');
    assert.equal(await form.getByLabel('Timeout Server').inputValue(), '90');

    await choose(form, p, 'Group Arduino', 'PREPARATION CONTROLLER');
    await choose(form, p, 'Arduino', 'AR00005 - A4:CF:12:05:3B:15');
    await choose(form, p, 'Component Type', 'STEPPER MOTOR');
    await choose(form, p, 'Sub Component Type', 'STEPPER MOTOR 2');
    await choose(form, p, 'Machine Type', 'HPLC SYSTEM');
    await choose(form, p, 'Service', 'HPLC');

    // First answer refused: the form stays, with its values.
    await t.standin.answer('main', 'POST', `${M}/savemachinearduinotemplate`, { times: 1, json: { data: '', count: 0, error: { code: 1, message: 'Arduino already linked' } } });
    await form.getByRole('button', { name: 'Create Configuration' }).click();
    const confirm = dialog(p, 'Confirm Machine Arduino Configuration');
    await confirm.getByText('90 seconds').waitFor();
    await confirm.getByRole('button', { name: 'Confirm' }).click();
    await p.getByText('Arduino already linked').waitFor();
    assert.equal(await form.getByLabel('Service', { exact: true }).inputValue(), 'HPLC');

    await t.standin.clearLog();
    await form.getByRole('button', { name: 'Create Configuration' }).click();
    await confirm.getByRole('button', { name: 'Confirm' }).click();
    const [add] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/savemachinearduinotemplate` });
    assert.deepEqual(add!.body, {
      factory_classification_id: 'C00001',
      process_type_id: 'PT00021',
      component_type_id: 'CT00002',
      sub_component_type_id: 'SCT00004',
      arduino_id: 'AR00005',
      arduino_group_id: 'AG00002',
      machine_type_id: 'MT00002',
      timeout_server: '90',
      service: 'HPLC',
      action: 'ADD',
      user_id: 'USR00001',
    });
    await p.getByText('Success add machine arduino').waitFor();
    await form.waitFor({ state: 'hidden' });
    await eventually('three templates', async () => (await p.locator('#panel-templates tbody tr').count()) === 3);

    // Sorting by Group Arduino: ascending, then descending.
    const second = async () => (await p.locator('#panel-templates tbody tr td:nth-child(2)').allInnerTexts()).map((c) => c.includes('AG00002'));
    await p.locator('#panel-templates').getByRole('button', { name: 'Group Arduino' }).click();
    assert.deepEqual(await second(), [false, false, true]);
    await p.locator('#panel-templates').getByRole('button', { name: 'Group Arduino' }).click();
    assert.deepEqual(await second(), [true, false, false]);
  });

  test('template detail: a regulation edited in the page goes out with the EDIT request', async (t) => {
    await t.open('/factory_classification/C00001/process_type/machine_arduino/MA00001', { session: { extra: { ...STEP, MachineArduinoID: 'MA00001' } } });
    const p = t.page;
    await p.getByText('Manage Arduino Information and regulations for MA00001').waitFor();
    await p.getByText('50 RPM').waitFor();
    await p.getByRole('button', { name: 'Edit', exact: true }).click();
    await p.getByRole('button', { name: 'Edit Regulation' }).first().click();
    const edit = dialog(p, 'Edit Default Regulation');
    assert.equal(await edit.getByLabel('Parameter', { exact: true }).inputValue(), 'speed');
    await edit.getByLabel('Value', { exact: true }).fill('75');
    await edit.getByRole('button', { name: 'Save Changes' }).click();
    await p.getByText('75 RPM').waitFor();

    await p.getByRole('button', { name: 'Save Changes' }).click();
    const confirm = dialog(p, 'Update Machine Arduino');
    await confirm.getByText('This will save all changes made to the configuration and regulations.').waitFor();
    await t.standin.clearLog();
    await confirm.getByRole('button', { name: 'Update' }).click();
    const [req] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/savemachinearduinotemplate` });
    const body = req!.body as Record<string, unknown>;
    assert.equal(body.action, 'EDIT');
    assert.equal(body.machine_arduino_id, 'MA00001');
    assert.equal(body.process_type_id, 'PT00021');
    assert.equal(body.instruction_home, '');
    assert.deepEqual(
      (body.regulation_default as { indicator_key: string; indicator_value: unknown }[]).map((e) => [e.indicator_key, e.indicator_value]),
      [['speed', '75'], ['direction', 'CW']],
    );
    assert.equal((body.regulation_pin as unknown[]).length, 2);
    await p.getByText('Success edit machine arduino').waitFor();
    await p.getByText('View Mode').waitFor();
  });
});
