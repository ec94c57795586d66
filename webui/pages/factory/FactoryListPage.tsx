// The factory list: search, paged table, "View" into the hub and the create dialog.
import { useState } from 'react';
import { useNavigate } from 'react-router-dom';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { Perm } from '../../core/access/permissions.ts';
import { useClientTerm } from '../../core/access/useClientTerm.ts';
import { actionsCol, col, ListPage, readNotices, RowAction, useListController, ValueChip, type ListPageTexts } from '../../core/list/index.ts';
import { FactoryService } from '../../core/services/FactoryService.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { FactoryCreateDialog } from './FactoryCreateDialog.tsx';
import { viewKeys, type FactoryListRow } from './factoryRules.ts';

export default function FactoryListPage() {
  const navigate = useNavigate();
  const term = useClientTerm();
  const factory = term('Factory');
  const factories = term('Factories');
  const [creating, setCreating] = useState(false);
  const list = useListController<FactoryListRow>({
    load: (q) => FactoryService.getFactories<FactoryListRow>(q.keyword, { page: q.page, limit: q.limit }),
    notices: readNotices(factories, {
      success: `Success get data ${factories}`,
      serverError: `Server error: Failed to get data for ${factories}`,
      networkError: `Network error: Failed to get data for ${factories}`,
      notFound: `${factories} not found`,
      notFoundAsError: true,
    }),
    pageSizes: PageSizes.tens,
  });
  const texts: ListPageTexts = {
    title: factory,
    description: term('Manage and organize your factory locations'),
    searchPlaceholder: `Search by ${factory} ID, Name or Company...`,
    searchLabel: 'Search',
    plural: term('factories'),
    spinnerTitle: 'Processing...',
    spinnerMessage: 'Please wait while we process your request',
    empty: {
      title: `No ${factories} Found`,
      keywordLine: 'Try adjusting your search criteria',
      noneLine: `Get started by creating your first ${factory.toLowerCase()}`,
    },
  };

  const view = (row: FactoryListRow) => {
    for (const [key, value] of viewKeys(row)) sessionStore.setItem(key, value);
    void navigate(`/factory/${encodeURIComponent(String(row.factory_id))}`);
  };

  return (
    <>
      <ListPage
        guard={Perm.VIEW_FACTORY}
        list={list}
        texts={texts}
        rowKey={(row) => String(row.factory_id)}
        columns={[
          col<FactoryListRow>('company_id', 'Company', (id, row) => (
            <>
              <ValueChip value={id} /> {displayText(row.company_name)}
            </>
          )),
          col<FactoryListRow>('factory_id', 'Factory', (id, row) => (
            <>
              <ValueChip value={id} /> {displayText(row.factory_name)}
            </>
          )),
          col<FactoryListRow>('classification_id', 'Classification', (id, row) => (
            <>
              <ValueChip value={id} /> {displayText(row.classification_name)}
            </>
          )),
          actionsCol<FactoryListRow>((row) => <RowAction label={`View ${factory} Details`} icon={<VisibilityIcon />} onClick={() => view(row)} />),
        ]}
        add={{
          label: term('Add Factory'),
          firstLabel: `Create First ${factory}`,
          // "Create First" needs the right to create as well.
          access: Perm.SETTING_FACTORY,
          onAdd: () => setCreating(true),
        }}
      />
      <FactoryCreateDialog open={creating} onClose={() => setCreating(false)} list={list} term={term} />
    </>
  );
}
