// The module list, the new-module form and the module screen in Chromium against the stand-ins:
// the filter sent as the keyword and kept by the reads after a save, both orders, a creation that
// opens the new module, steps added at once and deleted, the read-only factory list and a failed read.
import assert from 'node:assert/strict';
import type { Locator, Page } from 'playwright-core';
import { describe, eventually, test, watchNotices, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const MODULES = `${M}/getinstructionmodules`;
const LIST = '/factory_classification/C00001/module';

const path = (t: E2E) => new URL(t.page.url()).pathname;
const posts = (t: E2E, p: string) => t.standin.log({ service: 'main', method: 'POST', path: p });
const pause = (ms: number) => new Promise((r) => setTimeout(r, ms));

/** Moves a sortable item one place down with the keyboard, as the drag library offers it. */
async function moveDown(p: Page, handle: Locator): Promise<void> {
  await handle.focus();
  await p.keyboard.press('Space');
  await pause(150);
  await p.keyboard.press('ArrowDown');
  await pause(150);
  await p.keyboard.press('Space');
  await pause(300);
}

async function choose(p: Page, field: string, option: RegExp | string): Promise<void> {
  await p.getByRole('combobox', { name: field, exact: true }).click();
  await p.getByRole('option', { name: option }).click();
}

describe('module list', () => {
  test('a process-type filter is the keyword and stays after a step order is saved; the modules are put in order', async (t) => {
    await t.open(LIST, { session: {} });
    const p = t.page;
    await p.getByText('4 modules found').waitFor();
    await p.getByText('1. FILL DISSOLUTION VESSELS').waitFor();

    await t.standin.clearLog();
    await choose(p, 'Filter by Process Type', /PT00021/);
    await p.getByText('1 modules found').waitFor();
    const [filtered] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: MODULES });
    assert.equal(filtered!.query, 'factory_classification_id=C00001&keyword=PT00021&page=1&limit=0');
    assert.equal(await p.getByRole('button', { name: 'Reorder Modules' }).isDisabled(), true, 'a filtered list holds not every module');

    const card = p.getByTestId('module-card').filter({ hasText: 'FILL DISSOLUTION VESSELS' });
    await card.getByRole('button', { name: 'Reorder Instruction Details' }).click();
    await card.getByRole('columnheader', { name: 'Action' }).waitFor();
    await moveDown(p, card.getByRole('button', { name: 'Drag to reorder' }).first());
    await t.standin.clearLog();
    await card.getByRole('button', { name: 'Save Order' }).click();
    await p.getByText('Success edit step instruction arduino d').waitFor();
    const [order] = await posts(t, `${M}/editstepinstructionarduinod`);
    const datas = (order!.body as { datas: { instruction_arduino_detail_id: string; step_no: number }[] }).datas;
    assert.deepEqual(datas.map((d) => [d.instruction_arduino_detail_id, d.step_no]), [['100102', 1], ['100101', 2], ['100103', 3], ['100104', 4]]);
    const [reread] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: MODULES });
    assert.equal(reread!.query, 'factory_classification_id=C00001&keyword=PT00021&page=1&limit=0', 'the read after the save keeps the filter');
    await p.getByText('1 modules found').waitFor();

    await p.getByRole('button', { name: 'Clear Filter' }).click();
    await p.getByText('4 modules found').waitFor();
    await p.getByRole('button', { name: 'Reorder Modules' }).click();
    await p.getByText('Reorder Mode').waitFor();
    const save = p.getByRole('button', { name: 'Save Module Order' });
    assert.equal(await save.isDisabled(), true, 'nothing dropped yet');
    await moveDown(p, p.getByRole('button', { name: 'Drag to reorder' }).first());
    await eventually('a drop enables the save', async () => !(await save.isDisabled()));
    await save.click();
    await p.getByText('Succeed Edit Instruction Module').waitFor();
    await p.getByText('View Mode').waitFor();
    const [modules] = await posts(t, `${M}/editstepinstructionmodule`);
    assert.deepEqual(modules!.body, { factory_classification_id: 'C00001', instruction_ids: ['1002', '1001', '1003', '1004'], user_id: 'USR00001' });
    await p.getByText('1. PREPARE MOBILE PHASE').waitFor();
  });

  test('the factory list reads only and leads into the classification tree', async (t) => {
    await t.open('/factory/FA000000001/module', { session: {} });
    const p = t.page;
    await p.getByText('4 modules found').waitFor();
    await p.getByText('View Mode').waitFor();
    for (const name of ['Add Module', 'Reorder Modules', 'Delete Module', 'Reorder Instruction Details']) {
      assert.equal(await p.getByRole('button', { name }).count(), 0, `no ${name}`);
    }
    assert.equal(await p.getByRole('combobox', { name: 'Filter by Machine Type' }).count(), 0);
    await p.getByText('Select process type to filter modules').waitFor();
    await p.getByRole('button', { name: 'Back to Factory Classifications' }).waitFor();
    await p.getByTestId('module-card').filter({ hasText: 'LOAD VIAL SAMPLER' }).getByRole('button', { name: 'View Details' }).click();
    await eventually('module screen of the classification tree', async () => path(t) === '/factory_classification/C00001/module/1003');
    await p.getByText('Function Instruction Module Details').waitFor();
  });

  test('a module read answered with 500 shows its notice and the empty state', async (t) => {
    await t.standin.answer('main', 'GET', MODULES, { status: 500, json: { message: 'Internal Server Error' } });
    await t.open(LIST, { session: {} });
    // The process types' read may answer later and replace the notice at once.
    await (await watchNotices(t.page, { fromStart: true }))('Failed to get data Instruction Module');
    await t.page.getByText('No Instruction Modules Found').waitFor();
    await t.page.getByRole('button', { name: 'Create First Module' }).waitFor();
  });
});

