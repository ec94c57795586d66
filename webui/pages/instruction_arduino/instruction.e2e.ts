// The factory's instruction list and the new-instruction form in Chromium against the stand-ins:
// the read by the factory id, a delete after its confirmation, a refused delete that keeps the row,
// a failed read, and a creation saved at once that opens the new instruction.
import assert from 'node:assert/strict';
import { describe, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const LIST = '/factory/FA000000001/instruction_arduino';
const READ = `${M}/getinstructionarduinos`;
const DELETE = `${M}/deleteinstructionarduinoh`;

const path = (t: E2E) => new URL(t.page.url()).pathname;
const rowOf = (t: E2E, text: string) => t.page.getByRole('row').filter({ hasText: text });

describe('instruction list', () => {
  test('reads by the factory id and deletes a row after its confirmation', async (t) => {
    await t.open(LIST, { session: { extra: { InstructionID: '1003' } } });
    const p = t.page;
    await rowOf(t, 'LOAD VIAL SAMPLER').waitFor();
    const [read] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: READ });
    assert.equal(read!.query, 'factory_classfication_id=FA000000001&page=1&limit=10');
    assert.equal(await p.evaluate(() => localStorage.getItem('InstructionID')), null, 'the list forgets the open instruction');
    await rowOf(t, '1004').getByText('DRAFT').waitFor();

    await rowOf(t, 'RUN HPLC SEQUENCE').getByRole('button', { name: 'Delete Instruction' }).click();
    const dialog = p.getByRole('dialog');
    await dialog.getByText('You are about to delete this data:').waitFor();
    await dialog.getByText('1004 - RUN HPLC SEQUENCE').waitFor();
    await t.standin.clearLog();
    await dialog.getByRole('button', { name: 'Yes' }).click();
    await p.getByText('Succeed Delete Instruction Arduino').waitFor();
    const [sent] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: DELETE });
    assert.deepEqual(sent!.body, { factory_id: 'FA000000001', instruction_id: '1004' });
    await rowOf(t, 'RUN HPLC SEQUENCE').waitFor({ state: 'detached' });
  });

  test('a refused delete shows the service message and keeps the row', async (t) => {
    await t.standin.answer('main', 'POST', DELETE, { status: 200, json: { error: { code: 1, message: 'Instruction is used by a trial' }, data: '' } });
    await t.open(LIST, { session: {} });
    const p = t.page;
    await rowOf(t, 'FILL DISSOLUTION VESSELS').getByRole('button', { name: 'Delete Instruction' }).click();
    await p.getByRole('dialog').getByRole('button', { name: 'Yes' }).click();
    await p.getByText('Instruction is used by a trial').waitFor();
    await rowOf(t, 'FILL DISSOLUTION VESSELS').waitFor();
  });

  test('a failed read shows its notice', async (t) => {
    await t.standin.answer('main', 'GET', READ, { status: 500, json: { message: 'Internal Server Error' } });
    await t.open(LIST, { session: {} });
    await t.page.getByText('Failed to get data Instruction Arduino').waitFor();
  });
});

describe('new instruction', () => {
  test('is sent at once with the factory id and opens the new instruction', async (t) => {
    await t.open(`${LIST}/add`, { session: {} });
    const p = t.page;
    const submit = p.getByRole('button', { name: 'Submit' });
    assert.equal(await submit.isDisabled(), true, 'nothing chosen yet');
    await p.getByRole('combobox', { name: 'Process Type', exact: true }).click();
    await p.getByRole('option').first().click();
    await p.getByText('Success get data services').waitFor();
    await p.getByRole('combobox', { name: 'Service', exact: true }).click();
    await p.getByRole('option').first().click();
    await p.getByLabel('Description').fill('rinse vessels');
    await p.getByLabel('Endpoint').fill('Rinse-Start 1');
    await t.standin.clearLog();
    await submit.click();
    const [sent] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/saveinstructionarduinoh` });
    const body = sent!.body as Record<string, unknown>;
    assert.equal(body.factory_id, 'FA000000001');
    assert.equal(body.factory_classification_id, undefined);
    assert.equal(body.description, 'RINSE VESSELS');
    assert.equal(body.status, 'DRAFT');
    assert.equal(body.repeatable_yn, 'Y');
    assert.ok(body.service && body.port !== '', 'the service brings its port');
    await p.waitForURL(/\/instruction_arduino\/\d+$/);
    const id = path(t).split('/').pop();
    assert.equal(await p.evaluate(() => localStorage.getItem('InstructionID')), id);
  });
});
