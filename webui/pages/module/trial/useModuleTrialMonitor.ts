// The monitor's state and calls, for both trees, as one object the page lays out. Everything
// handed to the memoised view parts keeps its identity while its content is the same, so a busy
// event channel redraws only what an event changed.
import { useCallback, useEffect, useMemo, useReducer, useRef, useState } from 'react';
import { useNavigate, useParams } from 'react-router-dom';
import { hasAccess } from '../../../core/access/hasAccess.ts';
import { Perm } from '../../../core/access/permissions.ts';
import { usePageGuard } from '../../../core/access/usePageGuard.ts';
import type { RunRow, SensorReading } from '../../../core/events/types.ts';
import { useEventChannel } from '../../../core/events/useEventChannel.ts';
import { useListController, type ListController } from '../../../core/list/useListController.ts';
import { readNotices } from '../../../core/notices/texts.ts';
import { readList, readOne, writeResult } from '../../../core/services/envelope.ts';
import { InstructionArduinoService, type ArduinoReadiness } from '../../../core/services/InstructionArduinoService.ts';
import { InstructionModuleService } from '../../../core/services/InstructionModuleService.ts';
import { QcService, type ErrorNotification, type RunCommand } from '../../../core/services/QcService.ts';
import { FactoryKey, HandOverKey, SessionKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { useDebouncedAction } from '../../../core/ui/debounce.ts';
import { useNotify } from '../../../core/ui/notify.tsx';
import { PageSizes } from '../../../core/ui/paging.ts';
import type { ControlBarProps } from './ControlBar.tsx';
import type { MonitorHeaderProps } from './MonitorHeader.tsx';
import {
  initialMonitorState,
  monitorReducer,
  ongoingRows,
  readModules,
  runKeyOf,
  type MonitorModule,
  type MonitorTree,
  type Popup,
  type RunKey,
} from './monitorState.ts';
import type { ActionCell, ParamsMode } from './RunRowTables.tsx';
import { readStartAnswer, START_LOCK_MS } from './startAnswer.ts';

export interface StopDialogState {
  open: boolean;
  notes: string;
  setNotes(text: string): void;
  cancel(): void;
  confirm(): void;
}

export interface ResumeDialogState {
  open: boolean;
  rows: readonly RunRow[];
  selected: RunRow | null;
  cancel(): void;
  confirm(): void;
}

export interface ArduinoDialogState {
  open: boolean;
  loading: boolean;
  services: readonly ArduinoReadiness[];
  refresh(): void;
  close(): void;
  /** Absent while the trial cannot run. */
  startAnyway?: () => void;
}

export interface PopupsState {
  error: Popup;
  resume: Popup;
  closeError(): void;
  closeResume(): void;
  /** "OK" of the resume pop-up closes both. */
  okResume(): void;
}

export interface ModuleTrialMonitorController {
  /** False while the page guard holds the screen back: nothing is drawn. */
  granted: boolean;
  tree: MonitorTree;
  header: MonitorHeaderProps;
  /** The control bar; null without the trial setting permission. */
  controls: ControlBarProps | null;
  tab: number;
  setTab(tab: number): void;
  params: ParamsMode;
  /** Every "ONGOING" row, module order then row order. */
  ongoing: readonly RunRow[];
  readings: readonly SensorReading[];
  resumeRows: readonly RunRow[];
  errors: ListController<ErrorNotification>;
  modules: readonly MonitorModule[];
  expanded: ReadonlySet<string>;
  /** The "Action" column; absent without the regulation permission. */
  action?: ActionCell;
  toggle(id: string): void;
  expandAll(): void;
  closeAll(): void;
  stop: StopDialogState;
  resume: ResumeDialogState;
  arduino: ArduinoDialogState;
  popups: PopupsState;
  /** A call is running: the modal spinner shows. */
  busy: boolean;
}

export interface MonitorOptions {
  /** Opens the regulation dialog for a row; the "Action" buttons show disabled without it. */
  onRegulation?: (row: RunRow, reload: () => void) => void;
  /** Opens "Sync to Master"; the button shows disabled without it. */
  onSyncToMaster?: () => void;
}

const ERROR_PAGE_SIZES = PageSizes.fives;
const ERROR_NOTICES = readNotices('error notification', { notFoundAsError: true });

/** The factory tree's route names `factoryID`; the classification tree's does not. */
export function useMonitorTree(): MonitorTree {
  return useParams().factoryID === undefined ? 'classification' : 'factory';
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

/** A list value of a one-record read; anything else is no rows. */
function rowsOf<T>(value: unknown): T[] {
  return Array.isArray(value) ? (value as T[]) : [];
}

/** The paused row of a check-resume answer, which sends it beside the envelope's fields. */
function selectedInstruction(body: unknown): RunRow | null {
  const v = typeof body === 'object' && body !== null ? (body as { selected_instruction?: unknown }).selected_instruction : undefined;
  return typeof v === 'object' && v !== null && !Array.isArray(v) ? (v as RunRow) : null;
}

/** The previous list while it holds the same rows, so a view of it need not redraw. */
function useStableRows<T>(rows: T[]): T[] {
  const last = useRef(rows);
  const prev = last.current;
  if (prev !== rows && (prev.length !== rows.length || prev.some((r, i) => r !== rows[i]))) last.current = rows;
  return last.current;
}

export function useModuleTrialMonitor(tree: MonitorTree, options: MonitorOptions = {}): ModuleTrialMonitorController {
  const { onRegulation, onSyncToMaster } = options;
  const granted = usePageGuard(Perm.VIEW_FC_MODULE_TRIAL);
  const { trialID: trialId = '' } = useParams();
  const navigate = useNavigate();
  const [notify] = useNotify();
  const session = useSessionValues();

  const [state, dispatch] = useReducer(monitorReducer, initialMonitorState);
  const [runKey, setRunKey] = useState<RunKey | null>(null);
  const [loaded, setLoaded] = useState(false);
  const [busyCalls, setBusyCalls] = useState(0);
  const [tab, setTab] = useState(0);
  const [resumeRows, setResumeRows] = useState<RunRow[]>([]);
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

  // The list is not refreshed by events; an unanswered page change keeps the rows shown.
  const errors = useListController<ErrorNotification>({
    load: ({ page, limit }) => QcService.getErrorNotification(session.classificationId, trialId, { page, limit }),
    notices: ERROR_NOTICES,
    pageSizes: ERROR_PAGE_SIZES,
    autoLoad: false,
    keepRowsOnNetworkError: true,
  });
  const readErrors = errors.reloadFirstPage;

  /** Runs a call under the modal spinner; it closes whatever the outcome. */
  const spin = useCallback(async <T>(work: () => Promise<T>): Promise<T> => {
    setBusyCalls((n) => n + 1);
    try {
      return await work();
    } finally {
      setBusyCalls((n) => n - 1);
    }
  }, []);

  const loadResumeRows = useCallback(
    async (formulaId: string) => {
      const r = await readOne<RunRow[]>(QcService.getInstructionForOnGoingResume<RunRow>(session.classificationId, trialId, formulaId), {
        success: 'Success get data On going resume instruction',
        serverError: 'Server error: Failed to get data On going resume instruction',
        networkError: 'Network error: Failed to get data On going resume instruction',
      });
      if (r.ok) setResumeRows(rowsOf<RunRow>(r.value));
      else if (r.reason === 'server') setResumeRows([]);
      if (r.notice) notify(r.notice.kind, r.notice.text);
    },
    [notify, session.classificationId, trialId],
  );

  const loadTrial = useDebouncedAction(() =>
    spin(async () => {
      const r = await readOne<unknown>(InstructionModuleService.getModuleTestingByID<unknown>(session.classificationId, trialId, session.role), {
        serverError: 'Server error: Failed to get data Instruction Module',
        networkError: 'Network error: Failed to get data Instruction Module',
      });
      if (r.notice) notify(r.notice.kind, r.notice.text);
      if (!r.ok && r.reason === 'network') return;
      setLoaded(true);
      const modules = r.ok ? readModules(r.value) : [];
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

  useEffect(() => {
    if (!granted || !trialId) return;
    sessionStore.removeItem(HandOverKey.instructionId);
    loadTrial();
    readErrors();
    // Once per trial: the list reader reads its options when it runs.
  }, [granted, trialId, loadTrial]);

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
      const outcome = await readStartAnswer(QcService.startModuleTesting(command(runKey)));
      if (!outcome.ok) {
        if (!outcome.unanswered) setStartLock(false);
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
      const r = await writeResult(QcService.pauseModuleTesting(command(runKey)));
      if (r.ok) notify('success', 'Success to pause Module Testing');
      else notify('error', 'Failed to pause Module Testing');
    });
  });

  const sendStop = useDebouncedAction((typed: string) => {
    if (!runKey) return;
    return spin(async () => {
      const r = await writeResult(QcService.stopModuleTesting({ ...command(runKey), notes: typed }));
      if (r.ok) {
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
      const r = await readList<RunRow>(QcService.checkResumeModuleTesting<RunRow[]>(command(runKey)));
      if (r.outcome === 'network') {
        notify('error', 'Network error: Failed to resume Module Testing');
      } else if (r.outcome !== 'ok') {
        setCheck((c) => ({ ...c, rows: [] }));
        notify('error', 'Server error: Failed to resume Module Testing');
      } else {
        setCheck({ rows: r.rows, selected: selectedInstruction(r.body) });
        notify('success', 'Success check resume Module Testing');
      }
    });
  });

  const sendResume = useDebouncedAction(() => {
    if (!runKey) return;
    return spin(async () => {
      const r = await writeResult(QcService.resumeModuleTesting({ ...command(runKey), selected_module: '', selected_instruction: null }));
      if (r.ok) notify('success', 'Success to resume Module Testing');
      else notify('error', 'Failed to resume Module Testing');
    });
  });

  const loadArduino = useDebouncedAction(async () => {
    setArduinoLoading(true);
    try {
      const r = await readOne<ArduinoReadiness[]>(InstructionArduinoService.getStatusArduino(session.classificationId), {
        success: 'Success get data status arduino',
        serverError: 'Server error: Failed to get data status arduino',
        networkError: 'Network error: Failed to get data status arduino',
      });
      if (r.ok) setArduinoServices(rowsOf<ArduinoReadiness>(r.value));
      else if (r.reason === 'server') setArduinoServices([]);
      if (r.notice) notify(r.notice.kind, r.notice.text);
    } finally {
      setArduinoLoading(false);
    }
  });

  const toggle = useCallback((id: string) => dispatch({ type: 'toggle', id }), []);
  const expandAll = useCallback(() => dispatch({ type: 'expandAll' }), []);
  const closeAll = useCallback(() => dispatch({ type: 'closeAll' }), []);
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
  const header = useMemo(
    () => ({ trialId, classificationId: session.classificationId, classificationName: session.classificationName, onBack }),
    [trialId, session.classificationId, session.classificationName, onBack],
  );

  const runOff = !runKey;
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
  const showNoKey = loaded && runOff;
  const controls = useMemo<ControlBarProps | null>(
    () =>
      canRun
        ? {
            tree,
            runOff,
            startLock,
            showNoKey,
            onSync: onSyncToMaster,
            onArduino: openArduino,
            onStart: start,
            onStop: openStop,
            onPause: pause,
            onResume: openResume,
          }
        : null,
    [canRun, tree, runOff, startLock, showNoKey, onSyncToMaster, openArduino, start, openStop, pause, openResume],
  );

  const stop = useMemo<StopDialogState>(
    () => ({
      open: stopOpen,
      notes,
      setNotes,
      cancel: () => setStopOpen(false),
      confirm: () => {
        setStopOpen(false);
        sendStop(notes);
      },
    }),
    [stopOpen, notes, sendStop],
  );
  const resume = useMemo<ResumeDialogState>(
    () => ({
      open: resumeOpen,
      rows: check.rows,
      selected: check.selected,
      cancel: () => setResumeOpen(false),
      confirm: () => {
        setResumeOpen(false);
        sendResume();
      },
    }),
    [resumeOpen, check, sendResume],
  );
  const arduino = useMemo<ArduinoDialogState>(
    () => ({
      open: arduinoOpen,
      loading: arduinoLoading,
      services: arduinoServices,
      refresh: () => loadArduino(),
      close: () => setArduinoOpen(false),
      startAnyway: runOff
        ? undefined
        : () => {
            setArduinoOpen(false);
            start();
          },
    }),
    [arduinoOpen, arduinoLoading, arduinoServices, loadArduino, runOff, start],
  );
  const popups = useMemo<PopupsState>(
    () => ({
      error: state.errorPopup,
      resume: state.resumePopup,
      closeError: () => dispatch({ type: 'closePopup', which: 'error' }),
      closeResume: () => dispatch({ type: 'closePopup', which: 'resume' }),
      okResume: () => dispatch({ type: 'closePopup', which: 'both' }),
    }),
    [state.errorPopup, state.resumePopup],
  );

  return {
    granted,
    tree,
    header,
    controls,
    tab,
    setTab,
    params: tree === 'classification' ? 'parsed' : 'raw',
    ongoing,
    readings: state.readings,
    resumeRows,
    errors,
    modules: state.modules,
    expanded: state.expanded,
    action,
    toggle,
    expandAll,
    closeAll,
    stop,
    resume,
    arduino,
    popups,
    busy: busyCalls > 0 || errors.loading,
  };
}
