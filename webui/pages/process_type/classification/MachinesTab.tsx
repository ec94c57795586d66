// The machines allowed for a classification's process step, and the picker that changes them.
import { useRef, useState } from 'react';
import { Alert, Box, Button, Chip, Stack, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import { hasAccess } from '../../../core/access/hasAccess.ts';
import { Perm } from '../../../core/access/permissions.ts';
import { ListTable, runWrite, TickPickerDialog, useListController, useTicks, type ListController, type ReadNotices } from '../../../core/list/index.ts';
import type { WriteNotices } from '../../../core/notices/index.ts';
import { readList } from '../../../core/services/envelope.ts';
import { MachineService, type ClassificationMachineRow } from '../../../core/services/MachineService.ts';
import { displayText } from '../../../core/ui/displayText.ts';
import { notify } from '../../../core/ui/notify.tsx';
import { useBusyReport } from '../../../core/ui/useBusyReport.ts';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { PageSizes } from '../../../core/ui/paging.ts';
import { machineIdsToSave } from './templateRules.ts';

const CHOSEN: ReadNotices = {
  success: 'Success get data factory classification machine',
  notFound: 'No data factory classification machine found',
  notFoundAsInfo: true,
  networkError: 'Failed to get data factory classification machine',
};

const OFFERED: ReadNotices = {
  success: 'Success get data Machine',
  notFound: 'No data machine found',
  notFoundAsInfo: true,
  networkError: 'Failed to get data Machine',
};

const SAVE: WriteNotices = { networkError: 'Failed to add data machine', failureFrom: 'data' };

const machineKey = (m: ClassificationMachineRow) => String(m.machine_id);

const columns: Column<ClassificationMachineRow>[] = [
  {
    id: 'type',
    label: 'Machine Type',
    render: (m) => (
      <Stack direction="row" spacing={1} sx={{ alignItems: 'center' }}>
        <Chip size="small" variant="outlined" color="primary" label={displayText(m.machine_type_id)} />
        <span>{displayText(m.machine_type_name)}</span>
      </Stack>
    ),
  },
  {
    id: 'machine',
    label: 'Machine',
    render: (m) => (
      <Stack direction="row" spacing={1} sx={{ alignItems: 'center' }}>
        <Chip size="small" variant="outlined" color="primary" label={displayText(m.machine_id)} />
        <span>{displayText(m.machine_name)}</span>
      </Stack>
    ),
  },
];

export interface MachinesTabProps {
  classificationId: string;
  processTypeId: string;
  userId: string;
  onBusy(busy: boolean): void;
}

/** Both tables read with the one search text the tab and the picker share. */
function withSharedKeyword<Row>(list: ListController<Row>, setShared: (text: string) => void): ListController<Row> {
  return { ...list, setKeyword: setShared };
}

export function MachinesTab({ classificationId, processTypeId, userId, onBusy }: MachinesTabProps) {
  const chosen = useListController<ClassificationMachineRow>({
    load: (q) => MachineService.getMachineMapFC(classificationId, q.keyword, processTypeId, { page: q.page, limit: q.limit }),
    notices: CHOSEN,
    pageSizes: PageSizes.fives,
  });
  const offered = useListController<ClassificationMachineRow>({
    load: (q) => MachineService.getMachines(classificationId, q.keyword, processTypeId, { page: q.page, limit: q.limit }),
    notices: OFFERED,
    pageSizes: PageSizes.fives,
    autoLoad: false,
  });
  const setShared = (text: string) => {
    chosen.setKeyword(text);
    offered.setKeyword(text);
  };
  const ticks = useTicks<ClassificationMachineRow>(machineKey);
  const previous = useRef<string[]>([]);
  const [open, setOpen] = useState(false);
  const [working, setWorking] = useState(false);
  useBusyReport(onBusy, chosen.loading || offered.loading || working);

  const openPicker = async () => {
    // Every machine of the current choice starts ticked, also those beyond the page shown.
    setWorking(true);
    const all = await readList<ClassificationMachineRow>(
      MachineService.getMachineMapFC(classificationId, '', processTypeId, { page: 0, limit: 0 }),
      { serverError: CHOSEN.networkError, networkError: CHOSEN.networkError },
    );
    setWorking(false);
    if (all.outcome === 'network' || all.outcome === 'serverError') {
      // Without the whole current choice a save would drop machines, so the picker stays shut.
      if (all.notice) notify(all.notice.kind, all.notice.text);
      return;
    }
    previous.current = all.rows.map(machineKey);
    ticks.set(all.rows);
    offered.setKeyword(chosen.keyword);
    offered.reload();
    setOpen(true);
  };

  const save = async (rows: ClassificationMachineRow[]) => {
    setWorking(true);
    const result = await runWrite(
      () =>
        MachineService.saveMachineMapFC({
          factory_classification_id: classificationId,
          process_type_id: processTypeId,
          machine_ids: machineIdsToSave(previous.current, rows.map(machineKey)),
          user_id: userId,
        }),
      SAVE,
    );
    setWorking(false);
    if (!result.ok) return;
    setOpen(false);
    setShared('');
    chosen.reloadFirstPage();
  };

  return (
    <Box>
      <Stack direction="row" sx={{ alignItems: 'center', mb: 2 }}>
        <Typography variant="h6" sx={{ flexGrow: 1 }}>
          Machine
        </Typography>
        {hasAccess(Perm.SETTING_FACTORYCLASSIFICATION) && (
          <Button variant="contained" startIcon={<AddIcon />} onClick={() => void openPicker()}>
            Add Machine
          </Button>
        )}
      </Stack>
      <Alert severity="info" sx={{ mb: 2 }}>
        <strong>Note:</strong> A machine must be added first before creating or linking to Machine Arduinos.
      </Alert>
      <ListTable
        list={chosen}
        columns={columns}
        rowKey={machineKey}
        empty={{ title: 'No machines configured', noneLine: 'Click "Add Machine" to start configuring your process' }}
      />
      <TickPickerDialog<ClassificationMachineRow>
        open={open}
        list={withSharedKeyword(offered, setShared)}
        ticks={ticks}
        columns={columns}
        rowKey={machineKey}
        allowNone
        hidePagerWhenEmpty
        busy={working}
        texts={{
          title: 'Add Machines to Process',
          subtitle: 'Select machines to be linked with the current process',
          searchTitle: ' Search Machine',
          searchPlaceholder: 'Search by Machine ID or Name...',
          empty: { title: 'No machines found' },
          confirm: () => 'Add Selected Machines',
        }}
        onConfirm={(rows) => void save(rows)}
        onCancel={() => setOpen(false)}
      />
    </Box>
  );
}
