// The level boards in Chromium against the stand-ins: a module dragged to another level and saved
// through the confirmation (its `datas`), a refused save that stays in edit mode as edited, a
// level put in and saved from the footer, the allowed previous modules ticked and saved whole, and
// the factory tree's group board deleting one relationship.
import assert from 'node:assert/strict';
import type { Locator, Page } from 'playwright-core';
import { describe, eventually, test, watchNotices, type E2E } from '../../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const BOARD = '/factory_classification/C00001/module/level_setting';

const posts = (t: E2E, p: string) => t.standin.log({ service: 'main', method: 'POST', path: p });
const levels = (p: Page) => p.getByTestId('board-level');
type Datas = { level: number; items: { default_step_no: string | number; module_name: string; instruction_id: string }[] }[];
const datasOf = (body: unknown) => (body as { datas: Datas }).datas;

/** Drags an item by its grip onto the lower half of another item (it lands after it). */
async function dragAfter(p: Page, grip: Locator, target: Locator): Promise<void> {
  const from = (await grip.boundingBox())!;
  const to = (await target.boundingBox())!;
  const x = from.x + from.width / 2;
  const y = from.y + from.height / 2;
  const endY = to.y + to.height * 0.8;
  await p.mouse.move(x, y);
  await p.mouse.down();
  for (let k = 1; k <= 12; k++) await p.mouse.move(x + ((to.x + 40 - x) * k) / 12, y + ((endY - y) * k) / 12);
  await p.mouse.up();
}

describe('module level board', () => {
  test('a module dragged to the end of the next level is saved through the confirmation, numbered from 1', async (t) => {
    await t.open(BOARD, { session: {} });
    const p = t.page;
    await p.getByText('Success get data Instruction Module').waitFor();
    await levels(p).nth(0).getByText('1. FILL DISSOLUTION VESSELS').waitFor();
    await p.getByRole('button', { name: 'Edit Levels' }).click();
    await p.getByText('Edit Mode').waitFor();

    const grip = levels(p).nth(0).getByRole('button', { name: 'Drag to reorder' }).first();
    await dragAfter(p, grip, levels(p).nth(1).getByTestId('level-item').last());
    await eventually('level 2 holds three', async () => (await levels(p).nth(1).getByTestId('level-item').count()) === 3);
    await levels(p).nth(1).getByTestId('level-item').last().getByText('1. FILL DISSOLUTION VESSELS').waitFor();

    await p.getByRole('button', { name: 'Save Changes' }).first().click();
    const confirm = p.getByRole('dialog', { name: 'Confirm Level Configuration' });
    await confirm.getByText('Important: This action will link all INSTRUCTION MODULE LEVEL SETTING').waitFor();
    assert.match((await confirm.textContent()) ?? '', /Total Levels:\s*2.*Total Instructions:\s*4/);
    await t.standin.clearLog();
    // The board's read after the save replaces its notice at once.
    const shown = await watchNotices(p);
    await confirm.getByRole('button', { name: 'Confirm & Save' }).click();
    await shown('Success to save instruction module level');
    await p.getByText('View Mode').waitFor();
    const [save] = await posts(t, `${M}/savemodulelevel`);
    assert.deepEqual(datasOf(save!.body), [
      { level: 1, items: [{ default_step_no: '1', module_name: 'PREPARE MOBILE PHASE', instruction_id: '1002' }] },
      {
        level: 2,
        items: [
          { default_step_no: '2', module_name: 'LOAD VIAL SAMPLER', instruction_id: '1003' },
          { default_step_no: '3', module_name: 'RUN HPLC SEQUENCE', instruction_id: '1004' },
          { default_step_no: '4', module_name: 'FILL DISSOLUTION VESSELS', instruction_id: '1001' },
        ],
      },
    ]);
    // Read again: the numbers are the saved ones.
    await levels(p).nth(1).getByText('4. FILL DISSOLUTION VESSELS').waitFor();
  });

  test('a save answered with code 1 stays in edit mode with the board as edited; the footer saves an inserted level at once', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/savemodulelevel`, { json: { data: null, count: 0, error: { code: 1, message: 'Level save refused' } }, times: 2 });
    await t.open(BOARD, { session: {} });
    const p = t.page;
    await levels(p).nth(0).getByText('1. FILL DISSOLUTION VESSELS').waitFor();
    await p.getByRole('button', { name: 'Edit Levels' }).click();
    await levels(p).nth(0).getByRole('button', { name: 'Add new level after this' }).click();
    await eventually('three levels', async () => (await levels(p).count()) === 3);
    await levels(p).nth(1).getByText('Level 2', { exact: true }).waitFor();

    await p.getByRole('button', { name: 'Save Changes' }).first().click();
    await p.getByRole('dialog', { name: 'Confirm Level Configuration' }).getByRole('button', { name: 'Confirm & Save' }).click();
    await p.getByText('Level save refused').waitFor();
    await p.getByText('Edit Mode').waitFor();
    await eventually('the confirmation closes', async () => (await p.getByRole('dialog').count()) === 0);
    assert.equal(await levels(p).count(), 3, 'the board as edited');

    // The footer's save: at once, and a refusal keeps edit mode too.
    await t.standin.clearLog();
    await p.getByRole('button', { name: 'Save Changes' }).last().click();
    const [refused] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/savemodulelevel` });
    assert.deepEqual(datasOf(refused!.body).map((l) => l.items.length), [2, 0, 2], 'the empty level is sent');
    await p.getByText('Edit Mode').waitFor();
    assert.equal(await p.getByRole('dialog').count(), 0, 'no confirmation');

    const shown = await watchNotices(p);
    await p.getByRole('button', { name: 'Save Changes' }).last().click();
    await shown('Success to save instruction module level');
    await p.getByText('View Mode').waitFor();
    assert.equal(await levels(p).count(), 3);
  });

  test('the allowed previous instructions are ticked and saved as the whole list', async (t) => {
    await t.open(BOARD, { session: {} });
    const p = t.page;
    await levels(p).nth(1).getByText('4. RUN HPLC SEQUENCE').click();
    const dialog = p.getByRole('dialog', { name: 'Instruction Dependencies' });
    await dialog.getByText('Previous and Next Instructions for Instruction ID: 1004').waitFor();
    await dialog.getByRole('cell', { name: 'PREPARE MOBILE PHASE' }).waitFor();
    await dialog.getByText('No next instructions found').waitFor();

    await dialog.getByRole('button', { name: 'Edit' }).click();
    await dialog.getByText('Allowed Previous Instructions').waitFor();
    await dialog.getByRole('checkbox', { name: 'Allow 1001' }).uncheck();
    await dialog.getByRole('checkbox', { name: 'Allow 1003' }).check();
    await t.standin.clearLog();
    await dialog.getByRole('button', { name: 'Save' }).click();
    await p.getByText('Success edit previous instructions').waitFor();
    const [edit] = await posts(t, `${M}/editprevinstructionarduino`);
    assert.deepEqual(edit!.body, {
      factory_classification_id: 'C00001',
      instruction_id: '1004',
      prev_mappings: [
        { instruction_id: '1001', default_step_no: 1, description: 'FILL DISSOLUTION VESSELS', is_checked_prev: false },
        { instruction_id: '1002', default_step_no: 2, description: 'PREPARE MOBILE PHASE', is_checked_prev: true },
        { instruction_id: '1003', default_step_no: 3, description: 'LOAD VIAL SAMPLER', is_checked_prev: true },
      ],
      user_id: 'USR00001',
    });
    await dialog.getByText('Previous Instructions', { exact: true }).waitFor();
    await dialog.getByRole('cell', { name: 'LOAD VIAL SAMPLER' }).waitFor();
    assert.equal(await dialog.getByRole('cell', { name: 'FILL DISSOLUTION VESSELS' }).count(), 0);
  });
});

