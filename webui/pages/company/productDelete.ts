// The delete confirmation of a product, as the company's products tab and its product list ask it.
import type { DeleteTexts } from '../../core/list/index.ts';
import type { Product } from '../../core/services/ProductService.ts';
import { displayText } from '../../core/ui/displayText.ts';

export function productDeleteTexts(row: Product): DeleteTexts {
  return {
    kind: 'product',
    actionLabel: 'Delete Product',
    values: [
      { label: 'Product ID: ', value: displayText(row.product_id) },
      { label: 'Product SKU: ', value: displayText(row.product_sku) },
      { label: 'Product Name: ', value: displayText(row.product_name) },
    ],
  };
}

export function productPath(companyId: string, productId = ''): string {
  return `/company/${encodeURIComponent(companyId)}/product${productId ? `/${encodeURIComponent(productId)}` : ''}`;
}
