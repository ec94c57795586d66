// The compartment Arduino table of every compartment page, and "EDIT COMPARTMENT REGULATION":
// one entry's three lists edited on a copy that goes back to the page's working copy.
import { useState } from 'react';
import { Box, Button, Dialog, DialogActions, DialogContent, DialogTitle, Stack, Tab, Tabs, TextField, Typography } from '@mui/material';
import DeleteIcon from '@mui/icons-material/Delete';
import EditIcon from '@mui/icons-material/Edit';
import { actionsCol, RowAction } from '../../core/list/index.ts';
import type { CompartmentArduino, CompartmentRangeEntry, CompartmentValueEntry } from '../../core/services/FactoryService.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import type { Column } from '../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { setRangeEntry, setValueEntry } from './compartmentRules.ts';
import { EntryDialogs, type LimitationTarget, type ValueEdit } from './LimitationDialog.tsx';

const lines = (items: string[]) => (
  <Stack>
    {items.map((t, i) => (
      <Typography key={i} variant="body2">
        {t}
      </Typography>
    ))}
  </Stack>
);

export interface CompartmentArduinoTableProps {
  rows: readonly CompartmentArduino[];
  /** The Action column is shown (by permission). */
  withActions: boolean;
  /** Edit and delete are enabled (edit mode). */
  enabled: boolean;
  onEdit(row: CompartmentArduino): void;
  /** Only the classification pages remove entries. */
  onDelete?(row: CompartmentArduino): void;
}

export function CompartmentArduinoTable({ rows, withActions, enabled, onEdit, onDelete }: CompartmentArduinoTableProps) {
  const columns: Column<CompartmentArduino>[] = [
    { id: 'arduino', label: 'Arduino', render: (a) => `${fieldText(a.arduino_id)} - ${fieldText(a.mac_address)}` },
    { id: 'component', label: 'Component Type', render: (a) => fieldText(a.component_type_name) },
    { id: 'sub', label: 'Sub Component Type', render: (a) => fieldText(a.sub_component_type) },
    { id: 'pin', label: 'Regulation Pin', render: (a) => lines(a.regulation_pin.map((e) => `${fieldText(e.indicator_key)}: ${fieldText(e.indicator_value)}`)) },
    { id: 'default', label: 'Regulation Default', render: (a) => lines(a.regulation_default.map((e) => `${fieldText(e.indicator_key)}: ${fieldText(e.indicator_value)}`)) },
    {
      id: 'limitation',
      label: 'Regulation Limitation',
      render: (a) => lines(a.regulation_limitation.flatMap((e) => [`${fieldText(e.indicator_key)}:`, `Min: ${fieldText(e.indicator_min)}`, `Max: ${fieldText(e.indicator_max)}`])),
    },
  ];
  if (withActions)
    columns.push(
      actionsCol<CompartmentArduino>((a) => (
        <>
          <RowAction label="Edit compartment regulation" icon={<EditIcon />} disabled={!enabled} onClick={() => onEdit(a)} />
          {onDelete && <RowAction label="Delete compartment regulation" icon={<DeleteIcon />} color="error" disabled={!enabled} onClick={() => onDelete(a)} />}
        </>
      )),
    );
  return (
    <RowsTable<CompartmentArduino>
      columns={columns}
      rows={rows}
      rowKey={(a, i) => `${fieldText(a.sub_component_type_id)}-${i}`}
      label="Compartment Arduinos"
      empty="No data found"
    />
  );
}

type ListKey = 'regulation_pin' | 'regulation_default' | 'regulation_limitation';

export function EditCompartmentArduinoDialog({ entry, onSubmit, onCancel }: { entry: CompartmentArduino | null; onSubmit(edited: CompartmentArduino): void; onCancel(): void }) {
  return (
    <Dialog open={entry !== null} onClose={onCancel} maxWidth="md" fullWidth>
      {entry && <EditForm key={entry.sub_component_type_id} entry={entry} onSubmit={onSubmit} onCancel={onCancel} />}
    </Dialog>
  );
}