describe('group level board', () => {
  test('the factory tree deletes one relationship of a member', async (t) => {
    await t.open('/factory/FA000000001/module/group/GRP0A1/level_setting', { session: { extra: { GroupID: 'GRP0A1' } } });
    const p = t.page;
    await p.getByText('Success get data group instruction module').waitFor();
    await p.getByText('IMPORTANT NOTES:').waitFor();
    // Two members a level: 1003 follows 1001 and 1002.
    await levels(p).nth(1).getByText('3. LOAD VIAL SAMPLER').click();
    const dialog = p.getByRole('dialog', { name: 'Instruction Module Details' });
    await dialog.getByText('Click delete icon to remove relationship').waitFor();
    assert.equal(await dialog.getByRole('button', { name: 'Edit' }).count(), 0, 'no allowed-previous edit');
    await dialog.getByRole('row').filter({ hasText: 'PREPARE MOBILE PHASE' }).getByRole('button', { name: 'Delete Relationship' }).click();
    const confirm = p.getByRole('dialog', { name: 'Delete Relationship' });
    await confirm.getByText('ID: 1002').waitFor();
    await confirm.getByText('ID: 1003').waitFor();
    await t.standin.clearLog();
    await confirm.getByRole('button', { name: 'Delete Relationship' }).click();
    await p.getByText('Success to delete prev group instruction module level').waitFor();
    const [del] = await posts(t, `${M}/deleteprevinstructionarduinobygroup`);
    assert.deepEqual(del!.body, { factory_classification_id: 'C00001', group_id: 'GRP0A1', prev_instruction_id: '1002', next_instruction_id: '1003', user_id: 'USR00001' });
    await eventually('one previous left', async () => (await dialog.getByRole('row').filter({ hasText: 'PREPARE MOBILE PHASE' }).count()) === 0);
    await dialog.getByRole('row').filter({ hasText: 'FILL DISSOLUTION VESSELS' }).waitFor();
  });
});
