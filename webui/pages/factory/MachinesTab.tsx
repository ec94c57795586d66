// The hub's machines: one machine per process type, the factory's machines and its
// machine-Arduino links with reset and delete.
import { useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Card, CardContent, Dialog, DialogActions, DialogContent, DialogTitle, IconButton, Stack, Typography } from '@mui/material';
import DeleteIcon from '@mui/icons-material/Delete';
import EditIcon from '@mui/icons-material/Edit';
import InfoIcon from '@mui/icons-material/Info';
import RestartAltIcon from '@mui/icons-material/RestartAlt';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { ChoiceInput, SelectInput, useChoices } from '../../core/form/index.ts';
import { actionsCol, col, DeleteRowButton, ListTable, RowAction, useDeleteConfirm, useListController } from '../../core/list/index.ts';
import { readNotices, runWrite } from '../../core/notices/index.ts';
import { readRowResults } from '../../core/services/envelope.ts';
import { FactoryService, type ClassificationProcessRow } from '../../core/services/FactoryService.ts';
import { MachineService, type FactoryMachineRow, type MachineArduinoRow, type MachineProcessRow } from '../../core/services/MachineService.ts';
import { HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ConfirmDialog } from '../../core/ui/confirm.tsx';
import { displayText } from '../../core/ui/displayText.ts';
import { notify } from '../../core/ui/notify.tsx';
import { PageSizes } from '../../core/ui/paging.ts';
import { useBusyReport } from '../../core/ui/useBusyReport.ts';
import type { TabProps } from './HubTabs.tsx';
import { distinctProcessTypes, saveOutcome } from './machineRules.ts';

interface MachineChoice { machine_id: string; machine_name: string }
const ALL = '__all__';

