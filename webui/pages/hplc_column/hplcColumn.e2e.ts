// The HPLC column type screens in Chromium against the stand-in: a search from the third page,
// creation with its rules, a detail save of a zero length that stays on the page, and a list
// read answered with 500.
import assert from 'node:assert/strict';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const LIST = `${M}/gethplccolumns`;
const path = (t: E2E) => new URL(t.page.url()).pathname;
const reads = (t: E2E) => t.standin.log({ service: 'main', method: 'GET', path: LIST });

describe('HPLC column type screens', () => {
  test('a search typed on the third page asks for the first page of matches', async (t) => {
    await t.open('/hplc_column', { session: {} });
    await t.page.getByText('Showing 10 of 25 HPLC columns').waitFor();
    await t.page.getByRole('button', { name: 'Go to next page' }).click();
    await t.page.getByRole('button', { name: 'Go to next page' }).click();
    await t.page.getByText('Showing 5 of 25 HPLC columns').waitFor();
    await t.standin.clearLog();
    await t.page.getByPlaceholder('Search by HPLC Column ID or Name...').pressSequentially('c18');
    await t.page.getByRole('button', { name: 'SEARCH', exact: true }).click();
    await t.page.getByText('Showing 5 of 5 HPLC columns').waitFor();
    const [read] = await reads(t);
    assert.equal(read!.query, 'keyword=C18&page=1&limit=10');
  });

  test('create: a one-letter code, a zero length and 301 characters are refused, then the type is created', async (t) => {
    await t.open('/hplc_column/add', { session: {} });
    await t.page.getByText('HPLC Column Type Specifications').waitFor();
    await t.page.getByLabel('HPLC Column Type Name *').pressSequentially('c18 aq');
    await t.page.getByLabel('HPLC Column Type Code').pressSequentially('x');
    await t.page.getByLabel('HPLC Column Type Length *').fill('0');
    await t.page.getByLabel('Description').fill('d'.repeat(301));
    // Leaving the field shows its message first, so the button stays where it is clicked.
    await t.page.getByLabel('Description').press('Tab');
    await t.page.getByRole('button', { name: 'Create', exact: true }).click();
    for (const message of ['Code must be at least 2 characters', 'Column length must be greater than 0', 'Column diameter must be greater than 0', 'Description must be under 300 characters']) {
      await t.page.getByText(message).waitFor();
    }
    assert.equal(await t.page.getByText('Confirm HPLC Column Type Creation').count(), 0);

    await t.page.getByLabel('HPLC Column Type Code').fill('');
    await t.page.getByLabel('HPLC Column Type Length *').fill('150');
    await t.page.getByLabel('HPLC Column Type Diameter *').fill('4.6');
    await t.page.getByLabel('HPLC Column Type Inner Diameter *').fill('3,5');
    await t.page.getByLabel('Description').fill('for polar analytes');
    // A suggestion or any typed text, upper-cased.
    await t.page.getByLabel('Brand Name').pressSequentially('acme');
    await t.page.getByRole('button', { name: 'Create', exact: true }).click();
    const dialog = t.page.getByRole('dialog');
    await dialog.getByText('Inner Diameter:').waitFor();
    await dialog.getByText('3.5 µm').waitFor();
    assert.equal(await dialog.getByText('Code:').count(), 0, 'an empty code is not listed');
    await dialog.getByRole('button', { name: 'Confirm' }).click();
    await t.page.getByText('Success add HPLC column HC00026').waitFor();
    await eventually('back on the list', async () => path(t) === '/hplc_column');
    const [save] = await t.standin.log({ service: 'main', method: 'POST', path: `${M}/savehplccolumn` });
    assert.deepEqual(save!.body, {
      hplc_column_usp: '',
      hplc_column_code: '',
      hplc_column_catalog: '',
      hplc_column_name: 'C18 AQ',
      hplc_column_length: '150',
      hplc_column_diameter: '4.6',
      hplc_column_inner_diameter: '3.5',
      hplc_column_chemistry_type: '',
      hplc_column_brand_name: 'ACME',
      hplc_column_description: 'FOR POLAR ANALYTES',
      user_id: 'USR00001',
    });
  });

  test('detail: a length of 0 is saved with the id and company, and the page stays', async (t) => {
    await t.open('/hplc_column', { session: {} });
    await t.page.getByRole('row', { name: /HC00002/ }).getByRole('button', { name: 'View Details' }).click();
    await eventually('detail route', async () => path(t) === '/hplc_column/HC00002');
    const length = t.page.getByLabel('Column Length *');
    await eventually('record shown', async () => (await length.inputValue()) === '150');
    await t.page.getByRole('button', { name: 'Edit Column' }).click();
    await length.fill('0');
    await t.page.getByRole('button', { name: 'Save Changes' }).click();
    const dialog = t.page.getByRole('dialog');
    await dialog.getByText('Length: 0 mm').waitFor();
    await dialog.getByRole('button', { name: 'Confirm Update' }).click();
    await t.page.getByText('Success edit HPLC column HC00002').waitFor();
    await t.page.getByText('View Mode').waitFor();
    assert.equal(path(t), '/hplc_column/HC00002');
    const body = (await t.standin.log({ service: 'main', method: 'POST', path: `${M}/savehplccolumn` }))[0]!.body as Record<string, unknown>;
    assert.deepEqual([body.hplc_column_length, body.hplc_column_id, body.company_id, body.hplc_column_name], ['0', 'HC00002', 'CMP00001', 'C8 150 X 4.6']);
  });

  test('a list read answered with 500 shows its notice and an empty table', async (t) => {
    await t.standin.answer('main', 'GET', LIST, { status: 500, json: { message: 'Internal Server Error' } });
    await t.open('/hplc_column', { session: {} });
    await t.page.getByText('Network error: Failed to get data HPLC column type').waitFor();
    await t.page.getByText('No HPLC Columns Found').waitFor();
    await t.page.getByText('Showing 0 of 0 HPLC columns').waitFor();
  });
});
