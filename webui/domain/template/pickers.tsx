// The pick-list dialogs of the template form: products, active substances and solvents.
import type { PickListDialogProps } from '../../core/form/PickListDialog.tsx';
import { col } from '../../core/list/columns.tsx';
import type { ReadNotices } from '../../core/notices/texts.ts';
import { ProductService } from '../../core/services/ProductService.ts';
import { SolventService } from '../../core/services/SolventService.ts';
import { displayText } from '../../core/ui/displayText.ts';

export type PickerDeclaration<Row> = Omit<PickListDialogProps<Row>, 'open' | 'onCancel' | 'choose' | 'check'>;

export interface ProductRow {
  product_id: string;
  product_name: string;
}

export interface SubstanceRow {
  ingredient_sku: string;
  ingredient_name: string;
  substantial_type: string;
}

export interface SolventRow {
  solvent_id: string;
  solvent_name: string;
  solvent_classification_id: string;
  solvent_classification_name: string;
}

const PRODUCT_NOTICES: ReadNotices = {
  success: 'Success get data product name',
  serverError: 'Server error: Failed to get data product name',
  networkError: 'Network error: Failed to get data product name',
  notFound: 'Product not found',
};

const SUBSTANCE_NOTICES: ReadNotices = {
  success: 'Success get data active substance',
  serverError: 'Server error: Failed to gert data active substance',
  networkError: 'Network error: Failed to get data active substance',
  notFoundCase: false,
};

const SOLVENT_NOTICES: ReadNotices = {
  success: 'Success get data solvent',
  serverError: 'Server error: Failed to get data solvent',
  networkError: 'Network error: Failed to get data solvent',
  notFound: 'Solvent not found',
};

export function productPicker(companyId: string): PickerDeclaration<ProductRow> {
  return {
    title: 'Choose Product',
    subtitle: 'Select a product from the list below',
    searchLabel: 'Search Product',
    searchPlaceholder: 'Search by Product ID / Name...',
    load: ({ keyword, page, limit }) => ProductService.getProduct<ProductRow>(companyId, keyword, { page, limit }),
    notices: PRODUCT_NOTICES,
    columns: [col<ProductRow>('product_id', 'Product', (_, r) => `${displayText(r.product_id)} - ${displayText(r.product_name)}`)],
    rowKey: (r) => displayText(r.product_id),
    empty: { title: 'No products found' },
  };
}

const ACTIVE_INGREDIENT = 'ACTIVE INGREDIENT';

export function substancePicker(productId: string, companyId: string): PickerDeclaration<SubstanceRow> {
  return {
    title: 'Choose Active Substance',
    subtitle: 'Select the active substance for the chosen product',
    searchPlaceholder: 'Search by SKU / Name',
    load: ({ keyword, page, limit }) => ProductService.getProductIngredientByID<SubstanceRow>(productId, companyId, keyword, { page, limit }),
    notices: SUBSTANCE_NOTICES,
    // Only active ingredients are listed; the pager still counts the service's total.
    shownRows: (rows) => rows.filter((r) => r?.substantial_type === ACTIVE_INGREDIENT),
    columns: [col<SubstanceRow>('ingredient_sku', 'Ingredient SKU'), col<SubstanceRow>('ingredient_name', 'Ingredient Name')],
    rowKey: (r) => displayText(r.ingredient_sku),
    empty: { title: 'No active substances found' },
  };
}

export function solventPicker(): PickerDeclaration<SolventRow> {
  return {
    title: 'Choose Solvent',
    subtitle: 'Select a solvent for the current setting',
    searchLabel: 'Search Solvent',
    searchPlaceholder: 'Search by Solvent ID or Name...',
    load: ({ keyword, page, limit }) => SolventService.getSolvent<SolventRow>(keyword, { page, limit }),
    notices: SOLVENT_NOTICES,
    columns: [
      col<SolventRow>('solvent_id', 'Solvent', (_, r) => `${displayText(r.solvent_id)} - ${displayText(r.solvent_name)}`),
      col<SolventRow>('solvent_classification_id', 'Classification', (_, r) => `${displayText(r.solvent_classification_id)} -` + ` ${displayText(r.solvent_classification_name)}`),
    ],
    rowKey: (r) => displayText(r.solvent_id),
    empty: { title: 'No solvents found' },
  };
}