function EditForm({ entry, onSubmit, onCancel }: { entry: CompartmentArduino; onSubmit(edited: CompartmentArduino): void; onCancel(): void }) {
  const [copy, setCopy] = useState<CompartmentArduino>(entry);
  const [tab, setTab] = useState<ListKey>('regulation_pin');
  const [valueEdit, setValueEdit] = useState<ValueEdit<'regulation_pin' | 'regulation_default'> | null>(null);
  const [limitEdit, setLimitEdit] = useState<LimitationTarget | null>(null);

  const unit = (e: { indicator_unit?: string }) => (e.indicator_unit ? ` ${e.indicator_unit}` : '');
  const editValue = (list: 'regulation_pin' | 'regulation_default', e: CompartmentValueEntry) =>
    setValueEdit({ list, title: list === 'regulation_pin' ? 'EDIT REGULATION PIN' : 'EDIT REGULATION DEFAULT', entry: { indicator_key: fieldText(e.indicator_key), indicator_value: fieldText(e.indicator_value), indicator_unit: e.indicator_unit } });
  const pinColumns: Column<CompartmentValueEntry>[] = [
    { id: 'key', label: 'Indicator', render: (e) => fieldText(e.indicator_key) },
    { id: 'value', label: 'Value', render: (e) => fieldText(e.indicator_value) },
    actionsCol<CompartmentValueEntry>((e) => <RowAction label="Edit regulation pin" icon={<EditIcon />} onClick={() => editValue('regulation_pin', e)} />),
  ];
  const defaultColumns: Column<CompartmentValueEntry>[] = [
    { id: 'key', label: 'Indicator Key', render: (e) => fieldText(e.indicator_key) },
    { id: 'value', label: 'Indicator Value', render: (e) => `${fieldText(e.indicator_value)}${unit(e)}` },
    actionsCol<CompartmentValueEntry>((e) => <RowAction label="Edit regulation default" icon={<EditIcon />} onClick={() => editValue('regulation_default', e)} />),
  ];
  const limitColumns: Column<CompartmentRangeEntry>[] = [
    { id: 'key', label: 'Indicator Key', render: (e) => fieldText(e.indicator_key) },
    { id: 'min', label: 'Min Value', render: (e) => `${fieldText(e.indicator_min)}${unit(e)}` },
    { id: 'max', label: 'Max Value', render: (e) => `${fieldText(e.indicator_max)}${unit(e)}` },
    actionsCol<CompartmentRangeEntry>((e) => (
      <RowAction
        label="Edit regulation limitation"
        icon={<EditIcon />}
        onClick={() => setLimitEdit({ key: fieldText(e.indicator_key), min: fieldText(e.indicator_min), max: fieldText(e.indicator_max) })}
      />
    )),
  ];
  const key = (e: { indicator_key: string }, i: number) => `${fieldText(e.indicator_key)}-${i}`;

  return (
    <>
      <DialogTitle>EDIT COMPARTMENT REGULATION</DialogTitle>
      <DialogContent>
        <Stack spacing={2} sx={{ mt: 1 }}>
          <TextField label="Arduino" value={`${fieldText(copy.arduino_id)} - ${fieldText(copy.mac_address)}`} slotProps={{ input: { readOnly: true } }} fullWidth />
          <TextField label="Component Type" value={fieldText(copy.component_type_name)} slotProps={{ input: { readOnly: true } }} fullWidth />
          <TextField label="Sub Component Type" value={fieldText(copy.sub_component_type)} slotProps={{ input: { readOnly: true } }} fullWidth />
          <Box>
            <Tabs value={tab} onChange={(_, v: ListKey) => setTab(v)} sx={{ borderBottom: 1, borderColor: 'divider', mb: 1 }}>
              <Tab value="regulation_pin" label="Regulation Pin" />
              <Tab value="regulation_default" label="Regulation Default" />
              <Tab value="regulation_limitation" label="Regulation Limitation" />
            </Tabs>
            {tab === 'regulation_pin' && <RowsTable columns={pinColumns} rows={copy.regulation_pin} rowKey={key} label="Regulation Pin" empty="No data found" />}
            {tab === 'regulation_default' && (
              <RowsTable columns={defaultColumns} rows={copy.regulation_default} rowKey={key} label="Regulation Default" empty="No data found" />
            )}
            {tab === 'regulation_limitation' && (
              <RowsTable columns={limitColumns} rows={copy.regulation_limitation} rowKey={key} label="Regulation Limitation" empty="No data found" />
            )}
          </Box>
        </Stack>
      </DialogContent>
      <DialogActions>
        <Button onClick={onCancel}>Cancel</Button>
        <Button variant="contained" onClick={() => onSubmit(copy)}>
          Submit
        </Button>
      </DialogActions>
      <EntryDialogs<'regulation_pin' | 'regulation_default'>
        value={valueEdit}
        limit={limitEdit}
        limitTitle="EDIT REGULATION LIMITATION"
        onValue={(list, key, value) => setCopy((c) => ({ ...c, [list]: setValueEntry(c[list], key, value) }))}
        onLimit={(key, min, max) => setCopy((c) => ({ ...c, regulation_limitation: setRangeEntry(c.regulation_limitation, key, min, max) }))}
        onClose={() => {
          setValueEdit(null);
          setLimitEdit(null);
        }}
      />
    </>
  );
}
