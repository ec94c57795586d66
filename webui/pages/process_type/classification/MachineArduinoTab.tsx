// The machine-Arduino templates of a classification's process step: a table sorted by a clicked
// header, the add form, the regulations view, the way to a template and its delete.
import { useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Chip, Stack, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import RuleIcon from '@mui/icons-material/Rule';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { hasAccess } from '../../../core/access/hasAccess.ts';
import { Perm } from '../../../core/access/permissions.ts';
import { actionsCol, DeleteRowButton, RowAction, useDeleteConfirm, useListController, type ReadNotices } from '../../../core/list/index.ts';
import type { WriteNotices } from '../../../core/notices/index.ts';
import { MachineArduinoTemplateService, type MachineArduinoTemplateRow } from '../../../core/services/MachineArduinoTemplateService.ts';
import { HandOverKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { ConfirmDialog } from '../../../core/ui/confirm.tsx';
import { displayText } from '../../../core/ui/displayText.ts';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { StaticTable } from '../../../core/ui/StaticTable.tsx';
import { nextSort, sortRows, type SortState } from '../../../core/ui/sorting.ts';
import { useBusyReport } from '../../../core/ui/useBusyReport.ts';
import { useAddTemplate } from './AddTemplateDialog.tsx';
import { RegulationsDialog } from './RegulationsDialog.tsx';

type Template = MachineArduinoTemplateRow;

const READ: ReadNotices = {
  success: 'Success get data Machine Arduino',
  networkError: 'Failed to get data Machine Arduino',
  notFoundCase: false,
};

const DELETE: WriteNotices = { networkError: 'Failed to delete data machine arduino', failureFrom: 'data' };

/** The table starts by machine name; a template row may not carry one. */
const START_SORT: SortState = { key: 'machine_name', direction: 'asc' };

/** The machine type sorts by its name; rows that carry only `machine_type` sort by that. */
function sortValue(t: Template, key: string): unknown {
  const row = t as unknown as Record<string, unknown>;
  return key === 'machine_type_name' ? (row.machine_type_name ?? row.machine_type) : row[key];
}

const chipAnd = (id: unknown, text?: unknown) => (
  <Stack direction="row" spacing={1} sx={{ alignItems: 'center' }}>
    <Chip size="small" variant="outlined" color="primary" label={displayText(id)} />
    {text !== undefined && <span>{displayText(text)}</span>}
  </Stack>
);

export interface MachineArduinoTabProps {
  classificationId: string;
  processTypeId: string;
  userId: string;
  onBusy(busy: boolean): void;
}

export function MachineArduinoTab({ classificationId, processTypeId, userId, onBusy }: MachineArduinoTabProps) {
  const navigate = useNavigate();
  const list = useListController<Template>({
    load: () => MachineArduinoTemplateService.getMachineArduinoTemplate(classificationId, processTypeId),
    notices: READ,
    pageSizes: [0],
  });
  const [sort, setSort] = useState<SortState>(START_SORT);
  const [regulationsOf, setRegulationsOf] = useState<string | null>(null);
  const [adding, setAdding] = useState(false);
  const add = useAddTemplate({ classificationId, processTypeId, userId }, list.reload, setAdding);
  const del = useDeleteConfirm<Template>({
    list,
    call: (t) => MachineArduinoTemplateService.deleteMachineArduinoTemplate({ factory_classification_id: classificationId, machine_arduino_id: t.machine_arduino_id }),
    notices: DELETE,
    texts: (t) => ({
      kind: 'machine arduino',
      title: 'Delete Machine Arduino',
      intro: 'You are about to delete this Machine Arduino configuration:',
      values: [
        { label: 'Machine Arduino ID:', value: t.machine_arduino_id },
        { label: 'Process Type:', value: t.process_type_name },
        { label: 'Group Arduino:', value: t.arduino_group_name },
        { label: 'Arduino:', value: t.mac_address },
      ],
      question: 'This action cannot be undone. Are you sure?',
      actionLabel: 'Delete',
    }),
  });
  useBusyReport(onBusy, list.loading || list.saving || adding);

  const view = (t: Template) => {
    sessionStore.setItem(HandOverKey.machineArduinoId, String(t.machine_arduino_id));
    void navigate(
      `/factory_classification/${encodeURIComponent(classificationId)}/process_type/machine_arduino/${encodeURIComponent(String(t.machine_arduino_id))}`,
    );
  };

  const columns: Column<Template>[] = [
    { id: 'type', label: 'Machine Type', sortKey: 'machine_type_name', render: (t) => chipAnd(t.machine_type_id, t.machine_type) },
    { id: 'group', label: 'Group Arduino', sortKey: 'arduino_group_name', render: (t) => chipAnd(t.arduino_group_id, t.arduino_group_name) },
    { id: 'arduino', label: 'Arduino', sortKey: 'arduino_id', render: (t) => chipAnd(t.arduino_id, t.mac_address) },
    { id: 'component', label: 'Component', sortKey: 'component_type_name', render: (t) => chipAnd(t.component_type_id, t.component_type_name) },
    { id: 'sub', label: 'Sub Component', sortKey: 'sub_component_type_name', render: (t) => chipAnd(t.sub_component_type_id, t.sub_component_type_name) },
    { id: 'service', label: 'Service', sortKey: 'service', render: (t) => displayText(t.service) },
    actionsCol<Template>((t) => (
      <>
        <RowAction label="View Regulations" icon={<RuleIcon />} onClick={() => setRegulationsOf(String(t.machine_arduino_id))} />
        <RowAction label="View Details" icon={<VisibilityIcon />} onClick={() => view(t)} />
        <DeleteRowButton del={del} row={t} label="Delete" access={Perm.SETTING_MACHINEARDUINO} />
      </>
    )),
  ];
  const rows = sortRows(list.rows, sort, sortValue);

  return (
    <Box>
      <Stack direction="row" sx={{ alignItems: 'center', mb: 2 }}>
        <Typography variant="h6" sx={{ flexGrow: 1 }}>
          Machine Arduino Configuration
        </Typography>
        {hasAccess(Perm.SETTING_MACHINEARDUINO) && (
          <Button variant="contained" startIcon={<AddIcon />} onClick={add.open}>
            Add Machine Arduino
          </Button>
        )}
      </Stack>
      <StaticTable
        columns={columns}
        rows={rows}
        rowKey={(t) => String(t.machine_arduino_id)}
        sort={sort}
        onSort={(key) => setSort((s) => nextSort(s, key))}
        empty={{ title: 'No machine arduino configurations', noneLine: 'Click "Add Machine Arduino" to start linking machines with arduino components' }}
      />
      {add.dialog}
      <RegulationsDialog classificationId={classificationId} machineArduinoId={regulationsOf} onClose={() => setRegulationsOf(null)} />
      <ConfirmDialog controller={del.confirm} />
    </Box>
  );
}
