// The HPLC column changer of the working factory: the classification's setting, the positions in
// column-type groups, switching a labelled column in, the barcode position check on the machine,
// the pump, UV and port controls, and the column change history.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { Alert, Box, Button, Card, CardContent, Stack, Typography } from '@mui/material';
import { hasAccess } from '../../../core/access/hasAccess.ts';
import { Perm } from '../../../core/access/permissions.ts';
import { usePageGuard } from '../../../core/access/usePageGuard.ts';
import { WaitRing } from '../../../core/device/WaitRing.tsx';
import { col } from '../../../core/list/columns.tsx';
import { ListTable } from '../../../core/list/ListTable.tsx';
import { useListController } from '../../../core/list/useListController.ts';
import { readList, readOne, writeResult } from '../../../core/services/envelope.ts';
import { HplcColumnPositionService, type HplcBarcodeRecord, type HplcColumnHistoryEntry, type HplcColumnSlot, type SavedColumnSlots } from '../../../core/services/HplcColumnPositionService.ts';
import { HplcColumnService } from '../../../core/services/HplcColumnService.ts';
import { HplcSettingService, type HplcSettingByIdData } from '../../../core/services/HplcSettingService.ts';
import { SessionKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { ConfirmDialog, useConfirm } from '../../../core/ui/confirm.tsx';
import { useDebouncedAction } from '../../../core/ui/debounce.ts';
import { fieldText } from '../../../core/ui/displayText.ts';
import { notify } from '../../../core/ui/notify.tsx';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { PageSizes } from '../../../core/ui/paging.ts';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { useLatestRead } from '../../../core/ui/useLatestRead.ts';
import { isDone, type SupportReply } from '../../../domain/device/reply.ts';
import type { Purpose } from '../../../domain/device/command.ts';
import { readSetupFactory, SetupPageFrame } from '../../../domain/device/SetupPageFrame.tsx';
import { HPLC_SETTING_COLUMNS } from '../../../domain/setting/hplcSettingColumns.ts';
import { useSupportCommands } from '../../../domain/device/useSupportCommands.ts';
import type { CommandWait } from '../../../core/device/useCommandWait.ts';
import { ColumnLayoutTable } from './ColumnLayoutTable.tsx';
import {
  barcodeAt,
  changerGroups,
  dropChanges,
  expectedPositions,
  groupOf,
  historyEntry,
  isSlotList,
  NO_BARCODE,
  readSlots,
  swapAfterSwitch,
  toChoice,
  type ColumnChange,
  type ColumnTypeChoice,
  type GroupType,
  type PositionBarcode,
} from './columnChanger.ts';
import { PositionCheckDialog } from './PositionCheckDialog.tsx';
import { PrintInstructionsDialog, type LabelToPrint } from './PrintInstructionsDialog.tsx';
import { SwitchColumnDialog } from './SwitchColumnDialog.tsx';
import { usePositionCheck } from './usePositionCheck.ts';

export default function HplcColumnChangerPage() {
  return usePageGuard(Perm.VIEW_QC_HPLC) ? <ColumnChanger /> : null;
}

/** The pump, UV and port buttons: what each sends and says. */
const DEVICE_CONTROLS: readonly { purpose: Purpose; label: string; sending: string; sendFailed: string; done: string; failed: string }[] = [
  { purpose: 'TURN_ON_PUMP', label: 'TURN ON/OFF PUMP', sending: 'Turning on pump...', sendFailed: 'Failed to turn on pump', done: 'Pump turned on successfully', failed: 'Failed to turn on pump: ' },
  { purpose: 'TURN_OFF_UV', label: 'TURN OFF UV', sending: 'Turning off UV...', sendFailed: 'Failed to turn off UV', done: 'UV turned off successfully', failed: 'Failed to turn off UV: ' },
  { purpose: 'SEARCH_COM_PORT', label: 'SEARCH HPLC PORT', sending: 'Searching COM ports...', sendFailed: 'Failed to search COM ports', done: 'COM port search completed', failed: 'COM port search failed: ' },
];

const HISTORY_COLUMNS: readonly Column<HplcColumnHistoryEntry>[] = [
  col<HplcColumnHistoryEntry>('logid', 'Log ID'),
  col<HplcColumnHistoryEntry>('position_num', 'Position Num'),
  col<HplcColumnHistoryEntry>('previous_column_type', 'Previous Column Type'),
  col<HplcColumnHistoryEntry>('column_type', 'Column Type'),
  col<HplcColumnHistoryEntry>('previous_column_barcode', 'Previous Column Barcode'),
  col<HplcColumnHistoryEntry>('column_barcode', 'Column Barcode'),
  col<HplcColumnHistoryEntry>('created_at', 'Date Modified'),
];

interface SwitchTarget {
  position: number;
  typeName: string;
  /** What the position held before it was cleared for the switch. */
  previous: PositionBarcode;
}

const isDeviceWide = (reply: SupportReply) => reply.position === '' || reply.position === '0';

function ColumnChanger() {
  const [factory] = useState(readSetupFactory);
  const [companyId] = useState(() => sessionStore.getItem(SessionKey.companyId) ?? '');
  const canChange = hasAccess(Perm.SETTING_QC_HPLC);
  const confirm = useConfirm();

  const [setting, setSetting] = useState<HplcSettingByIdData | null>(null);
  const [settingRead, setSettingRead] = useState(false);
  const [choices, setChoices] = useState<ColumnTypeChoice[] | null>(null);
  const [typesLoading, setTypesLoading] = useState(false);
  const [loaded, setLoaded] = useState<ReadonlyMap<number, PositionBarcode>>(() => new Map());
  const [types, setTypes] = useState<ReadonlyMap<number, GroupType | null>>(() => new Map());
  const [own, setOwn] = useState<ReadonlyMap<number, PositionBarcode>>(() => new Map());
  // Groups in edit mode, with the type each had before.
  const [editModes, setEditModes] = useState<ReadonlyMap<number, GroupType | null>>(() => new Map());
  const [editing, setEditing] = useState(false);
  const [enableFailed, setEnableFailed] = useState(false);
  const [deviceBusy, setDeviceBusy] = useState(false);
  const [changing, setChanging] = useState(false);
  const [slotsLoading, setSlotsLoading] = useState(false);
  const [checkOpen, setCheckOpen] = useState(false);
  const [switchTarget, setSwitchTarget] = useState<SwitchTarget | null>(null);
  const [label, setLabel] = useState<LabelToPrint | null>(null);

  const groups = useMemo(() => changerGroups(setting?.total_column_available, setting?.total_variation_column_type), [setting]);
  const allPositions = useMemo(() => expectedPositions(groups), [groups]);
  const now = useRef({ own, loaded, types, groups });
  now.current = { own, loaded, types, groups };
  const positionBarcode = useCallback((p: number) => barcodeAt(p, own, loaded), [own, loaded]);

  const history = useListController<HplcColumnHistoryEntry>({
    load: ({ page, limit }) => HplcColumnPositionService.getChangesHistory<HplcColumnHistoryEntry>(factory.factoryId, companyId, { page, limit }),
    notices: { notFoundCase: false, serverError: 'Failed to fetch change history', networkError: 'Failed to fetch change history data' },
    emptyNotice: { kind: 'error', text: 'Change history not found' },
    pageSizes: PageSizes.tens,
  });

  // ---- reads ----

  const readSetting = useCallback(async () => {
    const result = await readOne<HplcSettingByIdData | null>(HplcSettingService.getHPLCSettingByID(factory.classificationId, '', { page: 0, limit: 10 }), {
      networkError: 'Failed to fetch HPLC position data',
    });
    const value = result.ok ? result.value : null;
    if (result.ok && value !== null && typeof value === 'object' && !Array.isArray(value)) setSetting(value);
    else {
      setSetting(null);
      const total = !result.ok && result.data !== null && typeof result.data === 'object' ? Number((result.data as { total?: unknown }).total) : 0;
      if (!result.ok && result.reason === 'network') notify('error', 'Failed to fetch HPLC position data');
      else if (!result.ok && total) notify('error', result.message || 'Failed to fetch HPLC position data');
      else notify('error', 'HPLC position not found');
    }
    setSettingRead(true);
  }, [factory.classificationId]);
  const loadSetting = useDebouncedAction(readSetting);

  const readChoices = useCallback(async () => {
    setTypesLoading(true);
    // Every column type: the selector must offer the eleventh as well as the first.
    const result = await readList<Record<string, unknown>>(HplcColumnService.getHplcColumn('', { page: 0, limit: 0 }), {
      notFoundCase: false,
      serverError: 'Failed to load column types',
      networkError: 'Failed to load column types',
    });
    setTypesLoading(false);
    if (result.notice?.kind === 'error') notify('error', result.notice.text);
    setChoices(result.rows.map(toChoice).filter((c) => c.id !== ''));
  }, []);

  const slotsRead = useLatestRead();
  const loadSlots = useCallback(async () => {
    const ticket = slotsRead.begin();
    setSlotsLoading(true);
    const result = await readList<Partial<HplcColumnSlot>>(HplcColumnPositionService.getHPLCColumnTypes<Partial<HplcColumnSlot>>(factory.factoryId, companyId), { notFoundCase: false });
    if (!slotsRead.isCurrent(ticket)) return;
    setSlotsLoading(false);
    setOwn(new Map());
    if (result.outcome === 'ok' && isSlotList(result.body)) {
      const { barcodes, types: read } = readSlots(result.rows, choices ?? [], now.current.groups);
      setLoaded(barcodes);
      setTypes(read);
      notify('success', 'Column mappings loaded successfully');
      return;
    }
    setLoaded(new Map());
    setTypes(new Map());
    if (result.outcome === 'network') notify('error', 'Failed to load column mapping and barcodes');
    // An accepted answer without a list only empties the layout.
    else if (result.outcome !== 'ok') notify('warning', result.message || 'No column mappings found', { severity: 'warning' });
  }, [factory.factoryId, companyId, choices, slotsRead]);

  useEffect(() => {
    loadSetting();
    void readChoices();
  }, [loadSetting, readChoices]);
  useEffect(() => {
    if (settingRead && choices !== null) void loadSlots();
    // The slots are read once the groups and the column types are known.
  }, [settingRead, choices, groups]);

  // ---- history ----

  const keys = { factoryId: factory.factoryId, companyId, userId: sessionStore.getItem(SessionKey.userId) ?? '' };
  /** Posts the entries one after another; true when every one was taken. */
  const saveHistory = async (changes: readonly ColumnChange[]) => {
    let all = true;
    for (const change of changes) {
      const result = await writeResult(HplcColumnPositionService.saveToChangesHistory(historyEntry(keys, change)));
      history.reload();
      if (!result.ok) all = false;
    }
    return all;
  };
  const historyFailed = () => notify('error', 'Failed to save changes history');

  // ---- device commands and replies ----

  const leaveEditModes = () => {
    setTypes((t) => {
      const next = new Map(t);
      for (const [group, before] of editModes) next.set(group, before);
      return next;
    });
    setEditModes(new Map());
  };

  const handled = useRef(false);
  const onReply = (reply: SupportReply, wait: CommandWait) => {
    if (reply.purpose === 'SCAN') {
      if (!isDeviceWide(reply) && check.onScan(reply, wait)) handled.current = true;
      return;
    }
    if (!isDeviceWide(reply)) return;
    const control = DEVICE_CONTROLS.find((c) => c.purpose === reply.purpose);
    const done = isDone(reply.status, 'FILLED');
    if (control) {
      handled.current = true;
      wait.begin(control.purpose);
      setDeviceBusy(false);
      if (done) {
        wait.release(control.purpose);
        notify('success', control.done);
      } else notify('error', control.failed + reply.status);
    } else if (reply.purpose === 'OPEN_LOCK') {
      handled.current = true;
      wait.begin(reply.purpose);
      if (done) {
        wait.release(reply.purpose);
        setEditing(true);
        notify('success', 'Mapping enabled successfully');
      } else {
        setEditing(false);
        setEnableFailed(true);
        leaveEditModes();
        notify('error', `Failed to enable mapping: ${reply.status}`);
      }
    } else if (reply.purpose === 'CLOSE_LOCK') {
      handled.current = true;
      wait.begin(reply.purpose);
      if (done) {
        wait.release(reply.purpose);
        setEditing(false);
        leaveEditModes();
        notify('success', 'Mapping completed successfully');
      } else notify('error', `Failed to complete mapping: ${reply.status}`);
    }
  };

  const commands = useSupportCommands({
    objective: 'COLUMN',
    onReply: (reply, wait) => onReply(reply, wait),
    onEventEnd: (_replies, wait) => {
      if (handled.current) wait.begin('filter');
      handled.current = false;
    },
    onTimeout: () => {
      setDeviceBusy(false);
      setEnableFailed(false);
    },
  });
  const check = usePositionCheck(groups, types, positionBarcode, commands);

  const runControl = (c: (typeof DEVICE_CONTROLS)[number]) => {
    setDeviceBusy(true);
    commands.run({
      key: c.purpose,
      purpose: c.purpose,
      onSent: () => notify('info', c.sending),
      onFailed: () => {
        setDeviceBusy(false);
        notify('error', c.sendFailed);
      },
    });
  };

  // ---- enabling and completing ----

  const askEnable = () =>
    confirm.ask({
      title: 'Enable Column Mapping',
      intro: 'Are you sure you want to enable column mapping?',
      content: <Typography color="text.secondary">This requires operator approval and will allow you to modify column mappings.</Typography>,
      actionLabel: 'Confirm',
      onConfirm: () => {
        setEditing(true);
        setEnableFailed(false);
        notify('success', 'Mapping enabled successfully');
      },
    });

  const askComplete = () =>
    confirm.ask({
      title: 'Complete Column Mapping',
      intro: 'Are you ready to complete the column mapping?',
      content: <Typography color="text.secondary">This requires final operator approval. Please ensure all mappings are correct.</Typography>,
      actionLabel: 'Complete',
      onConfirm: () => {
        setEditing(false);
        leaveEditModes();
        setCheckOpen(false);
        notify('success', 'Mapping completed successfully');
      },
    });

  const openCheck = () => {
    setCheckOpen(true);
    if (check.rows.length === 0 && check.state !== 'checking') check.start();
  };

  // ---- a group's type ----

  const positionsOf = (group: number) => groups.find((g) => g.number === group)?.positions ?? [];
  const setType = (group: number, type: GroupType | null) => setTypes((t) => new Map(t).set(group, type));

  const editType = (group: number) => setEditModes((m) => new Map(m).set(group, types.get(group) ?? null));
  const pickType = (group: number, typeId: string) => {
    const choice = choices?.find((c) => c.id === typeId);
    if (!choice) return;
    setOwn((o) => dropChanges(o, positionsOf(group)));
    setType(group, { typeId: choice.id, typeName: choice.name, slot: null });
  };
  const cancelType = (group: number) => {
    setType(group, editModes.get(group) ?? null);
    setEditModes((m) => {
      const next = new Map(m);
      next.delete(group);
      return next;
    });
  };

  const saveGroup = async (group: number, chosen: GroupType, before: GroupType | null) => {
    const positions = positionsOf(group);
    setChanging(true);
    const body = positions.map((p) => ({
      factory_id: factory.factoryId,
      company_id: companyId,
      hplc_type_name: chosen.typeName,
      hplc_position_num: p,
      hplc_type_id: chosen.typeId,
      user_id: keys.userId,
    }));
    const result = await readOne<SavedColumnSlots | null>(HplcColumnPositionService.saveHplcColumnPosition(body));
    if (!result.ok) {
      setChanging(false);
      setType(group, before);
      notify('error', 'Failed to save mapping');
      return;
    }
    const saved = result.value?.results ?? result.value?.data;
    setType(group, { ...chosen, slot: Array.isArray(saved) && saved[0] ? saved[0] : null });
    const historySaved = await saveHistory(positions.map((p) => ({ position: p, previousType: before?.typeName ?? '', type: chosen.typeName, previousBarcode: '', barcode: '' })));
    setChanging(false);
    notify('success', 'Mapping saved successfully');
    if (!historySaved) historyFailed();
  };
  // Groups saved within one debounce each keep their save: the debounce runs them all, in turn.
  const pendingSaves = useRef(new Map<number, { chosen: GroupType; before: GroupType | null }>());
  const saveMapping = useDebouncedAction(async () => {
    const batch = [...pendingSaves.current];
    pendingSaves.current.clear();
    for (const [group, { chosen, before }] of batch) await saveGroup(group, chosen, before);
  });

  const saveType = (group: number) => {
    const chosen = types.get(group);
    if (!chosen?.typeId) return;
    const before = editModes.get(group) ?? null;
    setOwn((o) => dropChanges(o, positionsOf(group)));
    setEditModes((m) => {
      const next = new Map(m);
      next.delete(group);
      return next;
    });
    pendingSaves.current.set(group, { chosen, before });
    saveMapping();
  };

  const resetGroup = async (group: number) => {
    const type = types.get(group);
    if (!type) return;
    const positions = positionsOf(group);
    setChanging(true);
    const body = positions.map((p) => ({ factory_id: factory.factoryId, company_id: companyId, hplc_position_num: p, hplc_type_name: type.typeName, user_id: keys.userId }));
    const result = await writeResult(HplcColumnPositionService.resetBarcodeByColumnType(body), {
      serverError: 'Failed to reset column type',
      networkError: 'Failed to reset column type',
    });
    if (!result.ok) {
      // A refused reset changed nothing: the type stays and no history is written.
      setChanging(false);
      notify('error', result.text);
      return;
    }
    const historySaved = await saveHistory(
      positions.map((p) => ({ position: p, previousType: type.typeName, type: type.typeName, previousBarcode: positionBarcode(p).barcode, barcode: '' })),
    );
    setOwn((o) => dropChanges(o, positions));
    setType(group, null);
    setChanging(false);
    notify('success', 'Column type and barcodes reset successfully');
    if (!historySaved) historyFailed();
    void loadSlots();
  };

  // ---- switching ----

  const clearPosition = async (position: number, type: GroupType) => {
    const record = own.get(position) ?? loaded.get(position);
    if (!record) {
      notify('error', 'Selected barcode not found');
      return;
    }
    if (!record.barcode) {
      notify('error', 'Selected barcode has no ID');
      return;
    }
    const result = await writeResult(
      HplcColumnPositionService.deleteHplcColumnPerPosition({
        company_id: companyId,
        factory_id: factory.factoryId,
        hplc_type_name: type.typeName,
        hplc_position_num: position,
        barcode: record.barcode,
        user_id: keys.userId,
      }),
      { serverError: 'Failed to clear column', networkError: 'Failed to clear column' },
    );
    if (!result.ok) {
      notify('error', result.text);
      return;
    }
    setOwn((o) => new Map(o).set(position, NO_BARCODE));
    notify('success', 'Column cleared successfully');
    setSwitchTarget({ position, typeName: type.typeName, previous: record });
  };

  const startSwitch = (position: number) => {
    const group = groupOf(position, groups);
    const type = group ? types.get(group.number) : null;
    if (!type) return;
    const current = positionBarcode(position);
    if (!current.image) {
      setSwitchTarget({ position, typeName: type.typeName, previous: current });
      return;
    }
    confirm.ask({
      title: 'Confirm Switch Column',
      intro: 'Are you sure you want to switch this HPLC column?',
      content: (
        <>
          <Typography sx={{ mb: 1 }}>
            The current column data will be <strong>deleted</strong>.
          </Typography>
          <Typography>{`Column: ${position} — ${type.typeName}`}</Typography>
        </>
      ),
      actionLabel: 'Confirm',
      onConfirm: () => clearPosition(position, type),
    });
  };

  const saveSwitch = async (target: SwitchTarget, chosen: HplcBarcodeRecord, listed: readonly HplcBarcodeRecord[]) => {
    if (!listed.includes(chosen)) {
      notify('error', 'Selected barcode not found');
      return false;
    }
    const barcode = fieldText(chosen.barcode);
    if (!barcode) {
      notify('error', 'Selected barcode has no ID');
      return false;
    }
    const result = await writeResult(
      HplcColumnPositionService.switchHplcColumns({
        company_id: companyId,
        factory_id: factory.factoryId,
        hplc_type_name: target.typeName,
        hplc_position_num: target.position,
        barcode,
        user_id: keys.userId,
      }),
      { serverError: 'Failed to switch columns', networkError: 'Failed to switch columns' },
    );
    if (!result.ok) {
      notify('error', result.text);
      return false;
    }
    const group = groupOf(target.position, groups);
    const groupType = group ? (types.get(group.number)?.typeName ?? '') : '';
    setOwn((o) => swapAfterSwitch(o, now.current.loaded, target.position, chosen, target.previous, allPositions));
    notify('success', 'Columns switched successfully');
    const historySaved = await saveHistory([
      { position: target.position, previousType: groupType, type: target.typeName, previousBarcode: target.previous.barcode, barcode },
    ]);
    if (!historySaved) historyFailed();
    return true;
  };

  // ---- drawing ----

  const hasFixedLength = Boolean(fieldText(setting?.fixed_column_length));
  const busy = typesLoading || deviceBusy || changing;

  return (
    <SetupPageFrame
      factory={factory}
      title="HPLC SETTING"
      description="Manage HPLC column positions, barcodes, and system configuration"
      busy={busy}
      spinnerTitle={deviceBusy ? 'Processing...' : 'Loading...'}
      spinnerMessage="Please wait while we process your request"
    >
      <Box sx={{ mb: 2 }}>
        <WaitRing wait={commands.wait} waitKey="filter" />
      </Box>

      {canChange && (
        <Card sx={{ mb: 3 }}>
          <CardContent>
            <Typography variant="h6" sx={{ mb: 2 }}>
              System Controls
            </Typography>
            <Stack direction="row" spacing={2}>
              {DEVICE_CONTROLS.map((c) => (
                <Button key={c.purpose} variant="contained" onClick={() => runControl(c)}>
                  {c.label}
                </Button>
              ))}
            </Stack>
          </CardContent>
        </Card>
      )}

      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Typography variant="h6" sx={{ mb: 2 }}>
            HPLC Position Configuration
          </Typography>
          <RowsTable label="HPLC position configuration" columns={HPLC_SETTING_COLUMNS} rows={setting ? [setting] : []} rowKey={() => 'setting'} empty="No HPLC position data available" />
        </CardContent>
      </Card>

      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Stack direction="row" sx={{ alignItems: 'center', justifyContent: 'space-between', mb: 2 }}>
            <Typography variant="h6">Mapping Column Position</Typography>
            {canChange && (
              <Button variant="contained" color={enableFailed ? 'error' : 'primary'} disabled={editing} onClick={askEnable}>
                {editing ? 'Editing Enabled' : 'Change Column'}
              </Button>
            )}
          </Stack>
          {editing && (
            <Alert severity="info" icon={false} sx={{ mb: 2 }}>
              <Typography sx={{ fontWeight: 'bold' }}>📋 Please follow the instructions:</Typography>
              <Typography>• Fill the barcode as instructed</Typography>
              <Typography>• Ensure all mappings are correct</Typography>
              <Typography>• Click &quot;Next&quot; only when complete</Typography>
            </Alert>
          )}
          {settingRead && !hasFixedLength && (
            <Alert severity="warning" sx={{ mb: 2 }}>
              <Typography sx={{ fontWeight: 'bold' }}>⚠️ No HPLC Position Configuration</Typography>
              <Typography>Using default single column setup</Typography>
            </Alert>
          )}
          <ColumnLayoutTable
            groups={groups}
            types={types}
            editing={new Set(editModes.keys())}
            choices={choices ?? []}
            barcodeAt={positionBarcode}
            enabled={editing}
            changing={changing}
            canChange={canChange}
            onEdit={editType}
            onPick={pickType}
            onCancel={cancelType}
            onSave={saveType}
            onReset={(g) => void resetGroup(g)}
            onSwitch={startSwitch}
          />
          {editing && canChange && (
            <Stack direction="row" sx={{ justifyContent: 'flex-end', mt: 2 }}>
              <Button variant="contained" onClick={openCheck} disabled={slotsLoading}>
                {slotsLoading ? 'Loading...' : 'Next'}
              </Button>
            </Stack>
          )}
        </CardContent>
      </Card>

      <Card>
        <CardContent>
          <Typography variant="h6" sx={{ mb: 2 }}>
            Changes History
          </Typography>
          <ListTable list={history} columns={HISTORY_COLUMNS} rowKey={(r, i) => `${fieldText(r.logid)}-${i}`} empty={{ title: 'No change history available' }} />
        </CardContent>
      </Card>

      {switchTarget && (
        <SwitchColumnDialog
          key={switchTarget.position}
          position={switchTarget.position}
          typeName={switchTarget.typeName}
          choices={choices ?? []}
          companyId={companyId}
          userId={keys.userId}
          onPrint={setLabel}
          onSave={(chosen, listed) => saveSwitch(switchTarget, chosen, listed)}
          onClose={() => setSwitchTarget(null)}
        />
      )}
      <PrintInstructionsDialog label={label} barcodePositions={setting?.barcode_positions} gapCm={setting?.gap_barcode_cm} onClose={() => setLabel(null)} />
      <PositionCheckDialog open={checkOpen} check={check} onClose={() => setCheckOpen(false)} onNext={askComplete} />
      <ConfirmDialog controller={confirm} />
    </SetupPageFrame>
  );
}
