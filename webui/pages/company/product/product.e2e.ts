// The product screens in Chromium against the stand-in: a product of eight ingredients saved
// whole, the picker that appends, "Cancel" that brings a removed ingredient back, the last
// ingredient removed and saved, creation with its rules, and an ingredient read that fails.
import assert from 'node:assert/strict';
import { describe, eventually, test, watchNotices, type E2E } from '../../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const path = (t: E2E) => new URL(t.page.url()).pathname;
const ingredientRows = (t: E2E) => t.page.getByRole('table').last().getByRole('row');

async function openProduct(t: E2E, id: string): Promise<void> {
  await t.open('/company/CMP00001/product', { session: {} });
  await t.page.getByRole('row', { name: new RegExp(id) }).getByRole('button', { name: 'View Details' }).click();
  await eventually('detail route', async () => path(t) === `/company/CMP00001/product/${id}`);
  await t.page.getByText(`Manage product information and ingredients for ${id}`).waitFor();
}

describe('product screens', () => {
  test('eight ingredients are read whole and saved whole; the picker appends only what is not listed', async (t) => {
    await openProduct(t, 'PRD00002');
    await eventually('eight ingredients', async () => (await ingredientRows(t).count()) === 9);
    const [read] = await t.standin.log({ service: 'main', path: `${M}/getproductingredientbyid` });
    assert.equal(read!.query, 'product_id=PRD00002&company_id=CMP00001&keyword=&page=1&limit=0');

    await t.page.getByRole('button', { name: 'Edit Product' }).click();
    assert.equal(await t.page.getByRole('button', { name: 'Save Changes' }).isDisabled(), true, 'nothing changed');
    await t.page.getByRole('button', { name: 'Add Ingredients' }).click();
    const picker = t.page.getByRole('dialog');
    await picker.getByText('Select ingredients to add to AMOXICILLIN 250 MG').waitFor();
    await picker.getByLabel('Select RM-PCT-01').check();
    await picker.getByLabel('Select RM-MCC-02').check();
    await picker.getByRole('button', { name: 'Add Selected (2)' }).click();
    await eventually('one appended', async () => (await ingredientRows(t).count()) === 10);
    await ingredientRows(t).last().getByText('RM-PCT-01').waitFor();

    const name = t.page.getByLabel('Product Name');
    await name.press('End');
    await name.pressSequentially(' caps');
    await t.page.getByRole('button', { name: 'Save Changes' }).click();
    const update = t.page.getByRole('dialog');
    await update.getByText('You are about to update product:').waitFor();
    await update.getByText('AMOXICILLIN 250 MG CAPS').waitFor();
    // The read after the save replaces its notice at once.
    const saved = await watchNotices(t.page);
    await update.getByRole('button', { name: 'Update' }).click();
    await saved('Success edit product PRD00002');
    await t.page.getByText('View Mode').waitFor();
    const [save] = await t.standin.log({ service: 'main', method: 'POST', path: `${M}/saveproduct` });
    const body = save!.body as { product_name: string; product_ingredient: { ingredient_sku: string }[] };
    assert.equal(body.product_name, 'AMOXICILLIN 250 MG CAPS');
    assert.deepEqual(body.product_ingredient.map((r) => r.ingredient_sku), [
      'RM-AMX-04', 'RM-MCC-02', 'RM-MGS-03', 'RM-LAC-06', 'RM-PVP-07', 'RM-SSG-08', 'RM-TAL-09', 'RM-CSD-12', 'RM-PCT-01',
    ]);
    await eventually('nine read back', async () => (await ingredientRows(t).count()) === 10);
  });

  test('"Cancel" brings a removed ingredient back; removing the last one can be saved', async (t) => {
    await openProduct(t, 'PRD00001');
    await eventually('two ingredients', async () => (await ingredientRows(t).count()) === 3);
    await t.page.getByRole('button', { name: 'Edit Product' }).click();
    await ingredientRows(t).filter({ hasText: 'RM-PCT-01' }).getByRole('button', { name: 'Remove Ingredient' }).click();
    await eventually('one left', async () => (await ingredientRows(t).count()) === 2);
    await t.page.getByRole('button', { name: 'Cancel' }).click();
    await t.page.getByText('View Mode').waitFor();
    await eventually('both back', async () => (await ingredientRows(t).count()) === 3);

    await t.page.getByRole('button', { name: 'Edit Product' }).click();
    for (const sku of ['RM-PCT-01', 'RM-MCC-02']) {
      await ingredientRows(t).filter({ hasText: sku }).getByRole('button', { name: 'Remove Ingredient' }).click();
    }
    await t.page.getByText('No ingredients added').waitFor();
    await t.page.getByRole('button', { name: 'Save Changes' }).click();
    const saved = await watchNotices(t.page);
    await t.page.getByRole('dialog').getByRole('button', { name: 'Update' }).click();
    await saved('Success edit product PRD00001');
    const [save] = await t.standin.log({ service: 'main', method: 'POST', path: `${M}/saveproduct` });
    assert.deepEqual((save!.body as { product_ingredient: unknown[] }).product_ingredient, []);
  });

  test('creation: a one-letter SKU keeps "Add Product" disabled; the product is registered upper-cased', async (t) => {
    await t.open('/company/CMP00001/product/add', { session: {} });
    const sku = t.page.getByLabel('Product SKU *');
    await sku.pressSequentially('p');
    await t.page.getByLabel('Product Name *').click();
    await t.page.getByText('SKU must be at least 2 characters').waitFor();
    await t.page.getByText('Please fill in all required fields correctly').waitFor();
    assert.equal(await t.page.getByRole('button', { name: 'Add Product' }).isDisabled(), true);

    await sku.press('End');
    await sku.pressSequentially('rd-009');
    await t.page.getByLabel('Product Name *').pressSequentially('ibuprofen 400 mg');
    await t.page.getByText('All fields are correctly filled').waitFor();
    await t.page.getByRole('button', { name: 'Add Product' }).click();
    const confirm = t.page.getByRole('dialog');
    await confirm.getByText('Please review the product details before proceeding:').waitFor();
    await confirm.getByRole('button', { name: 'Confirm Registration' }).click();
    await t.page.getByText('Success add product PRD00004').waitFor();
    await eventually('back on the list', async () => path(t) === '/company/CMP00001/product');
    const [add] = await t.standin.log({ service: 'main', method: 'POST', path: `${M}/saveproduct` });
    assert.deepEqual(add!.body, { company_id: 'CMP00001', product_name: 'IBUPROFEN 400 MG', product_sku: 'PRD-009', user_id: 'USR00001' });
  });

  test('an ingredient read answered with a wrong envelope shows its notice and an empty list', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getproductingredientbyid`, { json: { rows: [], total: 0 } });
    await openProduct(t, 'PRD00002');
    await t.page.getByText('Server error: Failed to get data product ingredient').waitFor();
    await t.page.getByText('No ingredients added').waitFor();
  });
});
