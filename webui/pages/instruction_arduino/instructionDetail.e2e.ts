// The instruction screen of a factory in Chromium against the stand-ins: header and steps read by
// the factory id, an edit of a FINAL instruction sent as DRAFT after its confirmation, the whole
// step order saved, a step added after its YES and deleted, and a refused edit shown with the
// service's text.
import assert from 'node:assert/strict';
import { describe, eventually, test, watchNotices, type E2E } from '../../../tests/e2e/harness.ts';
import { Perm } from '../../core/access/permissions.ts';

const M = '/manufacture/master';
const SCREEN = '/factory/FA000000001/instruction_arduino/1001';
const SAVE = `${M}/saveinstructionarduinoh`;
const session = { session: { extra: { InstructionID: '1001' } } };

async function editDescription(t: E2E, text: string): Promise<void> {
  const p = t.page;
  await p.getByRole('button', { name: 'EDIT', exact: true }).click();
  await p.getByLabel('Description').fill(text);
  await p.getByRole('button', { name: 'Submit' }).click();
  const dialog = p.getByRole('dialog');
  await dialog.getByText('You have edited a Instruction Arduino ID 1001').waitFor();
  await t.standin.clearLog();
  await dialog.getByRole('button', { name: 'Yes' }).click();
}

describe('instruction screen', () => {
  test('reads by the factory id; an edit of a FINAL instruction goes out as DRAFT', async (t) => {
    await t.open(SCREEN, session);
    const p = t.page;
    await p.getByText('INSTRUCTION ARDUINO DETAILS - 1001').waitFor();
    await (await watchNotices(p, { fromStart: true }))('Success get data instruction arduino header details');
    const [read] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getinstructionarduinobyid` });
    assert.equal(read!.query, 'factory_classification_id=FA000000001&instruction_id=1001');
    assert.equal(await p.getByRole('button', { name: 'Submit' }).count(), 0, 'read-only until EDIT');

    await editDescription(t, 'fill vessels again');
    const [sent] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: SAVE });
    const body = sent!.body as Record<string, unknown>;
    assert.equal(body.status, 'DRAFT');
    assert.equal(body.factory_id, 'FA000000001');
    assert.equal(body.instruction_id, '1001');
    assert.equal(body.description, 'FILL VESSELS AGAIN');
  });

  test('a refused edit shows the service text and stays in edit mode', async (t) => {
    await t.standin.answer('main', 'POST', SAVE, { status: 200, json: { error: { code: 1, message: 'refused' }, data: 'Instruction is locked by a trial' } });
    await t.open(SCREEN, session);
    const p = t.page;
    await (await watchNotices(p, { fromStart: true }))('Success get data instruction arduino header details');
    const refused = await watchNotices(p);
    await editDescription(t, 'locked edit');
    await refused('Instruction is locked by a trial');
    assert.equal(await p.getByLabel('Description').inputValue(), 'LOCKED EDIT', 'the typed text stays');
  });

  test('"Cancel" of the edit mode needs the machine Arduino setting', async (t) => {
    await t.open(SCREEN, { session: { ...session.session, access: Object.values(Perm).filter((x) => x !== Perm.SETTING_MACHINEARDUINO) } });
    const p = t.page;
    await p.getByRole('button', { name: 'EDIT', exact: true }).click();
    await p.getByRole('button', { name: 'Submit' }).waitFor();
    assert.equal(await p.getByRole('button', { name: 'Cancel', exact: true }).count(), 0);
  });

  test('another process type reloads its services and clears the chosen one', async (t) => {
    await t.open(SCREEN, session);
    const p = t.page;
    const [first] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getservicesbyprocesstype` });
    const loadedType = new URLSearchParams(first!.query).get('process_type_id');
    await p.getByRole('button', { name: 'EDIT', exact: true }).click();
    await t.standin.clearLog();
    await p.getByRole('combobox', { name: 'Process Type', exact: true }).click();
    const other = p.getByRole('option').filter({ hasNotText: `${loadedType} - ` }).first();
    const otherType = (await other.innerText()).split(' - ')[0]!.trim();
    await other.click();
    const [services] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getservicesbyprocesstype` });
    assert.equal(new URLSearchParams(services!.query).get('process_type_id'), otherType);
    assert.equal((await p.getByRole('combobox', { name: 'Service', exact: true }).innerText()).replace(/\u200b/g, '').trim(), '', 'no service of the old process type');
  });

  test('"Save Order" sends every step with the numbers it was read with', async (t) => {
    await t.open(SCREEN, session);
    const p = t.page;
    await p.getByRole('button', { name: 'Edit Order' }).waitFor();
    const shown = await p.getByRole('table', { name: 'Instruction Arduino Detail' }).getByRole('row').count();
    await p.getByRole('button', { name: 'Edit Order' }).click();
    await t.standin.clearLog();
    await p.getByRole('button', { name: 'Save Order' }).click();
    const [sent] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/editstepinstructionarduinod` });
    const body = sent!.body as { factory_id: string; datas: unknown[] };
    assert.equal(body.factory_id, 'FA000000001');
    assert.equal(body.datas.length, shown - 1, 'every step, the header row aside');
  });

  test('"Add" asks YES or NO, then sends the step with the factory id; a step is deleted after its own dialog', async (t) => {
    await t.open(SCREEN, session);
    const p = t.page;
    const section = p.locator('.MuiCard-root', { has: p.getByRole('heading', { name: 'Instruction Arduino Detail', exact: true }) });
    await section.getByRole('button', { name: 'Add', exact: true }).click();
    const dialog = p.getByRole('dialog');
    await dialog.getByText('ADD INSTRUCTION ARDUINO DETAIL - INSTRUCTION ID 1001').waitFor();
    await p.getByRole('combobox', { name: 'Component Name', exact: true }).click();
    await p.getByRole('option', { name: 'LOAD CELL' }).click();
    await p.getByRole('combobox', { name: 'Sub Component Name', exact: true }).click();
    await p.getByRole('option', { name: 'LOAD CELL 2' }).click();
    await dialog.getByLabel('Instruction Alias').pressSequentially('weigh');
    await t.standin.clearLog();
    await dialog.getByRole('button', { name: 'Submit' }).click();
    await p.getByText('You have entered a new Instruction Arduino Detail').waitFor();
    assert.equal((await t.standin.log({ service: 'main', method: 'POST', path: `${M}/saveinstructionarduinod` })).length, 0, 'nothing sent before YES');
    await p.getByRole('button', { name: 'YES', exact: true }).click();
    const [add] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/saveinstructionarduinod` });
    assert.deepEqual(add!.body, {
      instruction_id: '1001',
      factory_id: 'FA000000001',
      component_type_id: 'CT00005',
      sub_component_type_id: 'SCT00010',
      instruction_alias: 'WEIGH',
      instruction_params: '',
      next_step_on: '',
      user_id: 'USR00001',
    });

    const row = p.getByRole('table', { name: 'Instruction Arduino Detail' }).getByRole('row').filter({ hasText: 'WEIGH' });
    await row.getByRole('button', { name: 'Delete Step' }).click();
    await dialog.getByText('You are about to delete this data').waitFor();
    await dialog.getByRole('button', { name: 'Yes', exact: true }).click();
    const [del] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/deleteinstructionarduinod` });
    assert.equal((del!.body as { instruction_id: string }).instruction_id, '1001');
    await eventually('the row is gone', async () => (await row.count()) === 0);
  });
});

