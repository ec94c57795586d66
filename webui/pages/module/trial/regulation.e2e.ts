// Trial regulation on the monitor against the stand-in: the row's "Action" dialog with its two
// saves, read-only without the edit permission, the factory tree's reduced dialog, and
// "Sync to Master".
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { Perm } from '../../../core/access/permissions.ts';
import { describe, test, type E2E } from '../../../../tests/e2e/harness.ts';

const TRIAL = 'TR00000001';
const M = '/manufacture/master';
const MODULES = `${M}/getmoduletestingbyid`;
const HEADER = `FA000000001,C00001,${TRIAL},1001,1`;

async function openMonitor(t: E2E, route: string, access?: string[]): Promise<Page> {
  await t.open(route, { session: access ? { access } : {} });
  await t.standin.waitForLog({ service: 'main', path: MODULES });
  const p = t.page;
  await p.getByText('Loading Monitoring Trial Details...').waitFor({ state: 'hidden' });
  await p.getByRole('button', { name: 'Expand All' }).click();
  return p;
}

async function openRegulation(p: Page): Promise<Page> {
  await p.locator(`tr[data-header-id="${HEADER}"]`).getByRole('button', { name: 'Action' }).click();
  await p.getByTestId('regulation-dialog').getByRole('dialog').waitFor();
  return p;
}

const dialog = (p: Page) => p.getByTestId('regulation-dialog');

