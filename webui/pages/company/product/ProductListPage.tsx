// A company's products: search, paged table, the way to a product and to a new one, delete.
import { useEffect } from 'react';
import { useNavigate, useParams } from 'react-router-dom';
import { Stack } from '@mui/material';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { Perm } from '../../../core/access/permissions.ts';
import { BackButton } from '../../../core/form/index.ts';
import { actionsCol, col, DeleteRowButton, ListPage, readNotices, RowAction, useDeleteConfirm, useListController, ValueChip, type ListPageTexts, type WriteNotices } from '../../../core/list/index.ts';
import { ProductService, type Product } from '../../../core/services/ProductService.ts';
import { HandOverKey, SessionKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../../core/ui/breadcrumbs.tsx';
import { displayText, fieldText } from '../../../core/ui/displayText.ts';
import { PageHeader } from '../../../core/ui/PageHeader.tsx';
import { PageSizes } from '../../../core/ui/paging.ts';
import { productDeleteTexts, productPath } from '../productDelete.ts';

const TEXTS: ListPageTexts = {
  title: 'PRODUCT',
  description: 'Manage and monitor all products in your inventory',
  searchPlaceholder: 'Search by Product ID or Product Name...',
  plural: 'products',
  spinnerTitle: 'Loading Products',
  spinnerMessage: 'Please wait while we fetch the product data...',
  empty: { title: 'No Products Found', noneLine: 'No products available in the system' },
};

const READ = readNotices('product');
const DELETE: WriteNotices = {
  success: 'Success to delete product',
  serverError: 'Server error: Failed to delete product',
  networkError: 'Network error: Failed to delete product',
  failureFrom: 'data',
};

export default function ProductListPage() {
  const navigate = useNavigate();
  const params = useParams();
  const companyId = sessionStore.getItem(SessionKey.companyId) ?? params.companyID ?? '';
  const crumbs = useBreadcrumbs(2);
  useEffect(() => sessionStore.removeItem(HandOverKey.productId), []);
  const list = useListController<Product>({
    load: (q) => ProductService.getProduct<Product>(companyId, q.keyword, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.fives,
    initialLimit: 10,
  });
  const del = useDeleteConfirm<Product>({
    list,
    call: (row) => ProductService.deleteProduct({ company_id: companyId, product_id: fieldText(row.product_id) }),
    notices: DELETE,
    texts: productDeleteTexts,
  });
  const open = (row: Product) => {
    const id = fieldText(row.product_id);
    sessionStore.setItem(HandOverKey.productId, id);
    void navigate(productPath(companyId, id));
  };

  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_COMPANYPRODUCT}
      texts={TEXTS}
      header={
        <>
          <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
            <BackButton label="Back to Company Details" to={`/company/${encodeURIComponent(companyId)}`} />
            {crumbs.trail}
          </Stack>
          <PageHeader title={TEXTS.title} description={TEXTS.description} />
          {crumbs.backdrop}
        </>
      }
      rowKey={(row) => displayText(row.product_id)}
      add={{ label: 'Add New Product', firstLabel: 'Add First Product', access: Perm.SETTING_COMPANYPRODUCT, onAdd: () => void navigate(`${productPath(companyId)}/add`) }}
      confirms={[del.confirm]}
      columns={[
        col<Product>('product_id', 'Product ID', (id) => <ValueChip value={id} />),
        col<Product>('product_sku', 'Product SKU'),
        col<Product>('product_name', 'Product Name'),
        actionsCol<Product>(
          (row) => (
            <>
              <RowAction label="View Details" icon={<VisibilityIcon />} onClick={() => open(row)} />
              <DeleteRowButton del={del} row={row} label="Delete Product" access={Perm.SETTING_COMPANYPRODUCT} />
            </>
          ),
          { access: Perm.VIEW_COMPANYPRODUCT },
        ),
      ]}
    />
  );
}