describe('instruction step screen', () => {
  test('"Cancel" keeps the edits on screen; "Yes" sends the step with its whole parameter list', async (t) => {
    await t.open('/factory/FA000000001/instruction_arduino/1001/detail/100101', { session: { extra: { InstructionID: '1001', InstructionArduinoDetailID: '100101' } } });
    const p = t.page;
    await p.getByText('INSTRUCTION ARDUINO DETAIL DETAILS - 100101').waitFor();
    // The page's other reads may answer later and replace the notice at once.
    await (await watchNotices(p, { fromStart: true }))('Success get data instruction arduino d details');
    const [read] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getinstructionarduinodetailbyid` });
    assert.equal(read!.query, 'factory_classification_id=FA000000001&instruction_id=1001&instruction_arduino_detail_id=100101');
    const alias = p.getByLabel('Instruction Alias');
    const before = await alias.inputValue();

    await p.getByRole('button', { name: 'Edit', exact: true }).click();
    await alias.fill('pour medium');
    await p.getByRole('button', { name: 'Cancel', exact: true }).click();
    assert.equal(await alias.inputValue(), 'POUR MEDIUM', 'the edit stays after Cancel');
    assert.notEqual(before, 'POUR MEDIUM');

    await p.getByRole('button', { name: 'Edit', exact: true }).click();
    await p.getByRole('button', { name: 'Submit' }).click();
    const dialog = p.getByRole('dialog');
    await dialog.getByText('You have edited a Instruction Arduino Detail').waitFor();
    await t.standin.clearLog();
    await dialog.getByRole('button', { name: 'Yes' }).click();
    const [sent] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/saveinstructionarduinod` });
    const body = sent!.body as Record<string, unknown>;
    assert.equal(body.factory_id, 'FA000000001');
    assert.equal(body.instruction_arduino_detail_id, '100101');
    assert.equal(body.instruction_alias, 'POUR MEDIUM');
    assert.ok(Array.isArray(body.instruction_params), 'the whole parameter list');
  });

  test('a save answered with code 1 stays in edit mode with the edits', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/saveinstructionarduinod`, { status: 200, json: { error: { code: 1, message: 'refused' }, data: 'Step is used by a trial' } });
    const screen = '/factory/FA000000001/instruction_arduino/1001/detail/100101';
    await t.open(screen, { session: { extra: { InstructionID: '1001', InstructionArduinoDetailID: '100101' } } });
    const p = t.page;
    await (await watchNotices(p, { fromStart: true }))('Success get data instruction arduino d details');
    await p.getByRole('button', { name: 'Edit', exact: true }).click();
    await p.getByLabel('Instruction Alias').fill('locked step');
    await p.getByRole('button', { name: 'Submit' }).click();
    const refused = await watchNotices(p);
    await p.getByRole('dialog').getByRole('button', { name: 'Yes' }).click();
    await refused('Step is used by a trial');
    await p.getByRole('dialog').waitFor({ state: 'hidden' });
    assert.equal(new URL(p.url()).pathname, screen, 'the screen stays');
    assert.equal(await p.getByLabel('Instruction Alias').inputValue(), 'LOCKED STEP', 'the typed text stays');
    assert.equal(await p.getByRole('button', { name: 'Submit' }).isVisible(), true, 'still in edit mode');
  });
});

describe('previous instructions', () => {
  test('a link is added from the allowed ones and deleted after its confirmation', async (t) => {
    await t.open(SCREEN, session);
    const p = t.page;
    const [read] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getprevinstructionarduino` });
    assert.equal(read!.query, 'factory_classification_id=FA000000001&instruction_id=1001&page=1&limit=5');
    await p.getByRole('button', { name: 'Add', exact: true }).nth(1).click();
    const dialog = p.getByRole('dialog');
    await dialog.getByText('ADD PREVIOUS INSTRUCTION - INSTRUCTION ID 1001').waitFor();
    await dialog.getByRole('combobox', { name: 'Previous Instruction' }).click();
    await p.getByRole('option', { name: /^1003 - / }).click();
    await t.standin.clearLog();
    const addNotices = await watchNotices(p);
    await dialog.getByRole('button', { name: 'Submit' }).click();
    const [added] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/addprevinstructionarduino` });
    assert.deepEqual(added!.body, { factory_id: 'FA000000001', prev_instruction_id: '1003', next_instruction_id: '1001', current_default_no: '1', user_id: 'USR00001' });
    await addNotices('Success add data previous instruction');

    await p.getByRole('button', { name: 'Delete Previous Instruction' }).click();
    const confirm = p.getByRole('dialog');
    await confirm.getByText('Next Instruction 1001 - Prev Instruction 1003').waitFor();
    await t.standin.clearLog();
    const deleteNotices = await watchNotices(p);
    await confirm.getByRole('button', { name: 'Yes' }).click();
    const [deleted] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/deleteprevinstructionarduino` });
    assert.deepEqual(deleted!.body, { factory_id: 'FA000000001', next_instruction_id: '1001', prev_instruction_id: '1003', current_default_no: '1' });
    await deleteNotices('Success delete data previous instruction');
  });
});
