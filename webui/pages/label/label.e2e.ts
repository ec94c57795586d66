// Equation labels in Chromium through the stand-ins: one created through the catalogue cascade,
// a refused creation, an edit, and the list answering 500.
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const path = (t: E2E) => new URL(t.page.url()).pathname;

async function pick(page: Page, label: string, option: string): Promise<void> {
  await page.getByRole('combobox', { name: label }).click();
  await page.getByRole('option', { name: option, exact: true }).click();
}

async function fillLabel(page: Page, name: string): Promise<void> {
  const labelName = page.getByLabel('Label Name', { exact: false });
  await labelName.fill('a');
  await labelName.blur();
  await page.getByText('Label name must be at least 2 characters').waitFor();
  await labelName.fill(name);
  assert.equal(await labelName.inputValue(), name.toUpperCase());
  await pick(page, 'Database', 'qc');
  await pick(page, 'Table', 'analysis_result');
  await pick(page, 'Column', 'retention_time');
  // A new database empties the table and the column.
  await pick(page, 'Database', 'lims');
  assert.equal(await page.getByRole('combobox', { name: 'Column' }).textContent(), 'Please select table first');
  await pick(page, 'Database', 'qc');
  await pick(page, 'Table', 'analysis_result');
  await pick(page, 'Column', 'retention_time');
}

describe('equation labels', () => {
  test('a label created through the database, table and column cascade', async (t) => {
    await t.open('/label/add', { session: {} });
    await fillLabel(t.page, 'rt sample');
    await t.page.getByRole('button', { name: 'Create Label' }).click();
    const dialog = t.page.getByRole('dialog');
    await dialog.getByText('Confirm Label Creation').waitFor();
    await dialog.getByRole('button', { name: 'Confirm Creation' }).click();
    await t.page.getByText('Success add label EL00004').waitFor();
    await eventually('list route', () => path(t) === '/label');
    await t.page.getByRole('cell', { name: 'RT SAMPLE' }).waitFor();
    const [sent] = await t.standin.log({ service: 'main', path: `${M}/saveequationlabels` });
    assert.deepEqual(sent!.body, { label_name: 'RT SAMPLE', database_name: 'qc', table_name: 'analysis_result', column_name: 'retention_time', user_id: 'USR00001' });
  });

  test('a refused creation keeps the confirmation open with the values', async (t) => {
    await t.open('/label/add', { session: {} });
    await fillLabel(t.page, 'area sample');
    await t.page.getByRole('button', { name: 'Create Label' }).click();
    const dialog = t.page.getByRole('dialog');
    await dialog.getByRole('button', { name: 'Confirm Creation' }).click();
    await t.page.getByText('Label AREA SAMPLE already exists').waitFor();
    assert.equal(await dialog.getByText('Confirm Label Creation').isVisible(), true);
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    assert.equal(await t.page.getByLabel('Label Name', { exact: false }).inputValue(), 'AREA SAMPLE');
  });

  test('a label viewed, edited and saved with its id', async (t) => {
    await t.open('/label', { session: {} });
    await t.page.getByRole('row').filter({ hasText: 'EL00002' }).getByRole('button', { name: 'View Details' }).click();
    await eventually('detail route', () => path(t) === '/label/EL00002');
    await t.page.getByText('View and manage label Information for EL00002').waitFor();
    await eventually('loaded', async () => (await t.page.getByLabel('Label Name', { exact: false }).inputValue()) === 'AREA STANDARD');
    await t.page.getByRole('button', { name: 'Edit Label' }).click();
    await pick(t.page, 'Column', 'purity');
    await t.page.getByRole('button', { name: 'Save Changes' }).click();
    const dialog = t.page.getByRole('dialog');
    await dialog.getByText('You are about to update label:').waitFor();
    await dialog.getByRole('button', { name: 'Update Label' }).click();
    await t.page.getByText('Success update label EL00002').waitFor();
    await eventually('list route', () => path(t) === '/label');
    const [sent] = await t.standin.log({ service: 'main', path: `${M}/saveequationlabels` });
    assert.deepEqual(sent!.body, { label_name: 'AREA STANDARD', database_name: 'qc', table_name: 'analysis_standard', column_name: 'purity', user_id: 'USR00001', label_id: 'EL00002' });
  });

  test('the list answering 500 shows its notice and an empty table', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getequationlabels`, { status: 500, text: 'Internal Server Error' });
    await t.open('/label', { session: {} });
    await t.page.getByText('Network error: Failed to get labels').waitFor();
    await t.page.getByText('No Labels Found').waitFor();
    await t.page.getByText('Get started by creating your first label').waitFor();
  });
});
