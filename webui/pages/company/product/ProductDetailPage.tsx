// One product: its SKU and name and the ingredients it is made of (the whole list, changed on the
// page and saved with the product after a confirmation).
import { useState } from 'react';
import { useParams } from 'react-router-dom';
import { Box, Button, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import DeleteIcon from '@mui/icons-material/Delete';
import { Perm } from '../../../core/access/permissions.ts';
import { useDetailCard } from '../../../core/detail/index.ts';
import { DetailPage, TextInput, useChoices, useDetailForm } from '../../../core/form/index.ts';
import { actionsCol, col, readNotices, RowAction, TickPickerDialog, useListController, useTicks, type WriteNotices } from '../../../core/list/index.ts';
import { CompanyService, type CompanyIngredient } from '../../../core/services/CompanyService.ts';
import { ProductService, type Product, type ProductIngredient } from '../../../core/services/ProductService.ts';
import { HandOverKey, SessionKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { fieldText } from '../../../core/ui/displayText.ts';
import { ModalSpinner } from '../../../core/ui/ModalSpinner.tsx';
import { PageSizes } from '../../../core/ui/paging.ts';
import { StaticTable } from '../../../core/ui/StaticTable.tsx';
import { productPath } from '../productDelete.ts';
import { appendIngredients, productSavable, type ProductForm } from './productForm.ts';

const LOAD = {
  success: 'Success get data product details',
  serverError: 'Server error: Failed to get product details',
  networkError: 'Network error: Failed to get data product details',
};
const INGREDIENTS = readNotices('product ingredient');
const PICKER = readNotices('company ingredients', { success: undefined, notFound: 'Company ingredient not found' });
const SAVE: WriteNotices = {
  success: 'Success edit data product',
  serverError: 'Server error: Failed to edit data product',
  networkError: 'Network error: Failed to edit data product',
  failureFrom: 'data',
};
const SPINNER = 'Loading Product Details...';

const toForm = (p: Product): ProductForm => ({ product_sku: fieldText(p.product_sku), product_name: fieldText(p.product_name) });
const skuOf = (row: { ingredient_sku?: unknown }) => fieldText(row.ingredient_sku);

export default function ProductDetailPage() {
  const params = useParams();
  const companyId = sessionStore.getItem(SessionKey.companyId) ?? params.companyID ?? '';
  const productId = sessionStore.getItem(HandOverKey.productId) ?? params.productID ?? '';
  const userId = sessionStore.getItem(SessionKey.userId) ?? '';

  // The list as read, and as changed on the page (null: unchanged). It is read after the product
  // (on start, after "Cancel" and after a save), so its notice is the last one shown.
  const ingredients = useChoices<ProductIngredient>({
    load: () => ProductService.getProductIngredientByID<ProductIngredient>(productId, companyId, '', { page: 0, limit: 0 }),
    notices: INGREDIENTS,
    autoLoad: false,
  });
  const [edited, setEdited] = useState<ProductIngredient[] | null>(null);
  const shown = edited ?? ingredients.options;
  const [loaded, setLoaded] = useState<ProductForm | null>(null);

  const detail = useDetailCard<Product, ProductForm>({
    load: () => ProductService.getProductByID(productId, companyId),
    toForm,
    notices: LOAD,
    onLoaded: (p) => {
      setLoaded(toForm(p));
      setEdited(null);
      ingredients.reload();
    },
    save: (f) =>
      ProductService.saveProduct({
        company_id: companyId,
        product_id: productId,
        product_sku: f.product_sku.trim(),
        product_name: f.product_name.trim(),
        product_ingredient: shown.map((row) => ({ ...row })),
        user_id: userId,
      }),
    saveNotices: SAVE,
    requireChange: false,
    canSave: (f) => productSavable({ ...f, ingredients: shown }, loaded && { ...loaded, ingredients: ingredients.options }),
    confirmSave: (f) => ({
      title: 'Update Product',
      intro: 'You are about to update product:',
      content: (
        <Box>
          <Typography sx={{ fontWeight: 'bold', mb: 1 }}>{productId}</Typography>
          <Typography>
            <b>New Product Name:</b> {f.product_name}
          </Typography>
          <Typography sx={{ mt: 2 }}>This will save all changes made to the product&apos;s information and ingredients.</Typography>
        </Box>
      ),
      actionLabel: 'Update',
    }),
  });
  const fields = useDetailForm(detail);

  const picker = useListController<CompanyIngredient>({
    load: (q) => CompanyService.getCompanyIngredients(q.keyword, companyId, { page: q.page, limit: q.limit }),
    notices: PICKER,
    pageSizes: PageSizes.fives,
    autoLoad: false,
  });
  const ticks = useTicks<CompanyIngredient>(skuOf);
  const [picking, setPicking] = useState(false);
  const closePicker = () => {
    ticks.clear();
    setPicking(false);
  };

  return (
    <DetailPage
      guard={Perm.VIEW_COMPANYPRODUCT}
      detail={detail}
      backTo={productPath(companyId)}
      editAccess={Perm.SETTING_COMPANYPRODUCT}
      texts={{
        back: 'Back to Products',
        title: 'Product Details',
        description: `Manage product information and ingredients for ${productId}`,
        card: 'Product Information',
        edit: 'Edit Product',
        spinnerTitle: SPINNER,
      }}
      moreCards={[
        {
          title: 'Product Ingredients',
          action: detail.editing && (
            <Button
              variant="contained"
              startIcon={<AddIcon />}
              onClick={() => {
                picker.reloadFirstPage();
                setPicking(true);
              }}
            >
              Add Ingredients
            </Button>
          ),
          content: (
            <StaticTable<ProductIngredient>
              rows={shown}
              rowKey={skuOf}
              empty={{ title: 'No ingredients added' }}
              columns={[
                col<ProductIngredient>('ingredient_sku', 'Ingredient SKU'),
                col<ProductIngredient>('ingredient_name', 'Ingredient Name'),
                ...(detail.editing
                  ? [
                      actionsCol<ProductIngredient>((row) => (
                        <RowAction label="Remove Ingredient" icon={<DeleteIcon />} color="error" onClick={() => setEdited(shown.filter((r) => skuOf(r) !== skuOf(row)))} />
                      )),
                    ]
                  : []),
              ]}
            />
          ),
        },
      ]}
      below={<ModalSpinner open={ingredients.loading && !detail.loading} title={SPINNER} />}
    >
      <TextInput field={fields.field('product_sku')} label="Product SKU" upperCase />
      <TextInput field={fields.field('product_name')} label="Product Name" upperCase />
      <TickPickerDialog<CompanyIngredient>
        open={picking}
        list={picker}
        ticks={ticks}
        rowKey={skuOf}
        columns={[col<CompanyIngredient>('ingredient_sku', 'Ingredient SKU'), col<CompanyIngredient>('ingredient_name', 'Ingredient Name')]}
        texts={{
          title: 'Add Ingredients',
          subtitle: `Select ingredients to add to ${detail.form?.product_name ?? ''}`,
          searchPlaceholder: 'Search by Ingredient Name or SKU',
          empty: { title: 'No ingredients found' },
          confirm: (n) => `Add Selected (${n})`,
        }}
        onConfirm={(rows) => {
          setEdited(appendIngredients(shown, rows));
          closePicker();
        }}
        onCancel={closePicker}
      />
    </DetailPage>
  );
}
