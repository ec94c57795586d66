// The machine list: search, paged table, activation and deactivation, positions and add.
import { useEffect } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Chip, Tooltip, Typography } from '@mui/material';
import VisibilityIcon from '@mui/icons-material/Visibility';
import ToggleOnIcon from '@mui/icons-material/ToggleOn';
import ToggleOffIcon from '@mui/icons-material/ToggleOff';
import ReorderIcon from '@mui/icons-material/Reorder';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { RecordDialog, TextInput, useRecordDialog } from '../../core/form/index.ts';
import { actionsCol, col, ListPage, readNotices, RowAction, useListController, ValueChip, type ListPageTexts } from '../../core/list/index.ts';
import type { WriteNotices } from '../../core/notices/index.ts';
import { MachineService, type Machine } from '../../core/services/MachineService.ts';
import { FactoryKey, HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useConfirm } from '../../core/ui/confirm.tsx';
import { displayText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { isActiveMachine } from './machineForm.ts';

const READ = readNotices('machine', { notFoundAsError: true });
const stateNotices = (state: 'inactive' | 'active'): WriteNotices => ({
  success: `Success set machine ${state}`,
  serverError: `Server error: Failed to set machine ${state}`,
  networkError: `Network error: Failed to set machine ${state}`,
  failureFrom: 'data',
});
const INACTIVE = stateNotices('inactive');
const ACTIVE = stateNotices('active');
const REASON_REQUIRED = 'Reason is required to set machine inactive';

const userId = () => sessionStore.getItem(SessionKey.userId) ?? '';
const id = (m: Machine) => displayText(m.machine_id, '');

function MachineLines({ machine, processLabel }: { machine: Machine; processLabel: string }) {
  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', gap: 0.5, my: 1 }}>
      <Box>
        <ValueChip value={machine.machine_id} />
      </Box>
      <Typography sx={{ fontWeight: 'bold' }}>{displayText(machine.machine_name)}</Typography>
      <Typography variant="body2">
        {processLabel}
        {displayText(machine.process_type_name, '')}
      </Typography>
    </Box>
  );
}

export default function MachineListPage() {
  const navigate = useNavigate();
  useEffect(() => sessionStore.removeItem(HandOverKey.machineId), []);
  const factoryName = sessionStore.getItem(FactoryKey.factoryName) ?? '';
  const texts: ListPageTexts = {
    title: 'Machine',
    description: `Manage and monitor machines and equipment${factoryName ? ` • ${factoryName}` : ''}`,
    searchPlaceholder: 'Search by Machine ID, Name, Process Type...',
    plural: 'machines',
    spinnerTitle: 'Loading Machine...',
    empty: { title: 'No Machines Found', noneLine: 'No machines available in this factory' },
  };
  const list = useListController<Machine>({
    load: (q) => MachineService.getMachineFactoryDetails<Machine>(q.keyword, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.tens,
  });
  const deactivate = useRecordDialog<{ reason: string }, Machine>({
    empty: { reason: '' },
    list,
    canSubmit: (v) => v.reason.trim() !== '',
    save: (v, m) => MachineService.setMachineInactive({ machine_id: m ? id(m) : '', user_id: userId(), inactive_reason: v.reason.trim() }),
    notices: INACTIVE,
  });
  const activate = useConfirm();
  const askActivate = (m: Machine) =>
    activate.ask({
      title: 'Set Machine Active',
      intro: 'You are about to set this machine as active:',
      content: (
        <>
          <MachineLines machine={m} processLabel="Process: " />
          <Typography sx={{ mt: 2 }}>This machine will be marked as active and visible for operations.</Typography>
        </>
      ),
      actionLabel: 'Set Active',
      actionColor: 'success',
      onConfirm: () => list.write(() => MachineService.setMachineActive({ machine_id: id(m), user_id: userId() }), ACTIVE),
    });
  const view = (m: Machine) => {
    sessionStore.setItem(HandOverKey.machineId, id(m));
    void navigate(`/machine/${encodeURIComponent(id(m))}`);
  };
  const reason = deactivate.form.field('reason');
  const machine = deactivate.row;

  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_MACHINE}
      texts={texts}
      rowKey={id}
      add={{ label: 'Add Machine', tooltip: 'Add New Machine', firstLabel: 'Add First Machine', access: Perm.SETTING_MACHINE, onAdd: () => void navigate('/machine/add') }}
      searchActions={
        hasAccess(Perm.SETTING_FACTORY) && (
          <Tooltip title="Machine Positions">
            <span>
              <Button variant="outlined" startIcon={<ReorderIcon />} onClick={() => void navigate('/machine/position')} sx={{ bgcolor: '#fff' }}>
                Position
              </Button>
            </span>
          </Tooltip>
        )
      }
      confirms={[activate]}
      columns={[
        col<Machine>('machine_id', 'Machine ID', (v) => <ValueChip value={v} />),
        col<Machine>('machine_name', 'Machine Name'),
        col<Machine>('process_type_name', 'Process Type'),
        col<Machine>('machine_spec', 'Machine Spec'),
        col<Machine>('machine_capacity', 'Capacity', (v, m) => `${displayText(v, '')} ${displayText(m.machine_capacity_unit, '')}`.trim() || '-'),
        col<Machine>('schedule_calibrate_repeat_month', 'Calibration Schedule', (v) => `${displayText(v, '')} months`),
        col<Machine>('status', 'Status', (_, m) =>
          isActiveMachine(m) ? <Chip size="small" color="success" label="ACTIVE" /> : <Chip size="small" color="default" label="INACTIVE" />,
        ),
        actionsCol<Machine>(
          (m) => (
            <>
              <RowAction label="View Details" icon={<VisibilityIcon />} onClick={() => view(m)} />
              {/* Each tooltip names the state the machine is in, not the one its dialog sets. */}
              {isActiveMachine(m) ? (
                <RowAction label="Set Machine Active" icon={<ToggleOnIcon />} color="error" onClick={() => deactivate.openFor(m)} />
              ) : (
                <RowAction label="Set Machine Deactive" icon={<ToggleOffIcon />} color="success" onClick={() => askActivate(m)} />
              )}
            </>
          ),
          { access: Perm.SETTING_MACHINE },
        ),
      ]}
    >
      <RecordDialog dialog={deactivate} title="Set Machine Inactive" submitLabel="Set Inactive">
        <Typography>You are about to set this machine as inactive:</Typography>
        {machine && <MachineLines machine={machine} processLabel="Process Type: " />}
        <Typography>This machine will be marked as inactive and hidden from active operations. You can reactivate it later if needed.</Typography>
        {/* The reason is marked from the moment the dialog opens, not once it has been left. */}
        <TextInput
          field={{ ...reason, error: reason.value?.trim() ? undefined : REASON_REQUIRED }}
          label="Inactive Reason"
          placeholder="Please provide a reason for marking this machine inactive"
          rows={3}
        />
      </RecordDialog>
    </ListPage>
  );
}
