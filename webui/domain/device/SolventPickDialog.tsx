// "Choose New Solvent": the solvents a container may take (the page's containers' solvents, by
// id), or the one solvent of a searched id.
import { useEffect } from 'react';
import { PickListDialog } from '../../core/form/PickListDialog.tsx';
import { useListController } from '../../core/list/useListController.ts';
import type { ListEnvelope, ListTexts } from '../../core/services/envelope.ts';
import { SolventService } from '../../core/services/SolventService.ts';
import type { Column } from '../../core/ui/PagedTable.tsx';
import { displayText } from '../../core/ui/displayText.ts';
import type { AxiosResponse } from 'axios';

export interface PickedSolvent {
  solvent_id: string;
  solvent_name: string;
}

const LIST_NOTICES: ListTexts = {
  success: 'Success get solvent list',
  notFound: 'No solvent data found',
  notFoundAsInfo: true,
  serverError: 'Failed to get solvent list',
  networkError: 'Failed to get solvent list',
};

const SEARCH_NOTICES: Partial<ListTexts> = {
  success: undefined,
  notFound: 'No solvent found with the given ID',
  notFoundAsInfo: true,
  serverError: 'Failed to search solvent',
  networkError: 'Failed to search solvent',
};

/** The rows of either answer: the filtered list, or the one solvent of a search. */
export function solventRows(body: Record<string, unknown> | null): unknown {
  const data = body?.data;
  if (Array.isArray(data)) return data;
  return data !== null && typeof data === 'object' ? [data] : [];
}

/** The container rows' solvent ids joined with commas, each once. */
export function solventIdsOf(rows: readonly { solvent_id?: unknown }[]): string {
  const ids: string[] = [];
  for (const row of rows) {
    const id = typeof row.solvent_id === 'string' ? row.solvent_id.trim() : typeof row.solvent_id === 'number' ? String(row.solvent_id) : '';
    if (id !== '' && !ids.includes(id)) ids.push(id);
  }
  return ids.join(',');
}

export interface SolventPickDialogProps {
  open: boolean;
  /** `solvent_id` values joined with commas. */
  solventIds: string;
  /** The name column shows the id before the name ("SOL00001 - WATER"). */
  nameWithId?: boolean;
  onChoose(solvent: PickedSolvent): void;
  onCancel(): void;
}

export function SolventPickDialog({ open, solventIds, nameWithId = false, onChoose, onCancel }: SolventPickDialogProps) {
  const list = useListController<PickedSolvent>({
    load: ({ keyword, page, limit }) => {
      const id = keyword.trim();
      const call = id === '' ? SolventService.getSolventListFiltered(solventIds, { page, limit }) : SolventService.getSolventByID(id);
      return call as unknown as Promise<AxiosResponse<ListEnvelope<PickedSolvent>>>;
    },
    notices: LIST_NOTICES,
    searchNotices: SEARCH_NOTICES,
    shape: solventRows,
    pageSizes: [5, 10],
    autoLoad: false,
    emptyNotice: { kind: 'info', text: 'No solvent data found' },
  });
  const { reloadFirstPage, setKeyword } = list;
  useEffect(() => {
    if (!open) return;
    setKeyword('');
    reloadFirstPage();
    // Each opening reads the list afresh.
  }, [open]);
  const columns: Column<PickedSolvent>[] = [
    { id: 'solvent_id', label: 'Solvent ID', render: (r) => displayText(r.solvent_id) },
    { id: 'solvent_name', label: 'Solvent Name', render: (r) => (nameWithId ? `${displayText(r.solvent_id)} - ${displayText(r.solvent_name)}` : displayText(r.solvent_name)) },
  ];
  return (
    <PickListDialog<PickedSolvent>
      open={open}
      title="Choose New Solvent"
      list={list}
      columns={columns}
      rowKey={(r) => String(r.solvent_id)}
      searchPlaceholder="Search Solvent by ID"
      searchButtonLabel="Search"
      empty={{ title: 'No solvent found' }}
      choose={{ label: 'Choose', header: 'Action', onChoose: (r) => onChoose({ solvent_id: String(r.solvent_id ?? ''), solvent_name: String(r.solvent_name ?? '') }) }}
      onCancel={onCancel}
    />
  );
}
