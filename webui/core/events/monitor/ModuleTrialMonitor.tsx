// The module trial monitor, shared by the classification-tree and the factory-tree routes: the
// trial's modules and run rows, live redraw from the event channel, and the run controls.
import { memo, useCallback, useEffect, useMemo, useReducer, useRef, useState, type ReactNode } from 'react';
import { useNavigate, useParams } from 'react-router-dom';
import {
  Accordion,
  AccordionDetails,
  AccordionSummary,
  Alert,
  Box,
  Button,
  Card,
  CardContent,
  Chip,
  IconButton,
  Paper,
  Stack,
  Tab,
  Table,
  TableBody,
  TableCell,
  TableContainer,
  TableHead,
  TableRow,
  Tabs,
  Tooltip,
  Typography,
} from '@mui/material';
import ArrowBackIcon from '@mui/icons-material/ArrowBack';
import ExpandMoreIcon from '@mui/icons-material/ExpandMore';
import PlayArrowIcon from '@mui/icons-material/PlayArrow';
import StopIcon from '@mui/icons-material/Stop';
import PauseIcon from '@mui/icons-material/Pause';
import ReplayIcon from '@mui/icons-material/Replay';
import { hasAccess } from '../../access/hasAccess.ts';
import { Perm } from '../../access/permissions.ts';
import { usePageGuard } from '../../access/usePageGuard.ts';
import { errorCode, errorMessage, readList } from '../../services/envelope.ts';
import { InstructionArduinoService, type ArduinoReadiness } from '../../services/InstructionArduinoService.ts';
import { InstructionModuleService } from '../../services/InstructionModuleService.ts';
import { QcService, type ErrorNotification, type RunCommand } from '../../services/QcService.ts';
import { FactoryKey, HandOverKey, SessionKey } from '../../session/keys.ts';
import { sessionStore } from '../../session/sessionStore.ts';
import { useBreadcrumbs } from '../../ui/breadcrumbs.tsx';
import { useDebouncedAction } from '../../ui/debounce.ts';
import { ModalSpinner } from '../../ui/ModalSpinner.tsx';
import { useNotify } from '../../ui/notify.tsx';
import { PagedTable, type Column } from '../../ui/PagedTable.tsx';
import { PageHeader } from '../../ui/PageHeader.tsx';
import { PageSizes } from '../../ui/paging.ts';
import { cell } from '../format.ts';
import { ErrorHandlingPopup, ResumeHandlingPopup } from '../NoticePopups.tsx';
import { isPictureReading, pictureFileName, readingText } from '../sensors.ts';
import type { RunRow, SensorReading } from '../types.ts';
import { useEventChannel } from '../useEventChannel.ts';
import { ArduinoStatusDialog } from './ArduinoStatusDialog.tsx';
import {
  allExpanded,
  initialMonitorState,
  monitorReducer,
  ongoingRows,
  readModules,
  runKeyOf,
  type MonitorModule,
  type MonitorTree,
  type RunKey,
} from './monitorState.ts';
import { RunTable, type ActionCell, type ParamsMode } from './RunRowTables.tsx';
import { ResumeDialog, StopDialog } from './RunDialogs.tsx';
import { readStartAnswer, START_LOCK_MS, START_NETWORK_ERROR } from './startAnswer.ts';

export const NO_RUN_KEY_TEXT =
  'Run controls are disabled: no instruction row of this trial names a device and a machine to run it on.';

const ERROR_PAGE_SIZES = PageSizes.fives;

export interface ModuleTrialMonitorProps {
  tree: MonitorTree;
  /** Opens the regulation dialog for a row; the "Action" buttons show disabled without it. */
  onRegulation?: (row: RunRow, reload: () => void) => void;
  /** Opens "Sync to Master"; the button shows disabled without it. */
  onSyncToMaster?: () => void;
}

type Sent = 'ok' | 'server' | 'network';

async function send(call: Promise<{ data: unknown }>): Promise<Sent> {
  try {
    return errorCode((await call).data) === 0 ? 'ok' : 'server';
  } catch {
    return 'network';
  }
}

