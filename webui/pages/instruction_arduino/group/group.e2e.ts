// The factory's instruction groups in Chromium against the stand-ins: the list read by the factory
// id and a delete after its confirmation, a new group sent at once in tick order (it needs a name
// and an instruction), the group screen's view, edit and update, and failures shown as notices.
import assert from 'node:assert/strict';
import { describe, eventually, test, watchNotices, type E2E } from '../../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const GROUPS = '/factory/FA000000001/instruction_arduino/group';
const SAVE = `${M}/savegroupinstruction`;

const notice = async (t: E2E, text: string) => (await watchNotices(t.page, { fromStart: true }))(text);
const rowOf = (t: E2E, text: string) => t.page.getByRole('row').filter({ hasText: text });
const stored = (t: E2E, key: string) => t.page.evaluate((k) => localStorage.getItem(k), key);
const tick = (t: E2E, id: string) => t.page.getByRole('checkbox', { name: `Select ${id}` }).click();

describe('instruction groups', () => {
  test('the list reads by the factory id and deletes a group after its confirmation', async (t) => {
    await t.open(GROUPS, { session: { extra: { InstructionID: '1001' } } });
    const p = t.page;
    await rowOf(t, 'FULL QC RUN').waitFor();
    const [read] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getgroupinstructionarduinos` });
    assert.equal(read!.query, 'factory_classification_id=FA000000001&keyword=&page=1&limit=10');
    assert.equal(await stored(t, 'InstructionID'), null);

    await rowOf(t, 'DISSOLUTION ONLY').getByRole('button', { name: 'Delete Group' }).click();
    const dialog = p.getByRole('dialog');
    await dialog.getByText('You are about to delete this data:').waitFor();
    await dialog.getByText('G0010').waitFor();
    await t.standin.clearLog();
    await dialog.getByRole('button', { name: 'Yes' }).click();
    await notice(t, 'Succeed Delete Instruction Arduino');
    const [sent] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/deletegroupinstruction` });
    assert.deepEqual(sent!.body, { factory_id: 'FA000000001', group_id: 'G0010' });
    await rowOf(t, 'DISSOLUTION ONLY').waitFor({ state: 'detached' });

    await rowOf(t, 'FULL QC RUN').getByRole('button', { name: 'Open Group' }).click();
    await p.waitForURL(`**${GROUPS}/G0011`);
    assert.equal(await stored(t, 'GroupID'), 'G0011');
  });

  test('a new group needs a name and an instruction, is sent at once in tick order and opens', async (t) => {
    await t.open(`${GROUPS}/add`, { session: {} });
    const p = t.page;
    const submit = p.getByRole('button', { name: 'Submit' });
    await rowOf(t, 'LOAD VIAL SAMPLER').waitFor();
    await p.getByLabel('Group Name').fill('rinse run');
    assert.equal(await submit.isDisabled(), true, 'no instruction ticked');
    for (const id of ['1003', '1001', '1002', '1004', '1004']) await tick(t, id);
    await t.standin.clearLog();
    await submit.click();
    const [sent] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: SAVE });
    assert.deepEqual(sent!.body, { factory_id: 'FA000000001', group_name: 'RINSE RUN', instruction_ids: ['1003', '1001', '1002'], user_id: 'USR00001' });
    await p.waitForURL(`**${GROUPS}/GRP0C3`);
    assert.equal(await stored(t, 'GroupID'), 'GRP0C3');
    await eventually('the new group read', async () => (await p.getByLabel('Group Name').inputValue()) === 'RINSE RUN');
  });

  test('a refused new group shows the service text and keeps what was typed', async (t) => {
    await t.standin.answer('main', 'POST', SAVE, { status: 200, json: { data: 'Group name already used', count: 0, error: { code: 1, message: 'duplicate' } } });
    await t.open(`${GROUPS}/add`, { session: {} });
    const p = t.page;
    await rowOf(t, 'RUN HPLC SEQUENCE').waitFor();
    await p.getByLabel('Group Name').fill('FULL QC RUN');
    await tick(t, '1004');
    await p.getByRole('button', { name: 'Submit' }).click();
    await notice(t, 'Group name already used');
    assert.equal(await p.getByLabel('Group Name').inputValue(), 'FULL QC RUN');
    assert.equal(await p.getByRole('checkbox', { name: 'Select 1004' }).isChecked(), true);
    assert.match(new URL(p.url()).pathname, /\/group\/add$/);
  });

  test('the group screen lists its members in list order; an update re-ticks and asks first', async (t) => {
    await t.open(`${GROUPS}/G0011`, { session: { extra: { GroupID: 'G0011' } } });
    const p = t.page;
    const table = p.getByRole('table', { name: 'Instruction Arduino' });
    await table.getByText('LOAD VIAL SAMPLER').waitFor();
    await eventually('the group read', async () => (await p.getByLabel('Group Name').inputValue()) === 'FULL QC RUN');
    const shown = await table.getByRole('row').allInnerTexts();
    assert.deepEqual(shown.slice(1).map((r) => r.split('\t')[1]?.trim()), ['1001', '1002', '1003'], 'members in the order of the instruction list');
    assert.equal(await table.getByRole('checkbox').count(), 0, 'nothing to tick outside edit mode');

    await p.getByRole('button', { name: 'EDIT' }).click();
    await table.getByText('RUN HPLC SEQUENCE').waitFor();
    await tick(t, '1001');
    await tick(t, '1001');
    await p.getByLabel('Group Name').fill('');
    await p.getByRole('button', { name: 'Submit' }).click();
    let dialog = p.getByRole('dialog');
    await dialog.getByText('You are about to update group instruction with ID: G0011').waitFor();
    await dialog.getByText('1003, 1002, 1001').waitFor();
    assert.equal(await dialog.getByRole('button', { name: 'YES' }).isDisabled(), true, 'an empty name cannot be sent');
    await dialog.getByRole('button', { name: 'NO' }).click();

    await p.getByLabel('Group Name').fill('full run');
    await p.getByRole('button', { name: 'Submit' }).click();
    dialog = p.getByRole('dialog');
    await t.standin.clearLog();
    await dialog.getByRole('button', { name: 'YES' }).click();
    const [sent] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: SAVE });
    assert.deepEqual(sent!.body, { factory_id: 'FA000000001', group_id: 'G0011', group_name: 'FULL RUN', instruction_ids: ['1003', '1002', '1001'], user_id: 'USR00001' });
    await notice(t, 'Success update group instruction');
    await p.waitForURL(`**${GROUPS}`);
    await rowOf(t, 'FULL RUN').waitFor();
  });

  test('a failed group read shows its notice', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getgroupinstructionarduinobyid`, { status: 500, json: { message: 'Internal Server Error' } });
    await t.open(`${GROUPS}/G0011`, { session: { extra: { GroupID: 'G0011' } } });
    await notice(t, 'Failed to get group instruction details');
  });
});