describe('new module', () => {
  test('the rules, the confirmation, and the screen of the id in the answer', async (t) => {
    await t.open(`${LIST}/add`, { session: {} });
    const p = t.page;
    await p.getByText('Module Configuration').waitFor();
    const create = p.getByRole('button', { name: 'Create Module' });
    const description = p.getByLabel('Module Description *');
    await description.pressSequentially('ab');
    await p.getByLabel('Endpoint *').click();
    await p.getByText('Description must be at least 3 characters').waitFor();
    assert.equal(await description.inputValue(), 'AB', 'upper-cased as typed');
    await description.press('End');
    await description.pressSequentially('c');
    await p.getByText('Description must be at least 3 characters').waitFor({ state: 'hidden' });
    assert.equal(await create.isDisabled(), true);

    await t.standin.clearLog();
    await choose(p, 'Process Type *', /PT00021/);
    const [services] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getservicesbyprocesstype` });
    assert.equal(services!.query, 'factory_id=C00001&process_type_id=PT00021');
    await choose(p, 'Service *', /DISSOLUTION_SAMPLING/);
    await p.getByLabel('Endpoint *').pressSequentially('Dose-Pump_1');
    assert.equal(await p.getByLabel('Endpoint *').inputValue(), 'dosepump1');
    await p.getByRole('switch').or(p.getByRole('checkbox', { name: 'Instruction can be repeated multiple times' })).click();
    await create.click();

    const dialog = p.getByRole('dialog');
    await dialog.getByText('Confirm Module Creation').waitFor();
    await dialog.getByText('Please review the module details before proceeding:').waitFor();
    await dialog.getByText('DISSOLUTION', { exact: true }).waitFor();
    await dialog.getByText('No', { exact: true }).waitFor();
    await dialog.getByText('Are you sure you want to create this Function Module Instruction?').waitFor();
    await dialog.getByRole('button', { name: 'Confirm Creation' }).click();
    await p.getByText('Success add data instruction module with ID: 1005').waitFor();
    await eventually('the new module screen', async () => path(t) === `${LIST}/1005`);
    await eventually('its description', async () => (await p.getByLabel('Module Description').inputValue()) === 'ABC');
    const [add] = await posts(t, `${M}/saveinstructionarduinoh`);
    assert.deepEqual(add!.body, {
      factory_classification_id: 'C00001',
      process_type_id: 'PT00021',
      machine_type_id: '',
      description: 'ABC',
      status: 'DRAFT',
      repeatable_yn: 'N',
      endpoint: 'dosepump1',
      port: '5002',
      service: 'DISSOLUTION_SAMPLING',
      user_id: 'USR00001',
    });
  });
});

describe('module screen', () => {
  test('"Add Step" saves at once; "Edit Order" keeps the numbers; "Delete Step" posts to a path ending in "?"', async (t) => {
    await t.open(`${LIST}/1002`, { session: { extra: { InstructionID: '1002' } } });
    const p = t.page;
    await p.getByText('3 steps configured').waitFor();
    await eventually('the module', async () => (await p.getByLabel('Module Description').inputValue()) === 'PREPARE MOBILE PHASE');

    await p.getByRole('button', { name: 'Add Step' }).click();
    const dialog = p.getByRole('dialog');
    await dialog.getByText('Add Instruction Step').waitFor();
    await choose(p, 'Component Name', 'LOAD CELL');
    await choose(p, 'Sub Component Name', 'LOAD CELL 2');
    await dialog.getByLabel('Instruction Alias').pressSequentially('weigh');
    await dialog.getByRole('button', { name: 'Add Step' }).click();
    await p.getByText('Success add data instruction arduino d').waitFor();
    await p.getByText('4 steps configured').waitFor();
    const [add] = await posts(t, `${M}/saveinstructionarduinod`);
    assert.deepEqual(add!.body, {
      instruction_id: '1002',
      factory_classification_id: 'C00001',
      component_type_id: 'CT00005',
      sub_component_type_id: 'SCT00010',
      instruction_alias: 'WEIGH',
      instruction_params: '',
      next_step_on: '',
      user_id: 'USR00001',
    });
    assert.equal(await p.getByRole('heading', { name: /Confirm/ }).count(), 0, 'no confirmation');

    await p.getByRole('button', { name: 'Edit Order' }).click();
    await p.getByText('Drag and drop to reorder steps').waitFor();
    await moveDown(p, p.getByRole('button', { name: 'Drag to reorder' }).first());
    await p.getByRole('button', { name: 'Save Order' }).click();
    await p.getByText('Success edit step instruction arduino d').waitFor();
    const [order] = await posts(t, `${M}/editstepinstructionarduinod`);
    const datas = (order!.body as { datas: { instruction_arduino_detail_id: string; step_no: number }[] }).datas;
    assert.deepEqual(datas.map((d) => [d.instruction_arduino_detail_id, d.step_no]), [['100202', 2], ['100201', 1], ['100203', 3], ['100204', 4]], 'the loaded numbers');

    await t.standin.clearLog();
    await p.getByRole('row').filter({ hasText: 'WEIGH' }).getByRole('button', { name: 'Delete Step' }).click();
    await dialog.getByText('You are about to delete this instruction step:').waitFor();
    await dialog.getByText('This action cannot be undone. The step will be permanently removed from the instruction sequence.').waitFor();
    await dialog.getByRole('button', { name: 'Delete Step' }).click();
    await p.getByText('Success delete data instruction arduino d').waitFor();
    await p.getByText('3 steps configured').waitFor();
    const [del] = await posts(t, `${M}/deleteinstructionarduinod`);
    assert.equal(del!.pathToken, `${M}/deleteinstructionarduinod?`, 'the path is sealed with its bare "?"');
    assert.equal(del!.encrypted, true);
    assert.deepEqual(del!.body, { instruction_arduino_detail_id: '100204', instruction_id: '1002' });
  });
});
