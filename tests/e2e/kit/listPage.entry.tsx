// Test entry: the shared list page over the real formula service, inside the kit and a router,
// mounted on a blank page of the interface's origin. Reads and writes reach the stand-ins.
import { Button } from '@mui/material';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { Perm } from '../../../webui/core/access/permissions.ts';
import { ListPage, readNotices, useListController, writeNotices, type ListColumn } from '../../../webui/core/list/index.ts';
import { FormulaService } from '../../../webui/core/services/FormulaService.ts';
import { mountEntry } from '../../../webui/core/testing/mountEntry.tsx';
import { PageSizes } from '../../../webui/core/ui/index.ts';

interface Formula {
  formula_id: string;
  formula_name: string;
}

// The stand-in's formulas all belong to this factory.
const FACTORY = 'FA000000003';

function FormulaList() {
  // Starting at one row a page, the three formulas span three pages.
  const list = useListController<Formula>({
    load: ({ keyword, page, limit }) => FormulaService.getAllFormula<Formula>(FACTORY, keyword, { page, limit }),
    notices: readNotices('formula'),
    pageSizes: PageSizes.fromOne,
  });
  const columns: ListColumn<Formula>[] = [
    { id: 'id', label: 'Formula ID', render: (r) => r.formula_id },
    { id: 'name', label: 'Formula Name', render: (r) => r.formula_name },
    {
      id: 'actions',
      label: 'Actions',
      render: (r) => (
        <Button
          onClick={() => void list.write(() => FormulaService.deleteFormula({ formula_id: r.formula_id }), writeNotices('formula', 'delete'))}
        >
          Delete Formula
        </Button>
      ),
    },
  ];
  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_FACTORY_FORMULA}
      texts={{
        title: 'Formula',
        description: 'Formulas of the factory',
        searchPlaceholder: 'Search by Formula ID or Name...',
        plural: 'formulas',
        spinnerTitle: 'Loading Formula...',
        empty: { title: 'No Formulas Found', noneLine: 'No formulas available in the system' },
      }}
      columns={columns}
      rowKey={(r) => r.formula_id}
    />
  );
}

mountEntry(
  <MemoryRouter initialEntries={['/formula']}>
    <Routes>
      <Route path="/formula" element={<FormulaList />} />
      <Route path="/403" element={<p>Access Forbidden</p>} />
    </Routes>
  </MemoryRouter>,
);
