// `/machine/position`: the order of the working factory's machines of one type and their RFID
// tags, fed live by the reader through the device core's channel.
import { memo, useCallback, useMemo, useRef, useState } from 'react';
import { Alert, Box, Button, Card, CardContent, Chip, Dialog, DialogActions, DialogContent, DialogTitle, InputAdornment, Stack, TextField, Tooltip, Typography } from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import ArrowUpwardIcon from '@mui/icons-material/ArrowUpward';
import ArrowDownwardIcon from '@mui/icons-material/ArrowDownward';
import SwapVertIcon from '@mui/icons-material/SwapVert';
import { hasAccess } from '../../../core/access/hasAccess.ts';
import { Perm } from '../../../core/access/permissions.ts';
import { usePageGuard } from '../../../core/access/usePageGuard.ts';
import { useEventChannel } from '../../../core/events/useEventChannel.ts';
import { ModeChip } from '../../../core/detail/index.ts';
import { BackButton, ChoiceInput, useChoices, useDependentChoices } from '../../../core/form/index.ts';
import { RowAction, ValueChip } from '../../../core/list/index.ts';
import { runWrite, type ReadNotices, type WriteNotices } from '../../../core/notices/index.ts';
import { writeResult } from '../../../core/services/envelope.ts';
import { MachineService, type MachinePosition } from '../../../core/services/MachineService.ts';
import type { MachineType } from '../../../core/services/MachineTypeService.ts';
import { FactoryKey, SessionKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../../core/ui/breadcrumbs.tsx';
import { ConfirmDialog, useConfirm } from '../../../core/ui/confirm.tsx';
import { displayText, fieldText } from '../../../core/ui/displayText.ts';
import { ModalSpinner } from '../../../core/ui/ModalSpinner.tsx';
import { notify } from '../../../core/ui/notify.tsx';
import { PageHeader } from '../../../core/ui/PageHeader.tsx';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { positionsBody, renumber, rfidEvent, swapRows } from './positions.ts';
import { useCommandWait, WaitRing } from '../../../core/device/index.ts';

const TYPES: ReadNotices = {
  success: 'Success get data Machine Types',
  serverError: 'Server error: Failed to get data Machine Types',
  networkError: 'Network error: Failed to get data Machine Types',
};
const POSITIONS: ReadNotices = {
  success: 'Success get data machine position',
  serverError: 'Server error: Failed to get data machine position',
  networkError: 'Network error: Failed to get data machine position',
};
const SAVE_POSITIONS: WriteNotices = {
  success: 'Success edit data machine position',
  serverError: 'Server error: Failed to edit data machine position',
  networkError: 'Network error: Failed to edit data machine position',
  failureFrom: 'data',
};
const SCAN = { success: 'Success scan data RFID', serverError: 'Server error: Failed to scan data RFID', networkError: 'Network error: Failed to scan data RFID' };
const SAVE_RFID: WriteNotices = {
  success: 'Success save data RFID',
  serverError: 'Server error: Failed to save data RFID',
  networkError: 'Network error: Failed to save data RFID',
  failureFrom: 'data',
};
const SPINNER = 'Loading Machine Position...';
/** The scan's wait for the reader ends with an event, with "Cancel", or after 20 seconds. */
const SCAN_WAIT = 'rfid-scan';
export const READER_TIMEOUT_TEXT = 'No RFID tag was read within 20 seconds. Please scan again.';
/** The reorder dialog draws the rows in view only; each is this high. */
const REORDER_ROW_PX = 48;

const session = (key: string) => sessionStore.getItem(key) ?? '';
// The page's table is drawn again only when its rows or columns change (not on a move in the dialog).
const PageTable = memo(RowsTable) as typeof RowsTable;
const machineKey = (r: MachinePosition) => displayText(r.machine_id, '');

export default function MachinePositionPage() {
  return usePageGuard(Perm.VIEW_MACHINE) ? <PositionsView /> : null;
}

function PositionsView() {
  const factoryId = session(FactoryKey.factoryId);
  const crumbs = useBreadcrumbs(1);
  const types = useChoices<MachineType>({ load: () => MachineService.getMachineTypes<MachineType>(), notices: TYPES });
  const positions = useDependentChoices<MachinePosition>({
    load: (type) => MachineService.getMachinesPosition<MachinePosition>(factoryId, type),
    notices: POSITIONS,
  });
  // Moves apply to the rows of the last read; a new read brings the service's order back.
  const [order, setOrder] = useState<{ from: MachinePosition[]; rows: MachinePosition[] }>({ from: [], rows: [] });
  const read = useRef(positions.options);
  read.current = positions.options;
  const rows = order.from === positions.options ? order.rows : positions.options;
  // Behind the reorder dialog the page's table keeps what it showed; it takes the new order when
  // the dialog closes, so a move lays out the dialog's rows only.
  const [behind, setBehind] = useState<MachinePosition[] | null>(null);
  const tableRows = behind ?? rows;
  const move = useCallback((index: number, direction: -1 | 1) => {
    setOrder((prev) => {
      const base = prev.from === read.current ? prev.rows : read.current;
      const next = swapRows(base, index, direction);
      return next ? { from: read.current, rows: next } : prev;
    });
  }, []);

  const [editing, setEditing] = useState(false);
  const [reordering, setReordering] = useState(false);
  const [saving, setSaving] = useState(false);
  const savePositions = useConfirm();
  const typeName = positions.parentId;

  const [rfid, setRfid] = useState({ machine_id: '', rf_id_value: '' });
  const [rfidOpen, setRfidOpen] = useState(false);
  const saveRfid = useConfirm();
  const wait = useCommandWait({ onTimeout: () => notify('info', READER_TIMEOUT_TEXT) });
  const scanning = wait.isWaiting(SCAN_WAIT);

  // Each event fills the form, whatever is open or typed: the reader has the last word.
  const onRead = (payload: unknown, text: string) => {
    const tag = rfidEvent(payload);
    if (!tag) return;
    setRfid({ machine_id: tag.machine_id, rf_id_value: tag.rfid });
    wait.release(SCAN_WAIT);
    notify('success', text);
  };
  useEventChannel('plain', {
    'machineposition/rfiddata': (p) => onRead(p, 'Success get data RFID'),
    'machineposition/resultweight': (p) => onRead(p, 'Success get data Result Weight'),
  });

  const scan = async () => {
    wait.begin(SCAN_WAIT);
    const result = await writeResult(MachineService.scanRFIDValue({ factory_id: factoryId, machine_id: rfid.machine_id, user_id: session(SessionKey.userId) }), {
      ...SCAN,
      failureFrom: 'error',
      successFrom: 'none',
    });
    if (result.notice) notify(result.notice.kind, result.notice.text);
    if (!result.ok) wait.release(SCAN_WAIT);
  };

  const askSavePositions = () =>
    savePositions.ask({
      title: 'Update Machine Positions',
      intro: 'You are about to update machine positions for:',
      content: <Chip color="primary" label={typeName} sx={{ my: 1 }} />,
      question: 'This will save all position changes and reorder the machines accordingly.',
      actionLabel: 'Update',
      onConfirm: async () => {
        setSaving(true);
        const sent = rows;
        const result = await runWrite(() => MachineService.saveMachinePosition(positionsBody(sent, factoryId, typeName, session(SessionKey.userId))), SAVE_POSITIONS);
        setSaving(false);
        if (result.ok) {
          setEditing(false);
          positions.choose(typeName);
        }
      },
    });

  const askSaveRfid = () => {
    const form = rfid;
    saveRfid.ask({
      title: 'Update RFID Value',
      intro: 'You are about to update RFID value for:',
      values: [
        { label: 'Machine ID:', value: form.machine_id },
        { label: 'RFID Value:', value: form.rf_id_value },
      ],
      question: 'This action cannot be undone.',
      actionLabel: 'Confirm',
      onConfirm: async () => {
        setSaving(true);
        const result = await runWrite(
          () => MachineService.saveRFIDValue({ factory_id: factoryId, machine_id: form.machine_id, rf_id_value: form.rf_id_value, user_id: session(SessionKey.userId) }),
          SAVE_RFID,
        );
        setSaving(false);
        if (result.ok) {
          setRfidOpen(false);
          if (typeName) positions.choose(typeName);
        }
      },
    });
  };

  const openRfid = useCallback((row: MachinePosition) => {
    setRfid({ machine_id: machineKey(row), rf_id_value: fieldText(row.rf_id_value) });
    setRfidOpen(true);
  }, []);

  const columns = useMemo<Column<MachinePosition>[]>(
    () => [
      { id: 'position', label: 'Position', render: (r) => <ValueChip value={r.position_no} /> },
      { id: 'machine_id', label: 'Machine ID', render: (r) => displayText(r.machine_id) },
      { id: 'machine_name', label: 'Machine Name', render: (r) => displayText(r.machine_name) },
      {
        id: 'rfid',
        label: 'RFID Value',
        render: (r) => (fieldText(r.rf_id_value) ? <Chip size="small" color="success" label={fieldText(r.rf_id_value)} /> : <Chip size="small" label="Not Set" />),
      },
      ...(editing ? [{ id: 'actions', label: 'Actions', render: (r: MachinePosition) => <RowAction label="Edit RFID" icon={<EditIcon />} onClick={() => openRfid(r)} /> }] : []),
    ],
    [editing, openRfid],
  );
  const count = rows.length;
  const reorderColumns = useMemo<Column<MachinePosition>[]>(
    () => [
      { id: 'position', label: 'Current Position', render: (r) => <ValueChip value={r.position_no} />, width: 150 },
      { id: 'machine_id', label: 'Machine ID', render: (r) => displayText(r.machine_id), width: 140 },
      { id: 'machine_name', label: 'Machine Name', render: (r) => displayText(r.machine_name) },
      {
        id: 'actions',
        label: 'Actions',
        width: 120,
        render: (_, i) => (
          <>
            <RowAction label="Move Up" icon={<ArrowUpwardIcon />} disabled={i === 0} onClick={() => move(i, -1)} />
            <RowAction label="Move Down" icon={<ArrowDownwardIcon />} disabled={i === count - 1} onClick={() => move(i, 1)} />
          </>
        ),
      },
    ],
    [count, move],
  );

  const closeReorder = () => {
    setReordering(false);
    setBehind(null);
  };

  const empty = typeName ? 'No machine positions found for selected type' : 'Please select a machine type to view positions';
  const mayEdit = hasAccess(Perm.SETTING_MACHINEPOSITION);

  return (
    <Box>
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        <BackButton label="Back to Machines" to="/machine" />
        {crumbs.trail}
      </Stack>
      <PageHeader
        title="Machine Position Details"
        description={`Manage machine positions and RFID configurations for ${session(FactoryKey.factoryName)}`}
        actions={
          <>
            <ModeChip editing={editing} />
            {!editing && mayEdit && (
              <Tooltip title="Edit Machine Positions">
                <span>
                  <Button variant="contained" color="inherit" startIcon={<EditIcon />} onClick={() => setEditing(true)}>
                    Edit Positions
                  </Button>
                </span>
              </Tooltip>
            )}
            {editing && (
              <>
                <Button variant="outlined" color="inherit" onClick={() => setEditing(false)}>
                  Cancel
                </Button>
                <Button variant="contained" color="inherit" onClick={askSavePositions} disabled={!typeName || saving}>
                  Save Changes
                </Button>
              </>
            )}
          </>
        }
      />
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Typography variant="h6" sx={{ mb: 2 }}>
            Machine Type Selection
          </Typography>
          <ChoiceInput<MachineType>
            field={{ value: typeName, onChange: (v) => positions.choose(v) }}
            label="Select Machine Type"
            placeholder="Select machine type"
            options={types.options}
            loading={types.loading}
            optionKey={(t) => t.machine_type}
            optionLabel={(t) => fieldText(t.machine_type)}
            shown={typeName}
          />
        </CardContent>
      </Card>
      <Card>
        <CardContent>
          <Box sx={{ display: 'flex', alignItems: 'center', justifyContent: 'space-between', mb: 2 }}>
            <Typography variant="h6">Machine Positions</Typography>
            {editing && (
              <Button
                variant="outlined"
                startIcon={<SwapVertIcon />}
                onClick={() => {
                  setBehind(rows);
                  setReordering(true);
                }}
                disabled={count === 0}
              >
                Reorder Positions
              </Button>
            )}
          </Box>
          <PageTable columns={columns} rows={tableRows} rowKey={machineKey} label="Machine Positions" empty={empty} memoRows />
        </CardContent>
      </Card>

      <Dialog open={reordering} onClose={closeReorder} maxWidth="md" fullWidth>
        <DialogTitle>
          Reorder Machine Positions
          <Typography variant="body2" color="text.secondary">
            Drag machines up or down to change their position order
          </Typography>
        </DialogTitle>
        <DialogContent>
          <RowsTable columns={reorderColumns} rows={rows} rowKey={machineKey} label="Reorder Machine Positions" maxHeight={480} memoRows fixedLayout windowRowHeight={REORDER_ROW_PX} />
        </DialogContent>
        <DialogActions>
          <Button onClick={closeReorder}>Cancel</Button>
          <Button
            variant="contained"
            onClick={() => {
              setOrder({ from: read.current, rows: renumber(rows) });
              closeReorder();
            }}
          >
            Save Order
          </Button>
        </DialogActions>
      </Dialog>

      <Dialog open={rfidOpen} onClose={saving ? undefined : () => setRfidOpen(false)} maxWidth="sm" fullWidth>
        <DialogTitle>Edit RFID Value</DialogTitle>
        <DialogContent>
          <Stack spacing={2} sx={{ pt: 1 }}>
            <Alert severity="info">Scan the RFID tag and the scanned value will appear automatically in the field below.</Alert>
            <TextField fullWidth label="Machine ID" value={rfid.machine_id} disabled />
            <TextField
              fullWidth
              label="RFID Value"
              value={rfid.rf_id_value}
              onChange={(e) => setRfid((f) => ({ ...f, rf_id_value: e.target.value }))}
              slotProps={{
                input: {
                  endAdornment: (
                    <InputAdornment position="end">
                      <Tooltip title="Scan RFID">
                        <span>
                          <Button variant="contained" size="small" onClick={() => void scan()} disabled={scanning}>
                            SCAN
                          </Button>
                        </span>
                      </Tooltip>
                    </InputAdornment>
                  ),
                },
              }}
            />
          </Stack>
        </DialogContent>
        <DialogActions>
          <Button onClick={() => setRfidOpen(false)} disabled={saving}>
            Cancel
          </Button>
          <Button variant="contained" onClick={askSaveRfid} disabled={rfid.rf_id_value.trim() === '' || saving}>
            Update RFID
          </Button>
        </DialogActions>
      </Dialog>

      <ConfirmDialog controller={savePositions} />
      <ConfirmDialog controller={saveRfid} />
      <ModalSpinner open={types.loading || positions.loading || saving} title={SPINNER} />
      <ModalSpinner open={scanning} title={SPINNER} extra={<WaitRing wait={wait} waitKey={SCAN_WAIT} />} action={{ label: 'Cancel', onClick: () => wait.release(SCAN_WAIT) }} />
      {crumbs.backdrop}
    </Box>
  );
}
