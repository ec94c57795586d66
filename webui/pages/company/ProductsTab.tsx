// A company's products: the first pages, the ways to all of them and to a new one, delete.
import { useNavigate } from 'react-router-dom';
import { Box, Button } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import ListIcon from '@mui/icons-material/List';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { actionsCol, col, DeleteRowButton, ListTable, readNotices, RowAction, useDeleteConfirm, useListController, ValueChip, writeNotices } from '../../core/list/index.ts';
import { ProductService, type Product } from '../../core/services/ProductService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ConfirmDialog } from '../../core/ui/confirm.tsx';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { useBusyReport } from '../../core/ui/useBusyReport.ts';
import { productDeleteTexts, productPath } from './productDelete.ts';
import { TabHeader } from './TabHeader.tsx';

const READ = readNotices('product', { notFound: 'Product not found', notFoundAsError: true });
const DELETE = writeNotices('company product', 'delete', { success: 'Success to delete company product' });

export function ProductsTab({ companyId, onBusy }: { companyId: string; onBusy(busy: boolean): void }) {
  const navigate = useNavigate();
  const list = useListController<Product>({
    load: (q) => ProductService.getProduct<Product>(companyId, q.keyword, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.fives,
  });
  const del = useDeleteConfirm<Product>({
    list,
    call: (row) => ProductService.deleteProduct({ company_id: companyId, product_id: fieldText(row.product_id) }),
    notices: DELETE,
    texts: productDeleteTexts,
  });
  useBusyReport(onBusy, list.loading || list.saving);
  const open = (row: Product) => {
    const id = fieldText(row.product_id);
    sessionStore.setItem(HandOverKey.productId, id);
    void navigate(productPath(companyId, id));
  };

  return (
    <Box>
      <TabHeader title="Company Products">
        {hasAccess(Perm.SETTING_COMPANYPRODUCT) && (
          <Button variant="contained" startIcon={<AddIcon />} onClick={() => void navigate(`${productPath(companyId)}/add`)}>
            Add Product
          </Button>
        )}
        {hasAccess(Perm.VIEW_COMPANYPRODUCT) && (
          <Button variant="outlined" startIcon={<ListIcon />} onClick={() => void navigate(productPath(companyId))}>
            View All
          </Button>
        )}
      </TabHeader>
      <ListTable
        list={list}
        rowKey={(row) => displayText(row.product_id)}
        empty={{ title: 'No products found' }}
        columns={[
          col<Product>('product_id', 'Product ID', (id) => <ValueChip value={id} />),
          col<Product>('product_name', 'Product Name'),
          actionsCol<Product>((row) => (
            <>
              <RowAction label="View Product Details" icon={<VisibilityIcon />} onClick={() => open(row)} />
              <DeleteRowButton del={del} row={row} label="Delete Product" access={Perm.SETTING_COMPANYPRODUCT} />
            </>
          )),
        ]}
      />
      <ConfirmDialog controller={del.confirm} />
    </Box>
  );
}
