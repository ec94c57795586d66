// A product's form: its rules, and when its detail may be saved.
import { minLength, required, type FormRuleSet } from '../../../core/form/index.ts';
import type { ProductIngredient } from '../../../core/services/ProductService.ts';
import { formChanged } from '../../../core/detail/index.ts';

export interface ProductForm {
  product_sku: string;
  product_name: string;
}

export const EMPTY_PRODUCT: ProductForm = { product_sku: '', product_name: '' };

export const PRODUCT_RULES: FormRuleSet<ProductForm> = {
  product_sku: [required('Product SKU is required'), minLength(2, 'SKU must be at least 2 characters')],
  product_name: [required('Product name is required'), minLength(3, 'Product name must be at least 3 characters')],
};

/** The detail's values: the card's fields and the ingredient list as it stands on the page. */
export interface ProductState extends ProductForm {
  ingredients: readonly ProductIngredient[];
}

/**
 * "Save Changes": something differs from what was read (the SKU, the name or the ingredient
 * list, so removing the last ingredient can be saved), and the fields keep their rules.
 */
export function productSavable(now: ProductState, loaded: ProductState | null): boolean {
  if (!loaded) return false;
  const valid = now.product_sku.trim().length >= 2 && now.product_name.trim().length >= 3;
  const skus = (rows: readonly ProductIngredient[]) => rows.map((r) => String(r.ingredient_sku ?? ''));
  return valid && formChanged({ ...now, ingredients: skus(now.ingredients) }, { ...loaded, ingredients: skus(loaded.ingredients) });
}

/** The checked ingredients that are not listed yet, after the list, in the order they were ticked. */
export function appendIngredients(listed: readonly ProductIngredient[], checked: readonly ProductIngredient[]): ProductIngredient[] {
  const have = new Set(listed.map((r) => String(r.ingredient_sku)));
  const added = checked.filter((r) => !have.has(String(r.ingredient_sku)));
  return [...listed, ...added];
}
