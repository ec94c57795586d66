// The component selection of a group: a paged tick list of the component types whose ticks
// survive closing; "Add Selected" replaces the group's list with them. A click beside the dialog
// or Escape also clears the search text, "Cancel" does not.
import { useEffect } from 'react';
import { col, readNotices, TickPickerDialog, useListController, ValueChip, type ListQuery, type TicksController } from '../../core/list/index.ts';
import type { AxiosResponse } from 'axios';
import { ComponentArduinoService } from '../../core/services/ComponentArduinoService.ts';
import type { ListEnvelope } from '../../core/services/envelope.ts';
import type { GroupComponent } from '../../core/services/GroupArduinoService.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { componentKey } from './groupForm.ts';

const READ = readNotices('component', { success: undefined });

export interface ComponentPickerProps {
  open: boolean;
  ticks: TicksController<GroupComponent>;
  onAdd(rows: GroupComponent[]): void;
  onClose(): void;
  /** The read of the component types (the service's, unless a test gives its own). */
  load?(query: ListQuery): Promise<AxiosResponse<ListEnvelope<GroupComponent>>>;
}

const serviceLoad = (q: ListQuery) => ComponentArduinoService.getComponentArduino<GroupComponent>(q.keyword, { page: q.page, limit: q.limit });

export function ComponentPicker({ open, ticks, onAdd, onClose, load = serviceLoad }: ComponentPickerProps) {
  const list = useListController<GroupComponent>({ load, notices: READ, pageSizes: PageSizes.fives, autoLoad: false });
  const { reload } = list;
  useEffect(() => {
    // Each opening reads the page and search text the dialog had.
    if (open) reload();
  }, [open]);
  return (
    <TickPickerDialog<GroupComponent>
      open={open}
      list={list}
      ticks={ticks}
      rowKey={componentKey}
      tickFirst
      hidePagerWhenEmpty
      columns={[
        col<GroupComponent>('component_type_id', 'Component ID', (v) => <ValueChip value={v} />),
        col<GroupComponent>('component_type_name', 'Component Name'),
      ]}
      texts={{
        title: 'Select Components',
        subtitle: 'Choose components to add to your Arduino group',
        searchTitle: 'Search Components',
        searchPlaceholder: 'Search by Component ID or Name...',
        resetLabel: 'Reset',
        empty: { title: '', noneLine: 'No components available' },
        confirm: (n) => `Add Selected (${n})`,
      }}
      onConfirm={onAdd}
      onCancel={onClose}
      onDismiss={() => {
        list.setKeyword('');
        onClose();
      }}
    />
  );
}
