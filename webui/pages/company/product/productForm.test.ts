import { describe, expect, it } from 'vitest';
import { fieldError } from '../../../core/form/index.ts';
import type { ProductIngredient } from '../../../core/services/ProductService.ts';
import { appendIngredients, PRODUCT_RULES, productSavable, type ProductState } from './productForm.ts';

const ing = (sku: string): ProductIngredient => ({ ingredient_sku: sku, ingredient_name: `NAME ${sku}` });
const loaded: ProductState = { product_sku: 'SKU-PCT-500', product_name: 'PARACETAMOL 500 MG', ingredients: [ing('RM-PCT-01')] };

describe('"Save Changes" of a product', () => {
  it.each<[string, Partial<ProductState>, boolean]>([
    ['nothing changed', {}, false],
    ['the name changed', { product_name: 'PARACETAMOL 650 MG' }, true],
    ['the last ingredient removed', { ingredients: [] }, true],
    ['an ingredient added', { ingredients: [ing('RM-PCT-01'), ing('RM-MCC-02')] }, true],
    ['the same ingredients as new rows', { ingredients: [{ ...ing('RM-PCT-01'), ingredients_unit: 'KG' }] }, false],
    ['a one-letter SKU', { product_sku: 'S' }, false],
  ])('%s: %s', (_, over, enabled) => {
    expect(productSavable({ ...loaded, ...over }, loaded)).toBe(enabled);
  });

  it('is off until the product was read', () => {
    expect(productSavable({ ...loaded, product_name: 'OTHER' }, null)).toBe(false);
  });
});

describe('the product rules', () => {
  it.each<[keyof ProductState & ('product_sku' | 'product_name'), string, string | undefined]>([
    ['product_sku', '', 'Product SKU is required'],
    ['product_sku', 'P', 'SKU must be at least 2 characters'],
    ['product_sku', 'PR', undefined],
    ['product_name', '  ', 'Product name is required'],
    ['product_name', 'AB', 'Product name must be at least 3 characters'],
    ['product_name', 'ABC', undefined],
  ])('%s %j', (key, value, message) => {
    expect(fieldError(PRODUCT_RULES, key, { product_sku: 'PR', product_name: 'ABC', [key]: value })).toBe(message);
  });
});

describe('ingredients picked for a product', () => {
  it('are appended after the list in the order ticked, those already listed left out', () => {
    const listed = [ing('A'), ing('B')];
    expect(appendIngredients(listed, [ing('C'), ing('A'), ing('D')]).map((r) => r.ingredient_sku)).toEqual(['A', 'B', 'C', 'D']);
  });
});
