// The forms of a company's detail page and the bodies their saves send.
import type { Company, SaveCompanyIngredientRequest } from '../../core/services/CompanyService.ts';
import { fieldText } from '../../core/ui/displayText.ts';

export type CompanyForm = Omit<Company, 'company_id'>;

export const toCompanyForm = (c: Company): CompanyForm => ({
  company_name: fieldText(c.company_name),
  company_address: fieldText(c.company_address),
  company_cp_name: fieldText(c.company_cp_name),
  company_cp_phone: fieldText(c.company_cp_phone),
});

export interface IngredientForm {
  /** The SKU the ingredient has now (edit only). */
  old_ingredient_sku: string;
  ingredient_sku: string;
  ingredient_name: string;
  ingredients_unit: string;
  substantial_type: string;
}

export const EMPTY_INGREDIENT: IngredientForm = { old_ingredient_sku: '', ingredient_sku: '', ingredient_name: '', ingredients_unit: '', substantial_type: '' };

export const ingredientComplete = (v: IngredientForm): boolean =>
  [v.ingredient_sku, v.ingredient_name, v.ingredients_unit, v.substantial_type].every((x) => x.trim() !== '');

export function addIngredientBody(companyId: string, v: IngredientForm, userId: string): SaveCompanyIngredientRequest {
  return {
    company_id: companyId,
    ingredient_sku: v.ingredient_sku.trim(),
    ingredient_name: v.ingredient_name.trim(),
    ingredients_unit: v.ingredients_unit,
    substantial_type: v.substantial_type,
    action: 'ADD',
    user_id: userId,
  };
}

/** A change names the ingredient by its old SKU and may give it a new one. */
export function editIngredientBody(companyId: string, v: IngredientForm, userId: string): SaveCompanyIngredientRequest {
  return {
    company_id: companyId,
    new_ingredient_sku: v.ingredient_sku.trim(),
    old_ingredient_sku: v.old_ingredient_sku,
    ingredient_name: v.ingredient_name.trim(),
    substantial_type: v.substantial_type,
    ingredients_unit: v.ingredients_unit,
    action: 'EDIT',
    user_id: userId,
  };
}
