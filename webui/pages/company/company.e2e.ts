// The company screens in Chromium against the stand-ins: creation and the name-only edit, the
// ingredients tab with a refused and a saved ingredient, the users tab's status switch, the
// tabs by permission, and a detail read that fails.
import assert from 'node:assert/strict';
import { Perm } from '../../core/access/permissions.ts';
import { describe, eventually, test, watchNotices, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const AUTH = '/manufacture/auth';
const path = (t: E2E) => new URL(t.page.url()).pathname;
const posts = (t: E2E, service: 'main' | 'account', p: string) => t.standin.log({ service, method: 'POST', path: p });

async function openCompany(t: E2E, id: string): Promise<void> {
  await t.page.getByRole('row', { name: new RegExp(id) }).getByRole('button', { name: 'View Details' }).click();
  await eventually('detail route', async () => path(t) === `/company/${id}`);
  await t.page.getByText(`Manage company information and resources for ${id}`).waitFor();
}

describe('company screens', () => {
  test('a new company is upper-cased whole; its detail changes the name only, saved at once', async (t) => {
    await t.open('/company', { session: {} });
    await t.page.getByText('Showing 2 of 2 companies').waitFor();
    await t.page.getByRole('button', { name: 'Add New Company' }).click();
    const dialog = t.page.getByRole('dialog');
    assert.equal(await dialog.getByRole('button', { name: 'Create Company' }).isDisabled(), true, 'no name, no create');
    await dialog.getByLabel('Company Name *').pressSequentially('pt maju jaya');
    await dialog.getByLabel('Company Address').pressSequentially('jl. merdeka 1');
    await dialog.getByLabel('Contact Person Name').pressSequentially('ani');
    await dialog.getByRole('button', { name: 'Create Company' }).click();
    const confirm = t.page.getByRole('dialog').filter({ hasText: 'Confirm Company Creation' });
    await confirm.getByText('Phone:').waitFor();
    await confirm.getByRole('button', { name: 'Confirm' }).click();
    await t.page.getByText('Success add company CMP00003').waitFor();
    await t.page.getByText('Showing 3 of 3 companies').waitFor();
    const [add] = await posts(t, 'main', `${M}/savecompany`);
    assert.deepEqual(add!.body, { company_name: 'PT MAJU JAYA', company_address: 'JL. MERDEKA 1', company_cp_name: 'ANI', company_cp_phone: '', user_id: 'USR00001' });

    await openCompany(t, 'CMP00003');
    const name = t.page.getByLabel('Company Name');
    await eventually('company shown', async () => (await name.inputValue()) === 'PT MAJU JAYA');
    await t.page.getByRole('button', { name: 'Edit Company' }).click();
    assert.equal(await t.page.getByRole('button', { name: 'Save Changes' }).isDisabled(), true, 'nothing changed yet');
    await name.press('End');
    await name.pressSequentially(' tbk');
    const address = t.page.getByLabel('Company Address');
    await address.fill('Jl. Merdeka 1, Jakarta');
    const saved = await watchNotices(t.page);
    await t.page.getByRole('button', { name: 'Save Changes' }).click();
    await saved('Success edit company CMP00003');
    await t.page.getByText('View Mode').waitFor();
    const edits = await posts(t, 'main', `${M}/savecompany`);
    assert.deepEqual(edits[1]!.body, {
      company_id: 'CMP00003',
      company_name: 'PT MAJU JAYA TBK',
      company_address: 'Jl. Merdeka 1, Jakarta',
      company_cp_name: 'ANI',
      company_cp_phone: '',
      user_id: 'USR00001',
    });
  });

  test('ingredients tab: the pick lists come from the services; a refused SKU keeps the dialog filled; add and edit', async (t) => {
    await t.open('/company', { session: {} });
    await openCompany(t, 'CMP00001');
    await t.page.getByRole('row', { name: /RM-PCT-01/ }).waitFor();
    await t.page.getByRole('button', { name: 'Add Ingredient' }).click();
    const dialog = t.page.getByRole('dialog');
    await dialog.getByText('Add new ingredient to CMP00001').waitFor();
    await t.standin.waitForLog({ service: 'main', path: `${M}/getsubstantialtypes` });
    const [units] = await t.standin.waitForLog({ service: 'main', path: `${M}/getingredientsmunit` });
    assert.match(units!.query, /limit=0/);
    await dialog.getByLabel('Ingredient SKU').pressSequentially('rm-pct-01');
    await dialog.getByLabel('Ingredient Name').pressSequentially('paracetamol fine');
    await dialog.getByLabel('Substantial Type').click();
    assert.deepEqual(await t.page.getByRole('option').allInnerTexts(), ['Select substantial type', 'ACTIVE INGREDIENT', 'EXCIPIENT', 'BINDER', 'DISINTEGRANT', 'LUBRICANT', 'COATING AGENT']);
    await t.page.getByRole('option', { name: 'ACTIVE INGREDIENT' }).click();
    await dialog.getByLabel('Ingredient Unit').click();
    await t.page.getByRole('option', { name: 'KG', exact: true }).click();
    await dialog.getByRole('button', { name: 'Add Ingredient' }).click();
    await t.page.getByText('Ingredient SKU RM-PCT-01 already exists').waitFor();
    assert.equal(await dialog.getByLabel('Ingredient Name').inputValue(), 'PARACETAMOL FINE', 'the refused values stay');

    await dialog.getByLabel('Ingredient SKU').fill('RM-PCT-13');
    // The list's read after a save replaces the save's notice at once.
    const added = await watchNotices(t.page);
    await dialog.getByRole('button', { name: 'Add Ingredient' }).click();
    await added('Success add company ingredient');
    await dialog.waitFor({ state: 'detached' });
    const [, add] = await posts(t, 'main', `${M}/savecompanyingredient`);
    assert.deepEqual(add!.body, {
      company_id: 'CMP00001',
      ingredient_sku: 'RM-PCT-13',
      ingredient_name: 'PARACETAMOL FINE',
      ingredients_unit: 'KG',
      substantial_type: 'ACTIVE INGREDIENT',
      action: 'ADD',
      user_id: 'USR00001',
    });

    await t.page.getByRole('row', { name: /RM-MGS-03/ }).getByRole('button', { name: 'View Details' }).click();
    const edit = t.page.getByRole('dialog');
    await edit.getByText('Edit ingredient details for CMP00001').waitFor();
    assert.equal(await edit.getByLabel('Old Ingredient SKU').inputValue(), 'RM-MGS-03');
    await edit.getByLabel('New Ingredient SKU').fill('RM-MGS-30');
    const edited = await watchNotices(t.page);
    await edit.getByRole('button', { name: 'Save Changes' }).click();
    await edited('Success edit company ingredient');
    const edits = await posts(t, 'main', `${M}/savecompanyingredient`);
    assert.deepEqual(edits[2]!.body, {
      company_id: 'CMP00001',
      new_ingredient_sku: 'RM-MGS-30',
      old_ingredient_sku: 'RM-MGS-03',
      ingredient_name: 'MAGNESIUM STEARATE',
      substantial_type: 'LUBRICANT',
      ingredients_unit: 'KG',
      action: 'EDIT',
      user_id: 'USR00001',
    });
  });

  test('users tab: role names from client roles under `roles`; the switch turns a user inactive in place', async (t) => {
    await t.standin.answer('account', 'GET', `${AUTH}/getclientroles`, {
      json: { roles: [{ role_id: 'RL00005', role_name: 'CLIENT_QC_OPERATOR' }], error: { code: 0, message: '' } },
    });
    await t.open('/company', { session: {} });
    await openCompany(t, 'CMP00001');
    await t.page.getByRole('tab', { name: 'Users' }).click();
    const row = t.page.getByRole('row', { name: /USR00002/ });
    await row.getByText('CLIENT_QC_OPERATOR').waitFor();
    assert.equal(await t.page.getByRole('row', { name: /USR00003/ }).getByText('-', { exact: true }).count(), 1, 'a role the answer lacks reads "-"');
    await t.standin.clearLog();

    await row.getByLabel('Active USR00002').click();
    const confirm = t.page.getByRole('dialog');
    await confirm.getByText('Are you sure you want to make this user INACTIVE?').waitFor();
    await confirm.getByText('BUDI SANTOSO').waitFor();
    await confirm.getByRole('button', { name: 'Yes' }).click();
    await t.page.getByText('User USR00002 deactivated successfully').waitFor();
    await row.getByText('INACTIVE').waitFor();
    const log = await t.standin.log({ service: 'account' });
    assert.deepEqual(log.map((e) => e.path), [`${AUTH}/deactivateusercompany`], 'the list is not read again');
    assert.deepEqual(log[0]!.body, { company_id: 'CMP00001', user_id: 'USR00002', updated_by: 'USR00001' });
    assert.equal(log[0]!.headers.authorization, 'e2e-session-token');
  });

  test('without SETTING_COMPANIES no information card; the tabs follow their VIEW_ ids', async (t) => {
    await t.open('/company', { session: { access: [Perm.VIEW_COMPANIES, Perm.VIEW_COMPANYPRODUCT] } });
    await openCompany(t, 'CMP00001');
    await t.page.getByText('Company Products').waitFor();
    await t.page.getByRole('row', { name: /PRD00001/ }).waitFor();
    assert.equal(await t.page.getByText('Company Information', { exact: true }).count(), 0);
    assert.deepEqual(await t.page.getByRole('tab').allInnerTexts(), ['PRODUCTS']);
    assert.equal(await t.page.getByRole('button', { name: 'Add Product' }).count(), 0);
  });

  test('a company read answered with 500 shows its notice', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getcompanybyid`, { status: 500, json: { message: 'Internal Server Error' } });
    await t.open('/company', { session: {} });
    // The tabs' reads may answer later and replace the notice at once.
    const shown = await watchNotices(t.page);
    await openCompany(t, 'CMP00002');
    await shown('Network error: Failed to get company details');
    assert.equal(await t.page.getByLabel('Company Name').inputValue(), '');
  });
});
