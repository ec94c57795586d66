// A new product of the company: SKU and name, both upper-cased as typed, checked as they are typed.
import { useParams } from 'react-router-dom';
import { Typography } from '@mui/material';
import { Perm } from '../../../core/access/permissions.ts';
import { CreatePage, TextInput, useForm } from '../../../core/form/index.ts';
import type { WriteNotices } from '../../../core/notices/index.ts';
import { ProductService } from '../../../core/services/ProductService.ts';
import { SessionKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { productPath } from '../productDelete.ts';
import { EMPTY_PRODUCT, PRODUCT_RULES } from './productForm.ts';

const CREATE: WriteNotices = {
  success: 'Success to add product',
  serverError: 'Server error: Failed to add product',
  networkError: 'Network error: Failed to add product',
  failureFrom: 'data',
};

export default function ProductAddPage() {
  const params = useParams();
  const companyId = sessionStore.getItem(SessionKey.companyId) ?? params.companyID ?? '';
  const form = useForm(EMPTY_PRODUCT, PRODUCT_RULES);
  const valid = form.rules.valid;
  return (
    <CreatePage
      guard={Perm.SETTING_COMPANYPRODUCT}
      form={form}
      backTo={productPath(companyId)}
      texts={{
        back: 'Back to Products',
        title: 'Add New Product',
        description: 'Register a new product with SKU and product name',
        card: 'Product Information',
        create: 'Add Product',
        spinnerTitle: 'Adding Product',
        spinnerMessage: 'Please wait while we register the new product...',
      }}
      canCreate={() => valid}
      confirm={(v) => ({
        title: 'Confirm Product Registration',
        intro: 'Please review the product details before proceeding:',
        values: [
          { label: 'Product SKU:', value: v.product_sku },
          { label: 'Product Name:', value: v.product_name },
          { label: 'Company ID:', value: companyId },
        ],
        question: 'Are you sure you want to register this product?',
        actionLabel: 'Confirm Registration',
      })}
      save={(v) =>
        ProductService.saveProduct({ company_id: companyId, product_name: v.product_name.trim(), product_sku: v.product_sku.trim(), user_id: sessionStore.getItem(SessionKey.userId) ?? '' })
      }
      notices={CREATE}
    >
      <TextInput field={form.field('product_sku')} label="Product SKU *" placeholder="e.g., PROD-001" upperCase />
      <TextInput field={form.field('product_name')} label="Product Name *" placeholder="e.g., PREMIUM WIDGET" upperCase />
      <Typography variant="body2" color={valid ? 'success.main' : 'text.secondary'}>
        {valid ? 'All fields are correctly filled' : 'Please fill in all required fields correctly'}
      </Typography>
    </CreatePage>
  );
}