function useSessionValues() {
  return useMemo(
    () => ({
      classificationId: sessionStore.getItem(FactoryKey.classificationId) ?? '',
      classificationName: sessionStore.getItem(FactoryKey.classificationName) ?? '',
      userId: sessionStore.getItem(SessionKey.userId) ?? '',
      role: sessionStore.getItem(SessionKey.userRole) ?? '',
    }),
    [],
  );
}

/** Saves a camera picture under the reading's name; only picture addresses are followed. */
async function downloadPicture(r: SensorReading): Promise<void> {
  const address = String(r.sensor_value ?? '');
  const name = pictureFileName(r.sub_component_type_name ?? '');
  let href = address;
  let revoke = false;
  if (/^https?:\/\//i.test(address)) {
    try {
      const blob = await (await fetch(address)).blob();
      href = URL.createObjectURL(blob);
      revoke = true;
    } catch {
      // A camera without CORS: the browser still saves or opens the address itself.
    }
  } else if (!/^data:image\//i.test(address)) {
    return;
  }
  const a = document.createElement('a');
  a.href = href;
  a.download = name;
  a.rel = 'noopener';
  document.body.appendChild(a);
  a.click();
  a.remove();
  if (revoke) setTimeout(() => URL.revokeObjectURL(href), 1000);
}

const SensorTable = memo(function SensorTable({ readings }: { readings: readonly SensorReading[] }) {
  return (
    <TableContainer component={Paper} variant="outlined">
      <Table size="small" aria-label="Sensor Process Type">
        <TableHead>
          <TableRow>
            <TableCell>Sub Component Type</TableCell>
            <TableCell>Value</TableCell>
            <TableCell>Time</TableCell>
          </TableRow>
        </TableHead>
        <TableBody>
          {readings.map((r, i) => (
            <TableRow key={`${r.sub_component_type_name ?? ''}-${i}`}>
              <TableCell>{cell(r.sub_component_type_name)}</TableCell>
              <TableCell>
                {isPictureReading(r) ? (
                  <Tooltip title="Download Image">
                    <Button size="small" variant="outlined" onClick={() => void downloadPicture(r)}>
                      Download
                    </Button>
                  </Tooltip>
                ) : (
                  readingText(r)
                )}
              </TableCell>
              <TableCell>{cell(r.sensor_time)}</TableCell>
            </TableRow>
          ))}
        </TableBody>
      </Table>
    </TableContainer>
  );
});

const errorColumns: Column<ErrorNotification>[] = [
  { id: 'header', label: 'Header ID', render: (r) => cell(r.header_id) },
  { id: 'machine', label: 'Machine', render: (r) => cell(r.machine_name) },
  { id: 'ct', label: 'Component Type', render: (r) => cell(r.component_type_name) },
  { id: 'sct', label: 'Sub Component Type', render: (r) => cell(r.sub_component_type_name) },
  { id: 'print', label: 'Text in Print', render: (r) => cell(r.text_in_print) },
  { id: 'error', label: 'Error', render: (r) => `${r.error_id ?? ''} - ${r.descriptions ?? ''}` },
  { id: 'mac', label: 'Arduino MAC', render: (r) => cell(r.arduino_mac) },
];

interface SummaryProps {
  instruction: MonitorModule['instruction'];
  chipsShown: boolean;
  processTypeId?: string;
  processTypeName?: string;
  machineId?: string;
  machineName?: string;
}

// Row updates change the module but never its summary.
const ModuleSummary = memo(function ModuleSummary(p: SummaryProps) {
  return (
    <Stack direction="row" spacing={1} sx={{ alignItems: 'center', flexWrap: 'wrap' }}>
      <Typography sx={{ fontWeight: 700 }}>{`${p.instruction.step_no ?? ''}. ${p.instruction.description ?? ''}`}</Typography>
      {p.chipsShown && (
        <>
          <Chip size="small" label={`Instruction ID: ${p.instruction.instruction_id}`} />
          <Chip size="small" label={`Process Type: ${p.processTypeId ?? ''} - ${p.processTypeName ?? ''}`} />
          {p.machineId && <Chip size="small" label={`Machine: ${p.machineId} - ${p.machineName ?? ''}`} />}
        </>
      )}
    </Stack>
  );
});