export function MachinesTab({ factoryId, classificationId, onBusy }: TabProps) {
  const navigate = useNavigate();
  const userId = sessionStore.getItem(SessionKey.userId) ?? '';
  // Every process type: a sixth one needs its machine too.
  const processRows = useChoices<MachineProcessRow>({
    load: () => MachineService.getMachineClassificationFactoryDetails(factoryId, classificationId, { page: 0, limit: 0 }),
    notices: {
      success: 'Success get data machine classification details',
      serverError: 'Failed to get data machine classification details',
      networkError: 'Failed to get data machine classification details',
      notFound: 'Machine Classification Detail not found',
      notFoundAsError: true,
    },
  });
  const processTypes = distinctProcessTypes(processRows.options);
  const [choosing, setChoosing] = useState(false);
  const [processType, setProcessType] = useState('');
  const [picks, setPicks] = useState<Record<string, string>>({});
  const [saving, setSaving] = useState(false);
  const [helpOpen, setHelpOpen] = useState(false);
  const machines = useChoices<MachineChoice>({
    load: () => MachineService.getMachineListperProcessType<MachineChoice>(processType, classificationId),
    notices: {
      success: 'Success get data machines',
      serverError: 'Failed to fetch machines for this process type',
      networkError: 'Error fetching machines for this process type',
      notFound: 'Failed to fetch machines for this process type',
      notFoundAsError: true,
    },
    autoLoad: false,
  });

  const selected = useListController<FactoryMachineRow>({
    load: (q) => MachineService.getMachineListSelected(factoryId, '', { page: q.page, limit: q.limit }),
    notices: readNotices('machines', { serverError: 'Failed to fetch selected machines', networkError: 'Failed to fetch selected machines', notFound: 'No machines selected.' }),
    pageSizes: PageSizes.fives,
  });
  const deleteMachine = useDeleteConfirm<FactoryMachineRow>({
    list: selected,
    call: (r) => MachineService.deleteMachine({ factory_id: factoryId, machine_id: displayText(r.machine_id, '') }),
    notices: { success: 'Success delete data machine', serverError: 'Failed to delete data machine', networkError: 'Failed to delete data machine', failureFrom: 'data' },
    texts: (r) => ({ kind: 'machine', title: 'Delete Machine', intro: 'You are about to delete this data:', values: [{ label: 'Machine: ', value: r.machine_name }], question: 'Are you sure to delete this data?', actionLabel: 'Yes', cancelLabel: 'No' }),
  });

  const links = useListController<MachineArduinoRow>({
    load: (q) => MachineService.getMachineArduinos(factoryId, '', { page: q.page, limit: q.limit }),
    notices: readNotices('machine arduinos', { serverError: 'Failed to get data machine arduinos', networkError: 'Failed to get data machine arduinos', notFound: 'Machine Arduino not found' }),
    pageSizes: PageSizes.fives,
  });
  const deleteLink = useDeleteConfirm<MachineArduinoRow>({
    list: links,
    call: (r) => MachineService.deleteMachineArduino({ machine_arduino_id: displayText(r.machine_arduino_id, '') }),
    notices: { success: 'Success delete data machine arduino', serverError: 'Failed to delete data machine arduino', networkError: 'Failed to delete data machine arduino', failureFrom: 'data' },
    texts: (r) => ({
      kind: 'machine arduino',
      title: 'Delete Machine Arduino',
      intro: 'You are about to delete this data',
      values: [
        { label: 'Machine Arduino ID: ', value: r.machine_arduino_id },
        { label: 'Process Type: ', value: r.process_type_name },
        { label: 'Group Arduino: ', value: r.arduino_group_name },
        { label: 'Arduino: ', value: r.mac_address },
        { label: 'Component: ', value: r.component_type_name },
        { label: 'Sub Component: ', value: r.sub_component_type_name },
      ],
      question: 'Are you sure?',
      actionLabel: 'Yes',
      cancelLabel: 'No',
    }),
  });

  // The reset dialog offers the classification's steps by name.
  const steps = useChoices<ClassificationProcessRow>({
    load: () => FactoryService.getClassificationFactoryDetails(classificationId, { page: 0, limit: 0 }),
    notices: readNotices('process type', { notFound: 'Process type not found', notFoundAsError: true }),
    autoLoad: false,
  });
  const [resetOpen, setResetOpen] = useState(false);
  const [resetPick, setResetPick] = useState(ALL);
  const [resetting, setResetting] = useState(false);

  useBusyReport(onBusy, processRows.loading || machines.loading || saving || selected.loading || selected.saving || links.loading || links.saving || resetting);

  const pickType = (id: string) => {
    setProcessType(id);
    machines.reload();
  };
  const saveSelection = async () => {
    const machineId = picks[processType];
    if (!machineId) return;
    setChoosing(false);
    setSaving(true);
    const read = await readRowResults(
      MachineService.saveMachineListperProcessType({ factory_id: factoryId, factory_classification_id: classificationId, process_type_id: processType, machine_id: machineId, user_id: userId }),
      'list',
    );
    setSaving(false);
    const outcome = saveOutcome(read);
    notify(outcome.ok ? 'success' : 'error', outcome.text);
    if (!outcome.ok) return;
    selected.reloadFirstPage();
    links.reloadFirstPage();
    notify('success', 'Machine Arduino synced successfully');
  };
  const openReset = () => {
    if (links.total === 0 && links.rows.length === 0) {
      notify('info', 'No machines selected to reset');
      return;
    }
    steps.reload();
    setResetPick(ALL);
    setResetOpen(true);
  };
  const confirmReset = async () => {
    const body =
      resetPick === ALL
        ? { factory_id: factoryId, factory_classification_id: classificationId, all_process_types: true as const, user_id: userId }
        : { factory_id: factoryId, factory_classification_id: classificationId, process_type_id: resetPick, user_id: userId };
    setResetting(true);
    const result = await runWrite(() => MachineService.resetMachineArduinoPerFactory(body), {
      success: 'Machine Arduino reset successfully',
      serverError: 'Failed to reset machine arduino',
      networkError: 'Failed to reset machine arduino',
      failureFrom: 'error',
    });
    setResetting(false);
    setResetOpen(false);
    setResetPick(ALL);
    if (result.ok) links.reloadFirstPage();
  };
  const view = (r: MachineArduinoRow) => {
    sessionStore.setItem(HandOverKey.machineId, displayText(r.machine_id, ''));
    sessionStore.setItem(HandOverKey.machineArduinoId, displayText(r.machine_arduino_id, ''));
    sessionStore.setItem(HandOverKey.processTypeId, displayText(r.process_type_id, ''));
    void navigate(`/factory/${encodeURIComponent(factoryId)}/${encodeURIComponent(displayText(r.machine_arduino_id, ''))}`);
  };
  const stepTypes = distinctProcessTypes(steps.options);
  const canChoose = hasAccess(Perm.SETTING_FACTORY);

  return (
    <Stack spacing={2}>
      <Card variant="outlined">
        <CardContent>
          <Stack direction="row" spacing={1} sx={{ alignItems: 'center', mb: 2 }}>
            <Typography sx={{ flexGrow: 1 }}>Select a Process Type first before choosing a Machine.</Typography>
            <IconButton aria-label="Process Type & Machine Selection" onClick={() => setHelpOpen(true)}>
              <InfoIcon />
            </IconButton>
            {canChoose && !choosing && (
              <Button variant="contained" startIcon={<EditIcon />} onClick={() => setChoosing(true)}>
                Edit Machines
              </Button>
            )}
          </Stack>
          <Stack direction={{ xs: 'column', md: 'row' }} spacing={2}>
            <Box sx={{ flex: 1 }}>
              <ChoiceInput<MachineProcessRow>
                field={{ value: processType, onChange: pickType, disabled: !choosing }}
                label="Process Type"
                placeholder="Select Process Type"
                options={processTypes}
                optionKey={(o) => o.process_type_id}
                optionLabel={(o) => `${displayText(o.process_type_id)} - ${displayText(o.process_type_name)}`}
              />
            </Box>
            <Box sx={{ flex: 1 }}>
              <ChoiceInput<MachineChoice>
                field={{ value: picks[processType] ?? '', onChange: (id) => setPicks((p) => ({ ...p, [processType]: id })), disabled: !choosing || processType === '' }}
                label="Machines"
                placeholder="Select Machine"
                options={machines.options}
                loading={machines.loading}
                optionKey={(o) => o.machine_id}
                optionLabel={(o) => `${displayText(o.machine_id)} - ${displayText(o.machine_name)}`}
              />
            </Box>
          </Stack>
          {choosing && (
            <Stack direction="row" spacing={1} sx={{ justifyContent: 'flex-end', mt: 2 }}>
              <Button
                onClick={() => {
                  setChoosing(false);
                  setPicks({});
                }}
              >
                Cancel
              </Button>
              <Button variant="contained" disabled={!picks[processType]} onClick={() => void saveSelection()}>
                Save Selection
              </Button>
            </Stack>
          )}
        </CardContent>
      </Card>
      <Card variant="outlined">
        <CardContent>
          <Typography variant="h6" sx={{ mb: 2 }}>
            Selected Machines
          </Typography>
          <ListTable
            list={selected}
            rowKey={(r) => `${displayText(r.process_type_id)}-${displayText(r.machine_id)}`}
            columns={[
              col<FactoryMachineRow>('process_type_id', 'Process Type', (v, r) => `${displayText(v)} - ${displayText(r.process_type_name)}`),
              col<FactoryMachineRow>('machine_id', 'Machine ID'),
              col<FactoryMachineRow>('machine_name', 'Machine Name'),
              actionsCol<FactoryMachineRow>((r) => <DeleteRowButton del={deleteMachine} row={r} label="Delete Machine" />, { access: Perm.SETTING_FACTORY }),
            ]}
            empty={{ title: 'No machines selected.' }}
          />
        </CardContent>
      </Card>
      <Card variant="outlined">
        <CardContent>
          <Stack direction="row" sx={{ alignItems: 'center', justifyContent: 'space-between', mb: 2 }}>
            <Typography variant="h6">Machine Arduino</Typography>
            {hasAccess(Perm.SETTING_MACHINEARDUINO) && (
              <Button variant="outlined" color="warning" startIcon={<RestartAltIcon />} onClick={openReset}>
                Reset Machine Arduino
              </Button>
            )}
          </Stack>
          <ListTable
            list={links}
            rowKey={(r) => displayText(r.machine_arduino_id)}
            columns={[
              col<MachineArduinoRow>('machine_id', 'Machine'),
              col<MachineArduinoRow>('process_type_name', 'Process Type'),
              col<MachineArduinoRow>('arduino_group_name', 'Group Arduino'),
              col<MachineArduinoRow>('arduino_id', 'Arduino', (v, r) => `${displayText(v)} - ${displayText(r.mac_address)}`),
              col<MachineArduinoRow>('component_type_name', 'Component Type'),
              col<MachineArduinoRow>('sub_component_type_name', 'Sub Component Type'),
              actionsCol<MachineArduinoRow>(
                (r) => (
                  <>
                    <RowAction label="View Machine Arduino" icon={<VisibilityIcon />} onClick={() => view(r)} />
                    <RowAction label="Delete Machine Arduino" icon={<DeleteIcon />} color="error" access={Perm.SETTING_MACHINEARDUINO} onClick={() => deleteLink.ask(r)} />
                  </>
                ),
                { access: Perm.VIEW_MACHINEARDUINO },
              ),
            ]}
            empty={{ title: 'No Machine Arduino data found.' }}
          />
        </CardContent>
      </Card>
      <Dialog open={helpOpen} onClose={() => setHelpOpen(false)}>
        <DialogTitle>Process Type &amp; Machine Selection</DialogTitle>
        <DialogContent>
          <Typography>Before selecting machines, please note:</Typography>
          <Typography>
            {'• '}
            <b>Select Process Type first</b>
          </Typography>
          <Typography>
            {'• Each Process Type can have '}
            <u>only one</u>
            {' assigned machine'}
          </Typography>
          <Typography>• Arduino details will appear after selecting a machine</Typography>
        </DialogContent>
        <DialogActions>
          <Button onClick={() => setHelpOpen(false)}>OK</Button>
        </DialogActions>
      </Dialog>
      <Dialog open={resetOpen} onClose={() => setResetOpen(false)} maxWidth="sm" fullWidth>
        <DialogTitle>Confirm Reset Machine Arduino</DialogTitle>
        <DialogContent>
          <Stack spacing={2} sx={{ pt: 1 }}>
            <Typography>Are you sure you want to reset the Machine Arduino?</Typography>
            <SelectInput
              field={{ value: resetPick, onChange: setResetPick }}
              label="Select Process Type"
              options={[{ value: ALL, label: 'All Process Types' }, ...stepTypes.map((s) => ({ value: displayText(s.process_type_id, ''), label: displayText(s.process_type_name) }))]}
            />
            <Typography color="warning.main">Warning: This action will delete all current Arduino for the selected machines and restore default settings.</Typography>
          </Stack>
        </DialogContent>
        <DialogActions>
          <Button onClick={() => setResetOpen(false)}>Cancel</Button>
          <Button variant="contained" color="warning" disabled={resetting} onClick={() => void confirmReset()}>
            Confirm Reset
          </Button>
        </DialogActions>
      </Dialog>
      <ConfirmDialog controller={deleteMachine.confirm} />
      <ConfirmDialog controller={deleteLink.confirm} />
    </Stack>
  );
}
