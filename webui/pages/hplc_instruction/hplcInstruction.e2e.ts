// The HPLC instruction screens in Chromium against the stand-in: creation with a repeated code
// and a two-word function, the detail's moves and its longer minimum, the list's search as typed,
// and a refused creation that keeps what was entered.
import assert from 'node:assert/strict';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const path = (t: E2E) => new URL(t.page.url()).pathname;
const posts = (t: E2E, p: string) => t.standin.log({ service: 'main', method: 'POST', path: p });

async function addCode(t: E2E, code: string) {
  await t.page.getByRole('button', { name: 'Add Sequence', exact: true }).click();
  const dialog = t.page.getByRole('dialog', { name: 'Add Sequence' });
  await dialog.getByRole('combobox', { name: 'Button Code' }).click();
  await t.page.getByRole('option', { name: code, exact: true }).click();
  await dialog.getByRole('button', { name: 'Add to Sequence' }).click();
  await dialog.waitFor({ state: 'detached' });
}

describe('HPLC instruction screens', () => {
  test('create: "flush pump" keeps its blank, a code may repeat, four characters are enough', async (t) => {
    await t.open('/hplc_instruction/add', { session: {} });
    await t.page.getByText('No Sequences Added').waitFor();
    const text = t.page.getByLabel('Function Instruction *');
    await text.pressSequentially('flush pump');
    assert.equal(await text.inputValue(), 'FLUSH PUMP');
    await t.page.getByRole('button', { name: 'Create Instruction' }).waitFor();
    assert.equal(await t.page.getByRole('button', { name: 'Create Instruction' }).isDisabled(), true, 'no codes yet');
    await addCode(t, 'FLUSH');
    await addCode(t, 'FLUSH');
    await addCode(t, 'PUMP OFF');
    const table = t.page.getByRole('table', { name: 'Instruction Sequence' });
    await table.getByRole('row', { name: /^2 FLUSH/ }).waitFor();
    await table.getByRole('row', { name: /^3 PUMP OFF/ }).getByRole('button', { name: 'Remove Sequence' }).click();
    await text.fill('purg');
    await t.page.getByRole('button', { name: 'Create Instruction' }).click();
    const dialog = t.page.getByRole('dialog', { name: 'Confirm HPLC Instruction Creation' });
    await dialog.getByText('Sequence (2 steps):').waitFor();
    await dialog.getByText('2. FLUSH').waitFor();
    await dialog.getByRole('button', { name: 'Confirm Creation' }).click();
    await t.page.getByText('Success add instruction HI00005').waitFor();
    await eventually('back on the list', async () => path(t) === '/hplc_instruction');
    assert.deepEqual((await posts(t, `${M}/addhplcbuttoninstruction`))[0]!.body, { function_instruction: 'PURG', sequence: ['FLUSH', 'FLUSH'], user_id: 'USR00001' });
  });

  test('detail: a move swaps neighbours, four characters are refused, the update goes back to the list', async (t) => {
    await t.open('/hplc_instruction', { session: {} });
    await t.page.getByRole('row', { name: /HI00001/ }).getByRole('button', { name: 'View Details' }).click();
    await eventually('detail route', async () => path(t) === '/hplc_instruction/HI00001');
    const text = t.page.getByLabel('Function Instruction *');
    await eventually('record shown', async () => (await text.inputValue()) === 'PREPARE SYSTEM');
    assert.equal(await t.page.getByRole('button', { name: 'Move Up' }).count(), 0, 'no moves in view mode');
    await t.page.getByRole('button', { name: 'Edit Instruction' }).click();
    const table = t.page.getByRole('table', { name: 'Instruction Sequence' });
    assert.equal(await table.getByRole('row', { name: /PUMP ON/ }).getByRole('button', { name: 'Move Up' }).isDisabled(), true);
    await table.getByRole('row', { name: /PUMP ON/ }).getByRole('button', { name: 'Move Down' }).click();
    await table.getByRole('row', { name: /^1 LAMP ON/ }).waitFor();
    await text.fill('prep');
    await t.page.getByRole('button', { name: 'Save Changes' }).click();
    await t.page.getByText('Function instruction must be at least 5 characters').waitFor();
    assert.equal(await t.page.getByText('Update HPLC Instruction').count(), 0);
    await text.fill('prepare lamp first');
    await t.page.getByRole('button', { name: 'Save Changes' }).click();
    const dialog = t.page.getByRole('dialog', { name: 'Update HPLC Instruction' });
    await dialog.getByText('3 steps').waitFor();
    await dialog.getByRole('button', { name: 'Update Instruction' }).click();
    await t.page.getByText('Success edit instruction HI00001').waitFor();
    await eventually('back on the list', async () => path(t) === '/hplc_instruction');
    assert.deepEqual((await posts(t, `${M}/edithplcbuttoninstruction`))[0]!.body, {
      hplc_instruction_id: 'HI00001',
      function_instruction: 'PREPARE LAMP FIRST',
      sequence: ['LAMP ON', 'PUMP ON', 'PURGE'],
      user_id: 'USR00001',
    });
  });

  test('the list search keeps the case typed', async (t) => {
    await t.open('/hplc_instruction', { session: {} });
    await t.page.getByText('Showing 4 of 4 instructions').waitFor();
    await t.page.getByRole('row', { name: /HI00002/ }).getByText('FLUSH, FLUSH, PUMP OFF').waitFor();
    await t.standin.clearLog();
    const field = t.page.getByPlaceholder('Search by Instruction ID or Function...');
    await field.pressSequentially('Flush');
    await field.press('Enter');
    const [read] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/gethplcbuttoninstruction` });
    assert.equal(read!.query, 'keyword=Flush&page=1&limit=10');
  });

  test('a refused creation shows the answer and keeps the text and the codes', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/addhplcbuttoninstruction`, { json: { data: 'Function instruction already exists', count: 0, error: { code: 1, message: 'duplicate' } } });
    await t.open('/hplc_instruction/add', { session: {} });
    await t.page.getByLabel('Function Instruction *').fill('shut down');
    await addCode(t, 'STOP');
    await t.page.getByRole('button', { name: 'Create Instruction' }).click();
    await t.page.getByRole('dialog').getByRole('button', { name: 'Confirm Creation' }).click();
    await t.page.getByText('Function instruction already exists').waitFor();
    assert.equal(path(t), '/hplc_instruction/add');
    assert.equal(await t.page.getByLabel('Function Instruction *').inputValue(), 'SHUT DOWN');
    await t.page.getByRole('table', { name: 'Instruction Sequence' }).getByText('STOP').waitFor();
  });
});