const ModuleSection = memo(function ModuleSection(props: {
  module: MonitorModule;
  open: boolean;
  tree: MonitorTree;
  params: ParamsMode;
  action?: ActionCell;
  onToggle(id: string): void;
}) {
  const { module: m, open, tree, params, action, onToggle } = props;
  const id = m.instruction.instruction_id;
  const first = m.instruction_details[0];
  const chipsShown = tree === 'classification' || Boolean(first?.machine_id);
  return (
    <Accordion
      expanded={open}
      onChange={() => onToggle(id)}
      slotProps={{ transition: { unmountOnExit: true } }}
      data-testid="module-section"
      data-instruction-id={id}
    >
      <AccordionSummary expandIcon={<ExpandMoreIcon />}>
        <ModuleSummary
          instruction={m.instruction}
          chipsShown={chipsShown}
          processTypeId={first?.process_type_id}
          processTypeName={first?.process_type_name}
          machineId={first?.machine_id}
          machineName={first?.machine_name}
        />
      </AccordionSummary>
      <AccordionDetails>
        {m.instruction_details.length === 0 ? (
          <Typography color="text.secondary">No instruction details available.</Typography>
        ) : (
          <RunTable rows={m.instruction_details} kind="module" params={params} action={action} empty={{ title: '' }} />
        )}
      </AccordionDetails>
    </Accordion>
  );
});

/** The previous list while it holds the same rows, so a view of it need not redraw. */
function useStableRows<T>(rows: T[]): T[] {
  const last = useRef(rows);
  const prev = last.current;
  if (prev !== rows && (prev.length !== rows.length || prev.some((r, i) => r !== rows[i]))) last.current = rows;
  return last.current;
}

function TabTitle({ children }: { children: ReactNode }) {
  return (
    <Typography variant="h6" sx={{ mb: 2 }}>
      {children}
    </Typography>
  );
}

interface HeaderProps {
  trialId: string;
  classificationId: string;
  classificationName: string;
  onBack(): void;
}

const MonitorHeader = memo(function MonitorHeader({ trialId, classificationId, classificationName, onBack }: HeaderProps) {
  const chip = { bgcolor: 'rgba(255,255,255,0.2)', color: '#fff' };
  return (
    <PageHeader
      title="Monitoring Trial Details"
      description="Real-time monitoring and control of trial processes"
      leading={
        <Tooltip title="Back to Trial Instruction Module">
          <IconButton aria-label="Back to Trial Instruction Module" sx={{ color: '#fff' }} onClick={onBack}>
            <ArrowBackIcon />
          </IconButton>
        </Tooltip>
      }
      actions={
        <>
          <Chip sx={chip} label={`Trial ID: ${trialId}`} />
          <Chip sx={chip} label={`${classificationId} - ${classificationName}`} />
        </>
      }
    />
  );
});

interface ControlBarProps {
  tree: MonitorTree;
  /** No run key: every run control is off. */
  runOff: boolean;
  startLock: boolean;
  showNoKey: boolean;
  onSync?: () => void;
  onArduino(): void;
  onStart(): void;
  onStop(): void;
  onPause(): void;
  onResume(): void;
}

const RUN_TEXTS: Record<MonitorTree, { start: string; stop: string; pause: string; resume: string }> = {
  classification: { start: 'Start Process', stop: 'Stop Process', pause: 'Pause Process', resume: 'Resume Process' },
  factory: { start: 'Start Trial Process', stop: 'Stop', pause: 'Pause', resume: 'Resume' },
};

const ControlBar = memo(function ControlBar(p: ControlBarProps) {
  const texts = RUN_TEXTS[p.tree];
  const runButton = (label: string, tooltip: string, icon: ReactNode, onClick: () => void, disabled: boolean) => (
    <Tooltip title={tooltip} key={label}>
      <span>
        {p.tree === 'classification' ? (
          <IconButton aria-label={tooltip} color="primary" disabled={disabled} onClick={onClick}>
            {icon}
          </IconButton>
        ) : (
          <Button variant="contained" startIcon={icon} disabled={disabled} onClick={onClick}>
            {label}
          </Button>
        )}
      </span>
    </Tooltip>
  );
  return (
    <Card sx={{ mb: 2 }}>
      <CardContent>
        <Stack direction="row" spacing={1} sx={{ alignItems: 'center', flexWrap: 'wrap' }}>
          {p.tree === 'classification' && (
            <Button variant="outlined" disabled={!p.onSync} onClick={p.onSync}>
              Sync to Master
            </Button>
          )}
          <Button variant="outlined" onClick={p.onArduino}>
            Check Arduino Status
          </Button>
          <Box sx={{ flexGrow: 1 }} />
          {runButton('Start', texts.start, <PlayArrowIcon />, p.onStart, p.runOff || p.startLock)}
          {runButton('Stop', texts.stop, <StopIcon />, p.onStop, p.runOff)}
          {runButton('Pause', texts.pause, <PauseIcon />, p.onPause, p.runOff)}
          {runButton('Resume', texts.resume, <ReplayIcon />, p.onResume, p.runOff)}
        </Stack>
        {p.showNoKey && (
          <Alert severity="warning" sx={{ mt: 2 }} data-testid="no-run-key">
            {NO_RUN_KEY_TEXT}
          </Alert>
        )}
      </CardContent>
    </Card>
  );
});

