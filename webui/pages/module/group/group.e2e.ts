// The module groups and group mappings in Chromium against the stand-ins: a group created with one
// module twice that opens its screen, a refused group save that keeps the edit, the list's search
// and delete, a mapping whose rows are sent through the codec, and a mapping save refused while
// no row is complete.
import assert from 'node:assert/strict';
import { describe, eventually, test, type E2E } from '../../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const GROUPS = '/factory_classification/C00001/module/group';

const path = (t: E2E) => new URL(t.page.url()).pathname;
const posts = (t: E2E, p: string) => t.standin.log({ service: 'main', method: 'POST', path: p });

describe('module groups', () => {
  test('a group created with one module twice opens its screen with both members', async (t) => {
    await t.open(`${GROUPS}/add`, { session: {} });
    const p = t.page;
    await p.getByText('Successfully loaded instruction modules').waitFor();
    await p.getByLabel('Group Name').pressSequentially('mix twice');
    assert.equal(await p.getByLabel('Group Name').inputValue(), 'MIX TWICE');

    await p.getByRole('button', { name: 'Add Instructions' }).click();
    const picker = p.getByRole('dialog', { name: 'Select Instruction Modules' });
    const fill = picker.getByRole('row').filter({ hasText: 'FILL DISSOLUTION VESSELS' });
    await fill.getByRole('button', { name: 'Add' }).click();
    await fill.getByRole('button', { name: 'Add' }).click();
    await picker.getByText('2 instruction(s) selected in sequence').waitFor();
    await picker.getByRole('button', { name: 'Done' }).click();
    await p.getByText('Instruction Sequence (2)').waitFor();
    await p.getByText('2 instructions selected').waitFor();

    await p.getByRole('button', { name: 'Create Group Module' }).click();
    const confirm = p.getByRole('dialog', { name: 'Confirm Group Module Creation' });
    await confirm.getByText('2 modules').waitFor();
    await confirm.getByText('QC DISSOLUTION LINE').waitFor();
    await t.standin.clearLog();
    await confirm.getByRole('button', { name: 'Confirm Creation' }).click();
    await p.getByText('Success save group instruction with ID: GRP0C3').waitFor();
    const [save] = await posts(t, `${M}/savegroupinstruction`);
    assert.deepEqual(save!.body, { factory_classification_id: 'C00001', group_name: 'MIX TWICE', instruction_ids: ['1001', '1001'], user_id: 'USR00001' });
    await eventually('the new group screen', async () => path(t) === `${GROUPS}/GRP0C3`);
    await p.getByText('Successfully loaded group module details').waitFor();
    assert.equal(await p.getByLabel('Group Name').inputValue(), 'MIX TWICE');
    assert.equal(await p.getByRole('table', { name: 'Instruction Sequence' }).getByRole('row').filter({ hasText: 'FILL DISSOLUTION VESSELS' }).count(), 2);
    assert.equal(await p.evaluate(() => localStorage.getItem('GroupID')), 'GRP0C3');
  });

  test('a refused group save keeps the edit; the list searches and deletes', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/savegroupinstruction`, { json: { data: 'Group name already used', count: 0, error: { code: 1, message: '' } }, times: 1 });
    await t.open(`${GROUPS}/GRP0B2`, { session: { extra: { GroupID: 'GRP0B2' } } });
    const p = t.page;
    await eventually('the group', async () => (await p.getByLabel('Group Name').inputValue()) === 'HPLC CLEANING');
    await p.getByRole('button', { name: 'Edit Module' }).click();
    const name = p.getByLabel('Group Name');
    await name.fill('');
    await name.pressSequentially('hplc flush');
    const sequence = p.getByRole('table', { name: 'Instruction Sequence' });
    await sequence.getByRole('button', { name: 'Remove' }).last().click();
    await p.getByText('Instruction Sequence (2)').waitFor();
    await p.getByRole('button', { name: 'Save Changes' }).click();
    const confirm = p.getByRole('dialog', { name: 'Confirm Changes' });
    await confirm.getByText('Important: This action will link all GROUP INSTRUCTION MODULE LEVEL SETTING').waitFor();
    await confirm.getByRole('button', { name: 'Confirm & Save' }).click();
    await p.getByText('Group name already used').waitFor();
    await p.getByText('Edit Mode').waitFor();
    assert.equal(await name.inputValue(), 'HPLC FLUSH');
    await p.getByText('Instruction Sequence (2)').waitFor();
    const [save] = await posts(t, `${M}/savegroupinstruction`);
    assert.deepEqual(save!.body, { factory_classification_id: 'C00001', group_id: 'GRP0B2', group_name: 'HPLC FLUSH', instruction_ids: ['1002', '1004'], user_id: 'USR00001' });

    await p.getByRole('button', { name: 'Back to Group Modules' }).click();
    await p.getByText('Showing 2 of 2 group modules').waitFor();
    const search = p.getByLabel('Search by Group ID or Group Name...');
    await search.pressSequentially('nothing');
    await search.press('Enter');
    await p.getByText('No Matching Group Modules Found').waitFor();
    await p.getByText('Search: NOTHING').waitFor();
    await p.getByRole('button', { name: 'Clear Search' }).click();
    await p.getByText('Showing 2 of 2 group modules').waitFor();

    await t.standin.clearLog();
    await p.getByRole('row').filter({ hasText: 'DISSOLUTION FULL RUN' }).getByRole('button', { name: 'Delete Module' }).click();
    const del = p.getByRole('dialog', { name: 'Delete Group Module' });
    await del.getByText('This action cannot be undone. All associated data will be permanently removed.').waitFor();
    await del.getByRole('button', { name: 'Delete Module' }).click();
    await p.getByText('Success to delete group module').waitFor();
    await p.getByText('Showing 1 of 1 group modules').waitFor();
    const [sent] = await posts(t, `${M}/deletegroupinstruction`);
    assert.deepEqual(sent!.body, { factory_id: 'C00001', group_id: 'GRP0A1' });
  });

  test('a group list read answered with 500 shows its notice and the empty table', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getgroupinstructionarduinos`, { status: 500, json: { message: 'Internal Server Error' } });
    // The mappings read at the same time; its notice would take the place of this one.
    await t.standin.answer('main', 'GET', `${M}/getgroupinstructionmappinganalysis`, { fault: 'hang' });
    await t.open('/factory/FA000000001/module/group', { session: {} });
    await t.page.getByText('Network error: Failed to get data Group Instruction Module').waitFor();
    await t.page.getByText('No Group Modules Found').waitFor();
    await t.page.getByText('Showing 0 of 0 group modules').waitFor();
  });
});

