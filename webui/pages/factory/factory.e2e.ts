// The factory list, hub and ingredient page in Chromium against the stand-ins.
import assert from 'node:assert/strict';
import type { Locator, Page } from 'playwright-core';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';
import { Perm } from '../../core/access/permissions.ts';

const M = '/manufacture/master';
const path = (t: E2E) => new URL(t.page.url()).pathname;
const dialog = (p: Page, title: string) => p.getByRole('dialog').filter({ hasText: title });

async function choose(scope: Locator | Page, p: Page, label: string, option: string): Promise<void> {
  await scope.getByLabel(label, { exact: true }).click();
  await p.getByRole('option', { name: option, exact: true }).click();
}

async function openHub(t: E2E, access?: string[]): Promise<void> {
  await t.open('/factory/FA000000001', { session: access ? { access } : {} });
  await t.page.getByRole('tab', { name: 'Factory Classification Details' }).waitFor();
  // The steps come with the hub's loads: once they are drawn a tab change is not lost to them.
  await t.page.locator('#panel-process').getByText('Step 1').waitFor();
}

describe('factories', () => {
  test('a refused create reopens filled; the second name is created and its hub opens', async (t) => {
    await t.open('/factory', { session: {} });
    const p = t.page;
    await p.getByText('BEKASI QC LAB').waitFor();
    await p.getByRole('button', { name: 'Add Factory' }).click();
    const create = dialog(p, 'Add a New Factory');
    await choose(create, p, 'Company *', 'CMP00001 - PT NUSANTARA FARMA');
    await create.getByLabel('Factory Name *').fill('bekasi qc lab');
    await choose(create, p, 'Classification *', 'C00001 - QC DISSOLUTION LINE');
    await create.getByRole('button', { name: 'Create Factory' }).click();
    await dialog(p, 'Create Factory').getByRole('button', { name: 'Confirm' }).click();
    await p.getByText('Factory name BEKASI QC LAB already exists').waitFor();
    await create.waitFor({ state: 'hidden' });

    await p.getByRole('button', { name: 'Add Factory' }).click();
    assert.equal(await create.getByLabel('Factory Name *').inputValue(), 'BEKASI QC LAB', 'the refused values stay');
    await create.getByLabel('Factory Name *').fill('serang qc lab');
    await t.standin.clearLog();
    await create.getByRole('button', { name: 'Create Factory' }).click();
    await dialog(p, 'Create Factory').getByRole('button', { name: 'Confirm' }).click();
    const [req] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/savefactory` });
    assert.deepEqual(req!.body, { factory_name: 'SERANG QC LAB', company_id: 'CMP00001', classification_id: 'C00001', start_opr_date: '', end_opr_date: '', user_id: 'USR00001' });
    await p.getByText('Successfully added factory').waitFor();

    await p.getByRole('row', { name: /SERANG QC LAB/ }).getByRole('button', { name: 'View Factory Details' }).click();
    await eventually('the hub', () => path(t) === '/factory/FA000000004');
    await p.getByText('FA000000004 - SERANG QC LAB').waitFor();
    const stored = await p.evaluate(() => [localStorage.getItem('FactoryID'), localStorage.getItem('CompanyID'), localStorage.getItem('FactoryClassificationID')]);
    assert.deepEqual(stored, ['FA000000004', 'CMP00001', 'C00001']);
  });

  test('"Process Type Settings" hands over the step and opens its calibration page', async (t) => {
    await openHub(t);
    const p = t.page;
    await p.getByRole('row', { name: /AUTO_PREPARATION_CLEANSE/ }).getByRole('button', { name: 'Process Type Settings' }).click();
    await eventually('calibration route', () => path(t) === '/factory/FA000000001/hplc_preparation_calibration');
    assert.equal(await p.evaluate(() => localStorage.getItem('ProcessTypeName')), 'AUTO_PREPARATION_CLEANSE');
  });

  test('a machine picked for a process type is saved and its Arduino links appear', async (t) => {
    await openHub(t);
    const p = t.page;
    await p.getByRole('tab', { name: 'Machines' }).click();
    const panel = p.locator('#panel-machines');
    await panel.getByText('DISSOLUTION').first().waitFor();
    assert.equal(await panel.getByRole('row', { name: /AUTOSAMPLING/ }).count(), 0, 'no autosampler link yet');
    await panel.getByRole('button', { name: 'Edit Machines' }).click();
    await choose(panel, p, 'Process Type', 'PT00024 - AUTOSAMPLING');
    await panel.getByLabel('Machines', { exact: true }).click();
    await p.getByRole('option').first().click();
    await t.standin.clearLog();
    await panel.getByRole('button', { name: 'Save Selection' }).click();
    const [req] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/editmachinefactoryids` });
    assert.deepEqual(Object.keys(req!.body as object).sort(), ['factory_classification_id', 'factory_id', 'machine_id', 'process_type_id', 'user_id']);
    await p.getByText('Machine Arduino synced successfully').waitFor();
    await eventually('two autosampler links', async () => (await panel.getByRole('row', { name: /AUTOSAMPLING/ }).count()) >= 2);
  });

  test('a save answer that is not a list is reported, never taken as saved', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/editmachinefactoryids`, { json: { data: 'ok', count: 0, error: { code: 0, message: '' } } });
    await openHub(t);
    const p = t.page;
    await p.getByRole('tab', { name: 'Machines' }).click();
    const panel = p.locator('#panel-machines');
    await panel.getByRole('button', { name: 'Edit Machines' }).click();
    await choose(panel, p, 'Process Type', 'PT00024 - AUTOSAMPLING');
    await panel.getByLabel('Machines', { exact: true }).click();
    await p.getByRole('option').first().click();
    await panel.getByRole('button', { name: 'Save Selection' }).click();
    await p.getByText('Unexpected response format from server').waitFor();
  });

  test('the hub edit saves a new company after its confirmation; a refused edit reads the stored one back', async (t) => {
    await openHub(t);
    const p = t.page;
    const company = p.getByRole('textbox', { name: 'Company', exact: true });
    await eventually('the stored company', async () => (await company.inputValue()) === 'CMP00001 - PT NUSANTARA FARMA');
    const pickCompany = async () => {
      await p.getByRole('button', { name: 'EDIT', exact: true }).click();
      await p.getByRole('button', { name: 'Choose', exact: true }).first().click();
      await dialog(p, 'Choose Company').getByRole('row', { name: /CMP00002/ }).getByRole('button', { name: 'Choose' }).click();
      await eventually('the picked company', async () => (await company.inputValue()) === 'CMP00002 - PT SEHAT SENTOSA LAB');
      await p.getByRole('button', { name: 'Save Changes' }).click();
      await dialog(p, 'Confirm Factory Changes').getByRole('button', { name: 'Confirm' }).click();
    };

    await t.standin.answer('main', 'POST', `${M}/savefactory`, { json: { data: 'Company is not allowed for this classification', count: 0, error: { code: 1, message: '' } } });
    await pickCompany();
    await p.getByText('Company is not allowed for this classification').waitFor();
    await eventually('the stored company read back', async () => (await company.inputValue()) === 'CMP00001 - PT NUSANTARA FARMA');

    await t.standin.answer('main', 'POST', `${M}/savefactory`, null);
    await t.standin.clearLog();
    await pickCompany();
    const [req] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/savefactory` });
    assert.deepEqual(req!.body, { factory_id: 'FA000000001', factory_name: 'BEKASI QC LAB', classification_id: 'C00001', company_id: 'CMP00002', user_id: 'USR00001' });
    await p.getByText('Success edit data factory').waitFor();
    await eventually('the saved company', async () => (await company.inputValue()) === 'CMP00002 - PT SEHAT SENTOSA LAB');
  });

  test('a duplicate with a taken name stays open and filled; a new name is duplicated', async (t) => {
    await openHub(t);
    const p = t.page;
    await p.getByRole('button', { name: 'DUPLICATE' }).click();
    const dup = dialog(p, 'Duplicate Factory');
    await dup.getByLabel('New Factory Name *').fill('bekasi qc lab');
    await dup.getByRole('button', { name: 'Duplicate' }).click();
    await dialog(p, 'Confirm Factory Duplication').getByRole('button', { name: 'Confirm' }).click();
    await p.getByText('Factory name BEKASI QC LAB already exists').waitFor();
    // The refused confirmation stays up over the dialog; behind it the typed name is kept.
    await dialog(p, 'Confirm Factory Duplication').getByRole('button', { name: 'Cancel' }).click();
    assert.equal(await dup.getByLabel('New Factory Name *').inputValue(), 'BEKASI QC LAB');
    await dup.getByLabel('New Factory Name *').fill('bekasi qc lab 2');
    await t.standin.clearLog();
    await dup.getByRole('button', { name: 'Duplicate' }).click();
    await dialog(p, 'Confirm Factory Duplication').getByRole('button', { name: 'Confirm' }).click();
    const [req] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/duplicatefactory` });
    assert.deepEqual(req!.body, { factory_id: 'FA000000001', new_factory_name: 'BEKASI QC LAB 2', user_id: 'USR00001' });
    await p.getByText('Success duplicate factory').waitFor();
    await eventually('the factory list', () => path(t) === '/factory');
    await p.getByText('BEKASI QC LAB 2').waitFor();
  });

  test('hub details answering 500 show their notice and the hub stays drawn', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getfactorydetails`, { status: 500 });
    await t.open('/factory/FA000000001', { session: {} });
    await t.page.getByText('Network error: Failed to get factory details').waitFor();
    await t.page.getByRole('heading', { name: 'FACTORY DETAILS' }).waitFor();
  });

  test('a client role reads "Machine Set" for the factory words; "Create Factory" stays', async (t) => {
    await t.open('/factory', { session: { role: 'CLIENT_ADMIN' } });
    const p = t.page;
    await p.getByPlaceholder('Search by Machine Set ID, Name or Company...', { exact: true }).waitFor();
    await p.getByRole('button', { name: 'Add Machine Set' }).click();
    const create = dialog(p, 'Add a New Machine Set');
    await create.getByLabel('Machine Set Name *').waitFor();
    await create.getByRole('button', { name: 'Create Factory', exact: true }).waitFor();
  });
});

