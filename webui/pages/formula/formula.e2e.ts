// The formula screens in Chromium against the stand-in: creation landing on the new formula, the
// list's delete and a failed read, balancing and saving a composition (and a refused save), the
// generator creating variants from its generation, and the formula detail's procedure delete.
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const FACTORY = { factory_id: 'FA000000003', factory_name: 'BEKASI TABLET PLANT', classification_id: 'C00002', classification_name: 'TABLET PRODUCTION' };
const session = (extra: Record<string, string> = {}) => ({ factory: FACTORY, factories: [FACTORY], extra });
const ROOT = '/factory/FA000000003/formula';

const path = (t: E2E) => new URL(t.page.url()).pathname;
const posts = (t: E2E, p: string) => t.standin.log({ service: 'main', method: 'POST', path: p });
const gets = (t: E2E, p: string) => t.standin.log({ service: 'main', method: 'GET', path: p });

async function pick(page: Page, label: string, option: string) {
  await page.getByRole('combobox', { name: label }).click();
  await page.getByRole('option', { name: option, exact: true }).click();
}

const total = (t: E2E, label: string) => t.page.locator(`[data-total="${label}"]`);

describe('formula screens', () => {
  test('create: every value entered, confirmed, then the new formula opens under the id ending the message', async (t) => {
    await t.open(`${ROOT}/add`, { session: session() });
    await t.page.getByText('BEKASI TABLET PLANT').first().waitFor();
    await t.page.getByLabel('Formula Name').pressSequentially('ibu 400');
    await t.page.getByLabel('Expected Result').fill('50000');
    await t.page.getByPlaceholder('PACK NAME').pressSequentially('caplet');
    await t.page.getByLabel('Weight per Unit').fill('450');
    await pick(t.page, 'Weight Unit', 'MG');
    const limits: [string, string][] = [
      ['Relative Standard Deviation', '5'],
      ['Expected Min Hardness', '4'],
      ['Expected Max Hardness', '9'],
      ['Expected Min Thickness', '4.2'],
      ['Expected Max Thickness', '5.1'],
      ['Expected Min Friability', '0'],
      ['Expected Max Friability', '1'],
      ['Expected Min Disintegration Time', '30'],
    ];
    for (const [label, value] of limits) await t.page.getByLabel(label, { exact: true }).fill(value);
    const submit = t.page.getByRole('button', { name: 'Submit' });
    assert.equal(await submit.isDisabled(), true, 'one value still empty');
    await t.page.getByLabel('Expected Max Disintegration Time').fill('0');
    await submit.click();

    const dialog = t.page.getByRole('dialog');
    await dialog.getByText('You have entered a new Formula').waitFor();
    await dialog.getByText('50000 CAPLET').waitFor();
    await dialog.getByRole('button', { name: 'Yes' }).click();
    await t.page.getByText('Success add formula FML00000004').waitFor();
    await eventually('the new formula opens', async () => path(t) === `${ROOT}/FML00000004`);
    assert.equal(await t.page.evaluate(() => localStorage.getItem('FormulaID')), 'FML00000004');
    await t.page.getByText('IBU 400', { exact: true }).waitFor();

    const [add] = await posts(t, `${M}/addformula`);
    assert.deepEqual(add!.body, {
      formula_name: 'IBU 400',
      expected_result: '50000',
      pack_name: 'CAPLET',
      weight: '450',
      unit_name: 'MG',
      weight_rsd: '5',
      min_hardness: '4',
      max_hardness: '9',
      min_thickness: '4.2',
      max_thickness: '5.1',
      min_friability: '0',
      max_friability: '1',
      min_disintegration_time: '30',
      max_disintegration_time: '0',
      factory_id: 'FA000000003',
      classification_id: 'C00002',
      user_id: 'USR00001',
    });
  });

  test('list: only a draft can be deleted; the delete reads page 1 with 10 rows again', async (t) => {
    await t.open(ROOT, { session: session({ FormulaID: 'FML00000001' }) });
    await t.page.getByText('Showing 3 of 3 formulas').waitFor();
    assert.equal(await t.page.evaluate(() => localStorage.getItem('FormulaID')), null, 'the list forgets the formula');
    const finalRow = t.page.getByRole('row', { name: /FML00000001/ });
    assert.equal(await finalRow.getByRole('button', { name: 'Delete Formula' }).isDisabled(), true);
    await t.standin.clearLog();
    await t.page.getByRole('row', { name: /FML00000003/ }).getByRole('button', { name: 'Delete Formula' }).click();
    const dialog = t.page.getByRole('dialog');
    await dialog.getByText('You are about to delete this data:').waitFor();
    await dialog.getByText('BEKASI TABLET PLANT').waitFor();
    await dialog.getByRole('button', { name: 'Yes' }).click();
    await t.page.getByText('Showing 2 of 2 formulas').waitFor();
    const [del] = await posts(t, `${M}/deleteformula`);
    assert.deepEqual(del!.body, { factory_id: 'FA000000003', formula_id: 'FML00000003', user_id: 'USR00001' });
    const [read] = await gets(t, `${M}/getformulas`);
    assert.equal(read!.query, 'factoryid=FA000000003&keyword=&page=1&limit=10');
  });

  test('list: a read that gets no usable answer shows its notice and an empty table', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getformulas`, { status: 500, json: { message: 'boom' } });
    await t.open(ROOT, { session: session() });
    await t.page.getByText('Failed to get data Formula').waitFor();
    await t.page.getByText('Showing 0 of 0 formulas').waitFor();
  });

  test('composition: balancing the filler enables the save, which sends the lines as held', async (t) => {
    await t.open(`${ROOT}/FML00000003/composition`, { session: session({ FormulaID: 'FML00000003' }) });
    await eventually('remaining shown', async () => (await total(t, 'REMAINING WEIGHT').textContent()) === '70 MG');
    const submit = t.page.getByRole('button', { name: 'Submit' });
    assert.equal(await submit.isDisabled(), true, '70 MG remain');

    await t.page.getByRole('row', { name: /ING00002/ }).getByRole('button', { name: 'Edit Weight' }).click();
    const dialog = t.page.getByRole('dialog');
    const weight = dialog.getByLabel('Weight');
    await weight.fill('70.01');
    await dialog.getByText('Value cannot exceed remaining weight').waitFor();
    assert.equal(await dialog.getByRole('button', { name: 'Submit' }).isDisabled(), true);
    await weight.fill('70');
    await dialog.getByRole('button', { name: 'Submit' }).click();
    await eventually('balanced', async () => (await total(t, 'REMAINING WEIGHT').textContent()) === '0 MG');
    assert.equal(await total(t, 'TOTAL INSERT PER BATCH').textContent(), '60000000 MG');

    await submit.click();
    const confirm = t.page.getByRole('dialog');
    await confirm.getByText('You are about to update data formula composition').waitFor();
    await confirm.getByRole('button', { name: 'YES' }).click();
    await t.page.getByText('Success save data formula composition').waitFor();
    const [save] = await posts(t, `${M}/saveformulacomposition`);
    const lines = (save!.body as { data: { ingredient_sku: string; weight: unknown }[] }).data;
    assert.deepEqual(Object.keys(save!.body as object), ['data']);
    assert.deepEqual(lines.map((l) => [l.ingredient_sku, l.weight]), [['ING00001', 500], ['ING00002', '70'], ['ING00003', 20], ['ING00004', 10]]);
  });

  test('composition: a save refused with code 1 keeps the confirmation and shows the answer\'s text', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/saveformulacomposition`, { json: { data: 'Composition is locked by QA review', count: 0, error: { code: 1, message: 'locked' } } });
    await t.open(`${ROOT}/FML00000003/composition`, { session: session({ FormulaID: 'FML00000003' }) });
    await eventually('remaining shown', async () => (await total(t, 'REMAINING WEIGHT').textContent()) === '70 MG');
    await t.page.getByRole('row', { name: /ING00002/ }).getByRole('button', { name: 'Edit Weight' }).click();
    await t.page.getByRole('dialog').getByLabel('Weight').fill('70');
    await t.page.getByRole('dialog').getByRole('button', { name: 'Submit' }).click();
    await eventually('balanced', async () => (await total(t, 'REMAINING WEIGHT').textContent()) === '0 MG');
    await t.page.getByRole('button', { name: 'Submit' }).click();
    const confirm = t.page.getByRole('dialog');
    await confirm.getByRole('button', { name: 'YES' }).click();
    await t.page.getByText('Composition is locked by QA review').waitFor();
    await confirm.getByText('You are about to update data formula composition').waitFor();
    assert.equal(await confirm.getByRole('button', { name: 'YES' }).isEnabled(), true, 'the question stays for another try');
  });

  test('generator: a generation of the chosen formula is created with its generate_id; a percentage edit makes it obsolete', async (t) => {
    await t.open(`${ROOT}/generate`, { session: session() });
    const create = t.page.getByRole('button', { name: 'Create Formulas' });
    await pick(t.page, 'Formula', 'FML00000001 - PCT 500 TRIAL 1');
    await t.page.getByRole('row', { name: /ING00003 - POVIDONE K30/ }).waitFor();
    assert.equal(await t.page.getByRole('row', { name: /ING00001 - PARACETAMOL/ }).first().getByRole('button', { name: 'Edit Additional Percentage' }).isDisabled(), true);
    assert.equal(await create.isDisabled(), true, 'nothing generated yet');

    await t.page.getByRole('button', { name: 'Generate', exact: true }).click();
    await t.page.getByRole('columnheader', { name: 'Formula 3' }).waitFor();
    const [gen] = await gets(t, `${M}/getautogenerateformula`);
    assert.equal(gen!.query, 'factory_id=FA000000003&formula_id=FML00000001&user_id=USR00001');
    // The active ingredient's second variant comes as text with the base's digits: marked.
    const activeRow = t.page.locator('tr', { hasText: 'ING00001 - PARACETAMOL' }).last();
    const weights = await activeRow.locator('td').evaluateAll((cells) => cells.map((c) => [c.textContent, getComputedStyle(c.querySelector('span') ?? c).fontWeight]));
    assert.deepEqual(weights.slice(2), [['500 MG', '400'], ['500 MG', '400'], ['500 MG', '700'], ['500 MG', '400']]);

    await create.click();
    const dialog = t.page.getByRole('dialog');
    await dialog.getByText('CREATE 3 FORMULAS').waitFor();
    await dialog.getByText('FML00000001', { exact: true }).waitFor();
    await dialog.getByRole('button', { name: 'YES' }).click();
    await t.page.getByText('Success create 3 formulas from auto generate').waitFor();
    await eventually('the formula list opens', async () => path(t) === ROOT);
    const [made] = await posts(t, `${M}/createformulasfromautogenerate`);
    assert.deepEqual(made!.body, { factory_id: 'FA000000003', formula_id: 'FML00000001', generate_id: 'GEN00001', user_id: 'USR00001' });

    await t.page.goBack();
    await pick(t.page, 'Formula', 'FML00000001 - PCT 500 TRIAL 1');
    await t.page.getByRole('button', { name: 'Generate', exact: true }).click();
    await t.page.getByRole('columnheader', { name: 'Formula 3' }).waitFor();
    await eventually('creation offered', async () => await create.isEnabled());
    await t.page.getByRole('row', { name: /ING00003 - POVIDONE K30/ }).first().getByRole('button', { name: 'Edit Additional Percentage' }).click();
    const edit = t.page.getByRole('dialog');
    await edit.getByLabel('± Additional Percentage').fill('-2.5');
    await edit.getByRole('button', { name: 'Submit' }).click();
    await t.page.getByRole('dialog').getByText('Additional Percentage:').waitFor();
    await t.page.getByRole('dialog').getByRole('button', { name: 'YES' }).click();
    await t.page.getByText('Success edit formula composition').waitFor();
    await eventually('the generation is emptied', async () => (await t.page.getByRole('columnheader', { name: 'Formula 3' }).count()) === 0);
    assert.equal(await create.isDisabled(), true);
    const [pct] = await posts(t, `${M}/editformulacomposition`);
    assert.deepEqual(pct!.body, {
      factory_id: 'FA000000003', formula_id: 'FML00000001', ingredient_sku: 'ING00003', ingredients_name: 'POVIDONE K30', weight: 20, unit_name: 'MG',
      substantial_type: 'EXIPIENT', additional_pct: '-2.5', action: 'EDIT GENERATE', updated_by: 'USR00001',
    });
  });

  test('detail: reads the formula, 5 compositions and 5 procedures, no TRIAL for a final formula; a refused procedure delete keeps the question and reads page 1 again', async (t) => {
    await t.open(`${ROOT}/FML00000001`, { session: session({ FormulaID: 'FML00000001', ProcedureID: 'PRC0000002', IngredientID: 'ING00001' }) });
    await t.page.getByText('STATUS: FINAL').waitFor();
    await t.page.getByRole('row', { name: /PRC0000004/ }).waitFor();
    assert.equal(await t.page.getByRole('button', { name: 'TRIAL', exact: true }).count(), 0);
    const reads = (await t.standin.log({ service: 'main', method: 'GET' })).filter((e) => /getformula(byid|compositions|procedures)$/.test(e.path));
    assert.deepEqual(reads.map((e) => e.url).sort(), [
      `${M}/getformulabyid?factoryid=FA000000003&formulaid=FML00000001`,
      `${M}/getformulacompositions?factoryid=FA000000003&formulaid=FML00000001&page=1&limit=5`,
      `${M}/getformulaprocedures?factoryid=FA000000003&formulaid=FML00000001&procedureid=&step=&page=1&limit=5`,
    ]);
    assert.deepEqual(await t.page.evaluate(() => [localStorage.getItem('ProcedureID'), localStorage.getItem('IngredientID')]), [null, null]);

    await t.standin.clearLog();
    await t.page.getByRole('row', { name: /PRC0000001/ }).getByRole('button', { name: 'Delete Procedure' }).click();
    const dialog = t.page.getByRole('dialog');
    await dialog.getByText('FML00000001 - PRC0000001').waitFor();
    await dialog.getByRole('button', { name: 'Yes' }).click();
    await t.page.getByText('Procedure is the previous procedure of another procedure').waitFor();
    const [reread] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getformulaprocedures` });
    assert.equal(reread!.query, 'factoryid=FA000000003&formulaid=FML00000001&procedureid=&step=&page=1&limit=5');
    await dialog.getByText('Are you sure to delete this data?').waitFor();
  });
});