describe('group mappings', () => {
  test('a new mapping sends its complete rows through the codec; the list shows them', async (t) => {
    await t.open(`${GROUPS}/mapping/add`, { session: {} });
    const p = t.page;
    await p.getByText('Group Instruction Mapping Information').waitFor();
    await p.getByRole('button', { name: 'Create Mapping' }).click();
    await p.getByText('Group instruction is required').waitFor();
    await p.getByText('At least one regulation entry is required').waitFor();

    await p.getByRole('button', { name: 'Choose' }).click();
    const chooser = p.getByRole('dialog', { name: 'Select Group Instruction' });
    await chooser.getByRole('row').filter({ hasText: 'HPLC CLEANING' }).getByRole('button', { name: 'Choose' }).click();
    assert.equal(await p.getByLabel('Group Instruction').inputValue(), 'GRP0B2 - HPLC CLEANING');

    await p.getByRole('button', { name: 'Add First Regulation' }).click();
    await p.getByPlaceholder('Select or enter key').first().pressSequentially('sample origin  process');
    await p.getByPlaceholder('Select or enter value').first().pressSequentially('granule');
    await p.getByRole('button', { name: 'Add Regulation' }).click();
    await p.getByPlaceholder('Select or enter key').nth(1).pressSequentially('type of analysis');
    await p.getByText('2 regulation entries').waitFor();
    await p.getByText('1 valid entries').waitFor();

    await p.getByRole('button', { name: 'Create Mapping' }).click();
    const confirm = p.getByRole('dialog', { name: 'Confirm Group Mapping Creation' });
    await confirm.getByText('1 mappings').waitFor();
    await t.standin.clearLog();
    await confirm.getByRole('button', { name: 'Confirm Creation' }).click();
    await p.getByText('Success add group instruction mapping with ID: GMP00004').waitFor();
    const [add] = await posts(t, `${M}/addgroupinstructionmappinganalysis`);
    assert.deepEqual(add!.body, { factory_classification_id: 'C00001', group_id: 'GRP0B2', group_name: 'HPLC CLEANING', regulation: [{ sample_origin_process: 'GRANULE' }], user_id: 'USR00001' });
    await eventually('the group list', async () => path(t) === GROUPS);
    await p.getByRole('tab', { name: 'Group Mappings' }).click();
    const row = p.getByRole('row').filter({ hasText: 'GMP00004' });
    await row.getByText('SAMPLE ORIGIN PROCESS').waitFor();
    // A stored object (not a list) is shown as the text it is.
    await p.getByText('{"analysis_purpose":"PRODUCT DEVELOPMENT","sample_origin_process":"GRANULE"}').waitFor();
  });

  test('the mapping screen splits a stored object into rows and refuses a save without a complete row', async (t) => {
    await t.open(`${GROUPS}/mapping/GMP00003`, { session: { extra: { MappingID: 'GMP00003' } } });
    const p = t.page;
    await p.getByText('Success get data group mapping details').waitFor();
    await p.getByText('2 regulation entries').waitFor();
    await p.getByRole('cell', { name: 'SAMPLE ORIGIN PROCESS' }).waitFor();
    await p.getByRole('button', { name: 'Edit Mapping' }).click();
    await p.getByRole('button', { name: 'Delete row' }).first().click();
    await p.getByRole('button', { name: 'Delete row' }).first().click();
    await p.getByText('No regulation mappings').waitFor();
    await t.standin.clearLog();
    await p.getByRole('button', { name: 'Save Changes' }).click();
    await p.getByText('At least one regulation entry is required').waitFor();
    assert.equal(await p.getByRole('dialog').count(), 0, 'no confirmation');
    assert.equal((await posts(t, `${M}/editgroupinstructionmappinganalysis`)).length, 0);
  });
});
