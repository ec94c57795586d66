// The process type picker of the create page and the hub: a tick picker over the process types
// that keeps the last searched text between openings and forgets it when dismissed.
import { useRef } from 'react';
import {
  col,
  TickPickerDialog,
  useListController,
  type ListController,
  type ReadNotices,
  type TicksController,
} from '../../core/list/index.ts';
import { readNotices } from '../../core/notices/index.ts';
import { ProcessTypeService } from '../../core/services/ProcessTypeService.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { PageSizes } from '../../core/ui/paging.ts';
import type { ProcessTypeChoice } from './classificationRules.ts';

export const processTypeKey = (row: ProcessTypeChoice) => String(row.process_type_id);

const LOAD = readNotices('process type', { notFound: 'Process type not found' });

/** The create page's search texts; the hub words its own. */
export const CREATE_SEARCH: Partial<ReadNotices> = {
  serverError: 'Server error: Failed to search data process type',
  networkError: 'Network error: Failed to search data process type',
};

const FIVES = PageSizes.fives;

export interface ProcessTypeChoices {
  list: ListController<ProcessTypeChoice>;
  /** Before the picker opens: read again with the last searched text, on the page shown. */
  reopen(): void;
  /** A click beside the picker: its search text is dropped. */
  dismiss(): void;
}

export function useProcessTypeChoices(searchNotices: Partial<ReadNotices> = CREATE_SEARCH): ProcessTypeChoices {
  const lastSearch = useRef('');
  const list = useListController<ProcessTypeChoice>({
    load: (q) => ProcessTypeService.getProcessTypes<ProcessTypeChoice>(q.keyword, { page: q.page, limit: q.limit }),
    notices: LOAD,
    searchNotices,
    pageSizes: FIVES,
    searchResetsLimit: true,
  });
  return {
    list: {
      ...list,
      search: () => {
        lastSearch.current = list.keyword;
        list.search();
      },
      // "Reset" also puts the pager back to page 0 with 5 rows.
      resetSearch: () => {
        lastSearch.current = '';
        list.setKeyword('');
        list.setLimit(FIVES[0]);
      },
    },
    reopen: () => {
      list.setKeyword(lastSearch.current);
      list.reload();
    },
    dismiss: () => {
      lastSearch.current = '';
      list.setKeyword('');
    },
  };
}

const columns = [col<ProcessTypeChoice>('process_type_id', 'Process Type ID'), col<ProcessTypeChoice>('process_type_name', 'Process Type Name')];

export interface ProcessTypePickerProps {
  open: boolean;
  choices: ProcessTypeChoices;
  ticks: TicksController<ProcessTypeChoice>;
  onConfirm(rows: ProcessTypeChoice[]): void;
  onClose(): void;
}

export function ProcessTypePicker({ open, choices, ticks, onConfirm, onClose }: ProcessTypePickerProps) {
  return (
    <>
      <TickPickerDialog<ProcessTypeChoice>
        open={open}
        list={choices.list}
        ticks={ticks}
        columns={columns}
        rowKey={processTypeKey}
        upperCaseSearch={false}
        texts={{
          title: 'Select Process Types',
          subtitle: 'Choose one or more process types to include in this classification',
          searchTitle: 'Search Process Types',
          searchPlaceholder: 'Search by Process Type ID or Name...',
          empty: { title: 'No process types found' },
          count: (n) => `${n} item(s) selected`,
          confirm: (n) => `Add Selected (${n})`,
        }}
        onConfirm={onConfirm}
        onCancel={onClose}
        onDismiss={() => {
          choices.dismiss();
          onClose();
        }}
      />
      <ModalSpinner open={choices.list.loading} title="Loading..." />
    </>
  );
}