export function ModuleTrialMonitor({ tree, onRegulation, onSyncToMaster }: ModuleTrialMonitorProps) {
  const granted = usePageGuard(Perm.VIEW_FC_MODULE_TRIAL);
  const { trialID = '' } = useParams();
  const trialId = trialID;
  const navigate = useNavigate();
  const [notify] = useNotify();
  const session = useSessionValues();
  const { trail, backdrop } = useBreadcrumbs();

  const [state, dispatch] = useReducer(monitorReducer, initialMonitorState);
  const [runKey, setRunKey] = useState<RunKey | null>(null);
  const [loaded, setLoaded] = useState(false);
  const [busy, setBusy] = useState(0);
  const [tab, setTab] = useState(0);
  const [resumeRows, setResumeRows] = useState<RunRow[]>([]);
  const [errors, setErrors] = useState<{ rows: ErrorNotification[]; total: number; page: number; limit: number }>({
    rows: [],
    total: 0,
    page: 0,
    limit: ERROR_PAGE_SIZES[0],
  });
  const [startLock, setStartLock] = useState(false);
  // Every code-0 start answer gets its own 5 s timer: a later answer never swallows the notice of an earlier one.
  const startTimers = useRef(new Set<ReturnType<typeof setTimeout>>());
  const [stopOpen, setStopOpen] = useState(false);
  const [notes, setNotes] = useState('');
  const [resumeOpen, setResumeOpen] = useState(false);
  const [check, setCheck] = useState<{ rows: RunRow[]; selected: RunRow | null }>({ rows: [], selected: null });
  const [arduinoOpen, setArduinoOpen] = useState(false);
  const [arduinoLoading, setArduinoLoading] = useState(false);
  const [arduinoServices, setArduinoServices] = useState<ArduinoReadiness[]>([]);

  const canRun = hasAccess(Perm.SETTING_FC_MODULE_TRIAL);
  const showAction = hasAccess(Perm.VIEW_FC_MODULE_TRIAL_REGULATION);

  useEffect(() => {
    const timers = startTimers.current;
    return () => {
      for (const t of timers) clearTimeout(t);
      timers.clear();
    };
  }, []);

  /** Runs a call under the modal spinner; it closes whatever the outcome. */
  const spin = useCallback(async <T,>(work: () => Promise<T>): Promise<T> => {
    setBusy((n) => n + 1);
    try {
      return await work();
    } finally {
      setBusy((n) => n - 1);
    }
  }, []);

  const loadResumeRows = useCallback(
    async (formulaId: string) => {
      const r = await readList<RunRow>(QcService.getInstructionForOnGoingResume<RunRow>(session.classificationId, trialId, formulaId));
      if (r.outcome === 'ok') {
        setResumeRows(r.rows);
        notify('success', 'Success get data On going resume instruction');
      } else if (r.outcome === 'network') {
        notify('error', 'Network error: Failed to get data On going resume instruction');
      } else {
        setResumeRows([]);
        notify('error', errorMessage(r.body) || 'Server error: Failed to get data On going resume instruction');
      }
    },
    [notify, session.classificationId, trialId],
  );

  const loadTrial = useDebouncedAction(() =>
    spin(async () => {
      let body: unknown;
      try {
        body = (await InstructionModuleService.getModuleTestingByID<unknown>(session.classificationId, trialId, session.role)).data;
      } catch {
        notify('error', 'Network error: Failed to get data Instruction Module');
        return;
      }
      setLoaded(true);
      if (errorCode(body) !== 0) {
        dispatch({ type: 'loaded', modules: [] });
        setRunKey(null);
        notify('error', errorMessage(body) || 'Server error: Failed to get data Instruction Module');
        return;
      }
      const modules = readModules((body as { data?: unknown }).data);
      dispatch({ type: 'loaded', modules });
      const key = runKeyOf(modules);
      setRunKey(key);
      const firstRow = modules[0]?.instruction_details[0];
      if (firstRow) {
        // Read-only: asked for even when the key lacks an id (the run controls are off then).
        await loadResumeRows(key?.formulaId ?? (typeof firstRow.formula_id === 'string' ? firstRow.formula_id : ''));
        notify('success', 'Success get data Instruction Module');
      }
    }),
  );

  const loadErrors = useDebouncedAction((page: number, limit: number) =>
    spin(async () => {
      const r = await readList<ErrorNotification>(QcService.getErrorNotification(session.classificationId, trialId, { page, limit }), {
        success: 'Success get data error notification',
        notFound: 'Error notification not found',
        notFoundAsError: true,
        serverError: 'Server error: Failed to get data error notification',
        networkError: 'Network error: Failed to get data error notification',
      });
      if (r.notice) notify(r.notice.kind, r.notice.text);
      // No answer leaves the list as it was; only an error code empties it.
      if (r.outcome !== 'network') setErrors({ rows: r.rows, total: r.total, page, limit });
    }),
  );

  useEffect(() => {
    if (!granted || !trialId) return;
    sessionStore.removeItem(HandOverKey.instructionId);
    loadTrial();
    loadErrors(0, ERROR_PAGE_SIZES[0]);
  }, [granted, trialId, loadTrial, loadErrors]);

  useEventChannel(
    'registered',
    { 'updatedata/instructionsuccess': (payload) => dispatch({ type: 'event', payload, trialId, tree }) },
    { enabled: granted && trialId !== '', delivery: 'frame' },
  );

  const command = useCallback(
    (key: RunKey): RunCommand => ({
      factory_classification_id: session.classificationId,
      trial_id: trialId,
      formula_id: key.formulaId,
      machine_id: key.machineId,
      device_id: key.deviceId,
      user_id: session.userId,
    }),
    [session.classificationId, session.userId, trialId],
  );

  const start = useDebouncedAction(() => {
    if (!runKey) return;
    return spin(async () => {
      let body: unknown;
      try {
        body = (await QcService.startModuleTesting(command(runKey))).data;
      } catch {
        notify('error', START_NETWORK_ERROR);
        return;
      }
      const outcome = readStartAnswer(body);
      if (!outcome.ok) {
        setStartLock(false);
        notify('error', outcome.notice);
        return;
      }
      if (outcome.lock) setStartLock(true);
      const timer = setTimeout(() => {
        startTimers.current.delete(timer);
        setStartLock(false);
        notify('success', outcome.notice);
      }, START_LOCK_MS);
      startTimers.current.add(timer);
    });
  });

  const pause = useDebouncedAction(() => {
    if (!runKey) return;
    return spin(async () => {
      const sent = await send(QcService.pauseModuleTesting(command(runKey)));
      if (sent === 'ok') notify('success', 'Success to pause Module Testing');
      else notify('error', 'Failed to pause Module Testing');
    });
  });

  const stop = useDebouncedAction((typed: string) => {
    if (!runKey) return;
    return spin(async () => {
      const sent = await send(QcService.stopModuleTesting({ ...command(runKey), notes: typed }));
      if (sent === 'ok') {
        setNotes('');
        notify('success', 'Success to Stop Module Testing');
      } else {
        setStopOpen(true);
        notify('error', 'Failed to Stop Module Testing');
      }
    });
  });

  const checkResume = useDebouncedAction(() => {
    if (!runKey) return;
    return spin(async () => {
      let body: unknown;
      try {
        body = (await QcService.checkResumeModuleTesting(command(runKey))).data;
      } catch {
        notify('error', 'Network error: Failed to resume Module Testing');
        return;
      }
      if (errorCode(body) !== 0) {
        setCheck((c) => ({ ...c, rows: [] }));
        notify('error', 'Server error: Failed to resume Module Testing');
        return;
      }
      const b = body as { data?: unknown; selected_instruction?: unknown };
      const rows = Array.isArray(b.data) ? (b.data as RunRow[]) : [];
      const selected = typeof b.selected_instruction === 'object' && b.selected_instruction !== null ? (b.selected_instruction as RunRow) : null;
      setCheck({ rows, selected });
      notify('success', 'Success check resume Module Testing');
    });
  });

  const resume = useDebouncedAction(() => {
    if (!runKey) return;
    return spin(async () => {
      const sent = await send(QcService.resumeModuleTesting({ ...command(runKey), selected_module: '', selected_instruction: null }));
      if (sent === 'ok') notify('success', 'Success to resume Module Testing');
      else notify('error', 'Failed to resume Module Testing');
    });
  });

  const loadArduino = useDebouncedAction(async () => {
    setArduinoLoading(true);
    try {
      const r = await readList<ArduinoReadiness>(InstructionArduinoService.getStatusArduino(session.classificationId));
      if (r.outcome === 'ok') {
        setArduinoServices(r.rows);
        notify('success', 'Success get data status arduino');
      } else if (r.outcome === 'network') {
        notify('error', 'Network error: Failed to get data status arduino');
      } else {
        setArduinoServices([]);
        notify('error', errorMessage(r.body) || 'Server error: Failed to get data status arduino');
      }
    } finally {
      setArduinoLoading(false);
    }
  });

  const onToggle = useCallback((id: string) => dispatch({ type: 'toggle', id }), []);
  const reload = useCallback(() => loadTrial(), [loadTrial]);
  const action = useMemo<ActionCell | undefined>(
    () => (showAction ? { onOpen: onRegulation ? (row: RunRow) => onRegulation(row, reload) : undefined } : undefined),
    [showAction, onRegulation, reload],
  );
  const ongoing = useStableRows(useMemo(() => ongoingRows(state.modules), [state.modules]));
  const onBack = useCallback(
    () => navigate(`/factory_classification/${session.classificationId}/module/trial`),
    [navigate, session.classificationId],
  );
  const openArduino = useCallback(() => {
    setArduinoOpen(true);
    loadArduino();
  }, [loadArduino]);
  const openStop = useCallback(() => setStopOpen(true), []);
  const openResume = useCallback(() => {
    setCheck({ rows: [], selected: null });
    setResumeOpen(true);
    checkResume();
  }, [checkResume]);

  const params: ParamsMode = tree === 'classification' ? 'parsed' : 'raw';
  const runOff = !runKey;
  // A busy channel redraws the page many times a second: the parts an event does not touch are
  // kept as the same elements, so React leaves them alone.
  const tabsCard = useMemo(
    () => (
      <Card sx={{ mb: 2 }}>
        <Tabs value={tab} onChange={(_e, v: number) => setTab(v)} variant="scrollable">
          <Tab label="ON GOING INSTRUCTION" />
          <Tab label={tree === 'classification' ? 'SENSOR PROCESS TYPE' : 'ON GOING RESUME INSTRUCTION'} />
          <Tab label="ERROR NOTIFICATIONS" />
        </Tabs>
        <CardContent>
          {tab === 0 && (
            <>
              <TabTitle>On Going Instruction</TabTitle>
              <RunTable
                rows={ongoing}
                kind="ongoing"
                params={params}
                label="On Going Instruction"
                empty={{ title: 'No Ongoing Instructions', line: 'No instructions are currently being executed' }}
              />
            </>
          )}
          {tab === 1 && tree === 'classification' && (
            <>
              <TabTitle>Sensor Process Type</TabTitle>
              <SensorTable readings={state.readings} />
            </>
          )}
          {tab === 1 && tree === 'factory' && (
            <>
              <TabTitle>On Going Resume Instruction</TabTitle>
              <RunTable
                rows={resumeRows}
                kind="resume"
                params="raw"
                label="On Going Resume Instruction"
                empty={{ title: 'No Ongoing Resume Instructions', line: 'No resume instructions are currently available' }}
              />
            </>
          )}
          {tab === 2 && (
            <>
              <TabTitle>Error Notification</TabTitle>
              <PagedTable
                columns={errorColumns}
                rows={errors.rows}
                rowKey={(r, i) => (r.id !== undefined ? String(r.id) : `#${i}`)}
                page={errors.page}
                limit={errors.limit}
                total={errors.total}
                pageSizes={ERROR_PAGE_SIZES}
                onPageChange={(p) => loadErrors(p, errors.limit)}
                onLimitChange={(l) => loadErrors(0, l)}
                empty={{ title: 'No Error Notifications', noneLine: 'No error notifications at the moment' }}
                size="small"
              />
            </>
          )}
        </CardContent>
      </Card>
    ),
    [tab, tree, params, ongoing, state.readings, resumeRows, errors, loadErrors],
  );
  const dialogs = useMemo(
    () => (
      <>
        <StopDialog
          open={stopOpen}
          notes={notes}
          onNotes={setNotes}
          onCancel={() => setStopOpen(false)}
          onConfirm={() => {
            setStopOpen(false);
            stop(notes);
          }}
        />
        <ResumeDialog
          open={resumeOpen}
          rows={check.rows}
          selected={check.selected}
          onCancel={() => setResumeOpen(false)}
          onConfirm={() => {
            setResumeOpen(false);
            resume();
          }}
        />
        <ArduinoStatusDialog
          open={arduinoOpen}
          loading={arduinoLoading}
          services={arduinoServices}
          onRefresh={() => loadArduino()}
          onClose={() => setArduinoOpen(false)}
          onStartAnyway={
            runOff
              ? undefined
              : () => {
                  setArduinoOpen(false);
                  start();
                }
          }
        />
        <ErrorHandlingPopup
          open={state.errorPopup.open}
          notice={state.errorPopup.notice}
          onClose={() => dispatch({ type: 'closePopup', which: 'error' })}
        />
        <ResumeHandlingPopup
          open={state.resumePopup.open}
          notice={state.resumePopup.notice}
          onClose={() => dispatch({ type: 'closePopup', which: 'resume' })}
          onOk={() => dispatch({ type: 'closePopup', which: 'both' })}
        />
        <ModalSpinner
          open={busy > 0}
          title="Loading Monitoring Trial Details..."
          message="Please wait while we fetch the trial information..."
        />
      </>
    ),
    [stopOpen, notes, stop, resumeOpen, check, resume, arduinoOpen, arduinoLoading, arduinoServices, loadArduino, runOff, start, state.errorPopup, state.resumePopup, busy],
  );

  if (!granted) return null;

  const everyOpen = allExpanded(state);
  const anyOpen = state.modules.some((m) => state.expanded.has(m.instruction.instruction_id));

  return (
    <Box>
      {backdrop}
      <MonitorHeader
        trialId={trialId}
        classificationId={session.classificationId}
        classificationName={session.classificationName}
        onBack={onBack}
      />
      <Box sx={{ mb: 2 }}>{trail}</Box>

      {canRun && (
        <ControlBar
          tree={tree}
          runOff={runOff}
          startLock={startLock}
          showNoKey={loaded && runOff}
          onSync={onSyncToMaster}
          onArduino={openArduino}
          onStart={start}
          onStop={openStop}
          onPause={pause}
          onResume={openResume}
        />
      )}

      {tabsCard}

      <Stack direction="row" spacing={1} sx={{ mb: 1 }}>
        {!everyOpen && (
          <Button size="small" onClick={() => dispatch({ type: 'expandAll' })}>
            Expand All
          </Button>
        )}
        {anyOpen && (
          <Button size="small" onClick={() => dispatch({ type: 'closeAll' })}>
            Close All
          </Button>
        )}
      </Stack>

      {state.modules.length === 0 ? (
        <Card>
          <CardContent sx={{ textAlign: 'center', py: 4 }}>
            <Typography variant="h6">No Instruction Modules</Typography>
            <Typography color="text.secondary">No instruction modules are currently available</Typography>
          </CardContent>
        </Card>
      ) : (
        state.modules.map((m, i) => (
          <ModuleSection
            key={`${m.instruction.instruction_id}-${i}`}
            module={m}
            open={state.expanded.has(m.instruction.instruction_id)}
            tree={tree}
            params={params}
            action={action}
            onToggle={onToggle}
          />
        ))
      )}

      {dialogs}
    </Box>
  );
}

