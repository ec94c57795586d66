// Trial creation against the stand-in: machine mode with the auto-sampler type (vials, steps,
// loop count) checked against the generate body, group mode through the group chooser, and a
// refused generation that keeps the whole form.
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { describe, eventually, test, type E2E } from '../../../../tests/e2e/harness.ts';

const ADD = '/factory_classification/C00001/module/trial/add';
const M = '/manufacture/master';
const GENERATE = `${M}/generatemoduletesting`;

async function open(t: E2E): Promise<void> {
  await t.open(ADD, { session: {} });
  await t.standin.waitForLog({ service: 'main', path: `${M}/getmachinesformoduletesting` });
  await t.page.getByText('Processing Request').waitFor({ state: 'hidden' });
}

/** Machine mode on the auto-sampler type: its eight vials and three modules drawn. */
async function vialSampler(p: Page): Promise<void> {
  await p.getByTestId('mode-MACHINE').click();
  await p.getByLabel('Machine Type Selection').click();
  await p.getByRole('option', { name: 'MT00004 - VIAL SAMPLER' }).click();
  await p.getByText('Vial 8', { exact: true }).waitFor();
  await p.locator('[data-testid="module-card"]').nth(2).waitFor();
  await p.getByText('Processing Request').waitFor({ state: 'hidden' });
}

async function chooseSteps(p: Page): Promise<void> {
  await p.getByLabel('Loop Count').fill('2');
  await p.getByText('Vial 3', { exact: true }).click();
  await p.getByText('Vial 1', { exact: true }).click();
  await p.getByLabel('Vial 3 count').fill('150');
  // The first module whole, one step of the second.
  await p.getByRole('checkbox', { name: 'Select module 1004' }).check();
  await p.locator('[data-testid="module-card"][data-instruction-id="1001"]').getByRole('button').first().click();
  await p.getByRole('checkbox', { name: 'Select step 100102' }).check();
}

describe('trial creation', () => {
  test('machine mode with the auto-sampler type sends vials, steps and loop 2, then opens the list', async (t) => {
    await open(t);
    const p = t.page;
    const generate = p.getByRole('button', { name: 'Generate Trial' });
    await vialSampler(p);
    const [total] = await t.standin.waitForLog({ service: 'main', path: `${M}/getautosamplersettingbyid` });
    assert.deepEqual(total!.params, [['factory_classification_id', 'C00001'], ['process_type_id', 'PT00024']]);
    const [modules] = await t.standin.waitForLog({ service: 'main', path: `${M}/getinstructionmodulesbymachine` });
    assert.deepEqual(modules!.params, [['factory_classification_id', 'C00001'], ['machine_type_id', 'MT00004'], ['page', '1'], ['limit', '0']]);
    assert.equal(await generate.isDisabled(), true, 'nothing chosen yet');

    await chooseSteps(p);
    await p.getByText('Partially Selected').waitFor();
    assert.equal(await p.getByLabel('Vial 3 count').inputValue(), '99');
    await generate.click();
    const dialog = p.getByRole('dialog');
    await dialog.getByText('Confirm Trial Generation').waitFor();
    const lines = await dialog.innerText();
    for (const line of [/Machine:\s+VIAL SAMPLER/, /Machine ID:\s+MT00004/, /Loop Count:\s+2/, /Selected Modules:\s+1/, /Vials Configured:\s+2/]) assert.match(lines, line);
    await dialog.getByRole('button', { name: 'Confirm Generation' }).click();

    await p.getByText('Success add trial').waitFor();
    await eventually('trial list', () => new URL(p.url()).pathname === '/factory_classification/C00001/module/trial');
    await p.getByText('TR00000013').waitFor();
    const [sent] = await t.standin.waitForLog({ service: 'main', path: GENERATE });
    assert.deepEqual(sent!.body, {
      factory_classification_id: 'C00001',
      classification: 'MACHINE',
      group_id: '',
      group_name: '',
      machine_type_id: 'MT00004',
      machine_type_name: 'VIAL SAMPLER',
      selected_module: { 1004: ['100401', '100402'], 1001: ['100102'] },
      loop: 2,
      vials: [{ 1: 1 }, { 3: 99 }],
      role: 'ADMIN',
      user_id: 'USR00001',
    });
  });

  test('a generation answered with code 1 shows the message and keeps the form', async (t) => {
    await t.standin.answer('main', 'POST', GENERATE, { json: { data: null, count: 0, error: { code: 1, message: 'Machine is busy with another trial' } } });
    await open(t);
    const p = t.page;
    await vialSampler(p);
    await chooseSteps(p);
    await p.getByRole('button', { name: 'Generate Trial' }).click();
    await p.getByRole('dialog').getByRole('button', { name: 'Confirm Generation' }).click();
    await p.getByText('Machine is busy with another trial').waitFor();
    await p.getByRole('dialog').waitFor({ state: 'hidden' });

    assert.equal(new URL(p.url()).pathname, ADD);
    assert.equal(await p.getByLabel('Loop Count').inputValue(), '2');
    assert.equal(await p.getByLabel('Machine Type Selection').inputValue(), 'MT00004 - VIAL SAMPLER');
    assert.equal(await p.getByLabel('Vial 3 count').inputValue(), '99');
    await p.getByText('Partially Selected').waitFor();
    assert.equal(await p.getByRole('checkbox', { name: 'Select module 1004' }).isChecked(), true);
    assert.equal(await p.getByRole('button', { name: 'Generate Trial' }).isEnabled(), true);
  });

  test('group mode: the chooser sets the group, vials keep their click order', async (t) => {
    await open(t);
    const p = t.page;
    await p.getByTestId('mode-GROUP_INSTRUCTION').click();
    await p.getByRole('button', { name: 'Choose', exact: true }).click();
    const dialog = p.getByRole('dialog');
    await dialog.getByText('Select a group instruction for this trial').waitFor();
    await dialog.getByRole('row').filter({ hasText: 'GRP0B2 - HPLC CLEANING' }).getByRole('button', { name: 'Choose' }).click();
    await dialog.waitFor({ state: 'hidden' });
    const [groups] = await t.standin.waitForLog({ service: 'main', path: `${M}/getgroupinstructionarduinos` });
    assert.deepEqual(groups!.params, [['factory_classification_id', 'C00001'], ['keyword', ''], ['page', '1'], ['limit', '10']]);
    assert.equal(await p.getByLabel('Group Instruction').inputValue(), 'GRP0B2 - HPLC CLEANING');

    await p.getByLabel('Loop Count').fill('1');
    for (const n of [3, 1, 2]) await p.getByText(`Vial ${n}`, { exact: true }).click();
    await p.getByRole('button', { name: 'Generate Trial' }).click();
    await p.getByRole('dialog').getByRole('button', { name: 'Confirm Generation' }).click();
    const [sent] = await t.standin.waitForLog({ service: 'main', path: GENERATE });
    assert.deepEqual(sent!.body, {
      factory_classification_id: 'C00001',
      classification: 'GROUP_INSTRUCTION',
      group_id: 'GRP0B2',
      group_name: 'HPLC CLEANING',
      machine_type_id: '',
      machine_type_name: '',
      selected_module: {},
      loop: 1,
      vials: [{ 3: 1 }, { 1: 1 }, { 2: 1 }],
      role: 'ADMIN',
      user_id: 'USR00001',
    });
  });
});