describe('trial regulation', () => {
  test('a lower-case parameter is saved upper-cased with the opened values, and the monitor reloads', async (t) => {
    const p = await openRegulation(await openMonitor(t, `/factory_classification/C00001/module/trial/${TRIAL}`));
    const d = dialog(p);
    await d.getByText('📋 Regulation & Instruction Settings').waitFor();
    await d.getByText('Important Notice').waitFor();
    await p.getByText('Success get history instruction params').waitFor();
    const [history] = await t.standin.waitForLog({ service: 'main', path: `${M}/gethistoryinstructionparams` });
    assert.deepEqual(history!.params, [
      ['factory_classification_id', 'C00001'], ['trial_id', TRIAL], ['header_id', HEADER], ['instruction_id', '1001'], ['instruction_arduino_detail_id', '100101'],
    ]);
    await d.getByText('No history available').waitFor();

    await d.getByLabel('Instruction speed').fill('fast');
    assert.equal(await d.getByLabel('Instruction speed').inputValue(), 'FAST');
    await t.standin.clearLog();
    await d.getByRole('button', { name: 'Save Instruction' }).click();
    await p.getByText('Instruction parameters updated successfully').waitFor();
    await d.getByRole('dialog').waitFor({ state: 'hidden' });
    const [save] = await t.standin.waitForLog({ service: 'main', path: `${M}/updateinstructionparams` });
    assert.deepEqual(save!.body, {
      factory_classification_id: 'C00001',
      trial_id: TRIAL,
      header_id: HEADER,
      instruction_id: '1001',
      instruction_arduino_detail_id: '100101',
      process_type_id: 'PT00021',
      component_type_id: 'CT00001',
      sub_component_type_id: 'SCT00001',
      machine_id: 'MC00001',
      arduino_id: 'ARD00001',
      instruction_params: { volume: '900', speed: 'FAST' },
      old_instruction_params: { volume: '900', speed: '120' },
      user_id: 'USR00001',
    });
    await t.standin.waitForLog({ service: 'main', path: MODULES });

    // The next opening shows the saved value and its history.
    await openRegulation(p);
    assert.equal(await d.getByLabel('Instruction speed').inputValue(), 'FAST');
    await d.getByText('{"volume":"900","speed":"FAST"}').waitFor();
  });

  test('the regulation tab keeps its case and sends all three sets; a refused save keeps the edits', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/updatemachineregulation`, { json: { data: null, count: 0, error: { code: 1, message: 'Machine is running' } }, times: 1 });
    const p = await openRegulation(await openMonitor(t, `/factory_classification/C00001/module/trial/${TRIAL}`));
    const d = dialog(p);
    // The history's notice would replace the save's.
    await p.getByText('Success get history instruction params').waitFor();
    await d.getByRole('tab', { name: 'Regulation Settings' }).click();
    await d.getByLabel('Pin pin_dir').fill('Gpio7');
    await d.getByRole('button', { name: 'Save Regulation' }).click();
    await p.getByText('Machine is running').waitFor();
    assert.equal(await d.getByLabel('Pin pin_dir').inputValue(), 'Gpio7');

    await d.getByRole('button', { name: 'Save Regulation' }).click();
    await p.getByText('Regulation updated successfully').waitFor();
    const sent = await t.standin.log({ service: 'main', path: `${M}/updatemachineregulation` });
    assert.equal(sent.length, 2);
    assert.deepEqual(sent[1]!.body, {
      factory_classification_id: 'C00001',
      trial_id: TRIAL,
      process_type_id: 'PT00021',
      component_type_id: 'CT00001',
      sub_component_type_id: 'SCT00001',
      machine_id: 'MC00001',
      arduino_id: 'ARD00001',
      regulation_default: { max_speed: '200', min_speed: '10' },
      regulation_pin: { pin_dir: 'Gpio7', pin_step: '5' },
      regulation_limitation: { max_temperature: '45' },
      user_id: 'USR00001',
    });
  });

  test('without the regulation setting the dialog is read-only and has no save', async (t) => {
    const access = Object.values(Perm).filter((id) => id !== Perm.SETTING_FC_MODULE_TRIAL_REGULATION);
    const p = await openRegulation(await openMonitor(t, `/factory_classification/C00001/module/trial/${TRIAL}`, access));
    const d = dialog(p);
    assert.equal(await d.getByLabel('Instruction speed').inputValue(), '120');
    assert.equal(await d.getByLabel('Instruction speed').isEditable(), false);
    assert.equal(await d.getByRole('button', { name: 'Save Instruction' }).count(), 0);
    await d.getByRole('tab', { name: 'Regulation Settings' }).click();
    assert.equal(await d.getByLabel('Default Setting max_speed').isEditable(), false);
    assert.equal(await d.getByRole('button', { name: 'Save Regulation' }).count(), 0);
  });

  test('factory tree: the reduced dialog saves with "Save Changes"', async (t) => {
    const p = await openRegulation(await openMonitor(t, `/factory/FA000000001/module/trial/${TRIAL}`));
    const d = dialog(p);
    await d.getByText('📋 Regulation Settings').waitFor();
    await d.getByText('Review and manage system regulations').waitFor();
    assert.equal(await d.getByRole('tab').count(), 0);
    await d.getByLabel('Limitations max_temperature').fill('50');
    await d.getByRole('button', { name: 'Save Changes' }).click();
    await p.getByText('Regulation updated successfully').waitFor();
    const [sent] = await t.standin.waitForLog({ service: 'main', path: `${M}/updatemachineregulation` });
    assert.deepEqual((sent!.body as { regulation_limitation: unknown }).regulation_limitation, { max_temperature: '50' });
    assert.equal((await t.standin.log({ service: 'main', path: `${M}/gethistoryinstructionparams` })).length, 0);
  });

  test('"Sync to Master" asks, then posts the trial', async (t) => {
    const p = await openMonitor(t, `/factory_classification/C00001/module/trial/${TRIAL}`);
    await p.getByRole('button', { name: 'Sync to Master' }).click();
    const d = p.getByRole('dialog');
    await d.getByText('You are about to sync all instruction parameters to the master database.').waitFor();
    await d.getByText('IMPACT').waitFor();
    await d.getByRole('button', { name: 'Confirm Sync' }).click();
    await p.getByText('Success sync instruction params').waitFor();
    const [sent] = await t.standin.waitForLog({ service: 'main', path: `${M}/syncinstructionparams` });
    assert.deepEqual(sent!.body, { factory_classification_id: 'C00001', trial_id: TRIAL, role: 'ADMIN', user_id: 'USR00001' });
  });
});