describe('factory ingredients', () => {
  test('add a filler excipient with its dispenser, then delete it', async (t) => {
    await t.open('/factory/FA000000001/ingredient', { session: {} });
    const p = t.page;
    await p.getByText('MICROCRYSTALLINE CELLULOSE').waitFor();
    await p.getByRole('button', { name: 'Add Filler Exipients' }).click();
    const add = dialog(p, 'ADD FILLER EXIPIENT');
    // Dispensers A and B are in use; the free B and C are offered.
    await choose(add, p, 'Machine', 'DISPENSER C | MAX 50 KG');
    await choose(add, p, 'Ingredient', 'LACTOSE MONOHYDRATE');
    await t.standin.clearLog();
    await add.getByRole('button', { name: 'Submit' }).click();
    const [req] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/savefactoryingredient` });
    assert.deepEqual(req!.body, {
      factory_id: 'FA000000001', ingredient_name: 'LACTOSE MONOHYDRATE', ingredient_sku: 'RM-LAC-06',
      substantial_type: 'FILLER EXIPIENT', machine_id: 'DSP00004', ingredients_unit: 'KG', action: 'ADD', user_id: 'USR00001',
    });
    await p.getByText('Success add data factory ingredient').waitFor();
    const row = p.getByRole('row', { name: /LACTOSE MONOHYDRATE/ });
    await row.waitFor();
    await row.getByRole('button', { name: 'Delete' }).click();
    await dialog(p, 'You are about to delete this data:').getByRole('button', { name: 'Yes' }).click();
    await p.getByText('Success delete data factory ingredient').waitFor();
    await row.waitFor({ state: 'detached' });
  });

  test('without VIEW_FACTORY_INGREDIENT the page sends the user to /403', async (t) => {
    await t.open('/factory/FA000000001/ingredient', { session: { access: Object.values(Perm).filter((id) => id !== Perm.VIEW_FACTORY_INGREDIENT) } });
    await eventually('forbidden', () => path(t) === '/403');
  });
});
