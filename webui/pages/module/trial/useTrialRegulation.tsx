// The monitor's regulation dialog and "Sync to Master": which row is open, its edit record and
// history, and the three writes. The monitor passes `openRegulation` and `openSync` to its rows
// and control bar; a saved change has the monitor reload the trial.
import { useCallback, useMemo, useRef, useState } from 'react';
import { useParams } from 'react-router-dom';
import { hasAccess } from '../../../core/access/hasAccess.ts';
import { Perm } from '../../../core/access/permissions.ts';
import type { RunRow } from '../../../core/events/types.ts';
import { readList, writeResult, type WriteResult } from '../../../core/services/envelope.ts';
import { MachineArduinoTemplateService } from '../../../core/services/MachineArduinoTemplateService.ts';
import { QcService } from '../../../core/services/QcService.ts';
import { FactoryKey, SessionKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { useConfirm, type ConfirmController } from '../../../core/ui/confirm.tsx';
import { useDebouncedAction } from '../../../core/ui/debounce.ts';
import { notify } from '../../../core/ui/notify.tsx';
import { useLatestRead } from '../../../core/ui/useLatestRead.ts';
import type { MonitorTree } from './monitorState.ts';
import { SyncWarning, type ParamsHistoryEntry, type RegulationDialogProps } from './RegulationDialog.tsx';
import { instructionParamsBody, machineRegulationBody, regulationRecord, withValue, type RegulationRecord } from './regulation.ts';

export interface TrialRegulationController {
  /** For the monitor's "Action" buttons. */
  openRegulation(row: RunRow, reload: () => void): void;
  /** For "Sync to Master"; absent on the factory tree. */
  openSync?: () => void;
  dialog: RegulationDialogProps;
  sync: ConfirmController;
}

const SAVES = {
  instruction: { success: 'Instruction parameters updated successfully', failed: 'Failed to update instruction parameters' },
  regulation: { success: 'Regulation updated successfully', failed: 'Failed to update regulation' },
};

export function useTrialRegulation(tree: MonitorTree): TrialRegulationController {
  const { trialID: trialId = '' } = useParams();
  const ids = useMemo(
    () => ({
      classificationId: sessionStore.getItem(FactoryKey.classificationId) ?? '',
      userId: sessionStore.getItem(SessionKey.userId) ?? '',
      role: sessionStore.getItem(SessionKey.userRole) ?? '',
    }),
    [],
  );
  const [record, setRecord] = useState<RegulationRecord | null>(null);
  const [history, setHistory] = useState<ParamsHistoryEntry[]>([]);
  const [saving, setSaving] = useState(false);
  const reloadTrial = useRef<() => void>(() => undefined);
  const latest = useLatestRead();
  const sync = useConfirm();
  const editable = hasAccess(Perm.SETTING_FC_MODULE_TRIAL_REGULATION);

  const loadHistory = useDebouncedAction(async (r: RegulationRecord) => {
    const ticket = latest.begin();
    const result = await readList<ParamsHistoryEntry>(
      MachineArduinoTemplateService.getHistoryInstructionParams<ParamsHistoryEntry>(ids.classificationId, trialId, r.header_id, r.instruction_id, r.instruction_arduino_detail_id),
      {
        success: 'Success get history instruction params',
        serverError: 'Server error: Failed to get history instruction params',
        networkError: 'Network error: Failed to get history instruction params',
        notFoundCase: false,
      },
    );
    if (!latest.isCurrent(ticket)) return;
    setHistory(result.rows);
    if (result.notice) notify(result.notice.kind, result.notice.text);
  });

  const openRegulation = useCallback(
    (row: RunRow, reload: () => void) => {
      const r = regulationRecord(row, ids.userId);
      reloadTrial.current = reload;
      setHistory([]);
      setRecord(r);
      if (tree === 'classification') loadHistory(r);
    },
    [ids.userId, tree, loadHistory],
  );

  const close = useCallback(() => {
    latest.begin();
    setRecord(null);
  }, [latest]);

  // The saves read the record as it stands when pressed.
  const current = useRef(record);
  current.current = record;

  /** A save: its toast, and on success the dialog closes and the trial is read again; a failure keeps every edit. */
  const save = useCallback(
    async (kind: keyof typeof SAVES) => {
      const r = current.current;
      if (!r) return;
      const trial = { classificationId: ids.classificationId, trialId };
      const texts = { success: SAVES[kind].success, successFrom: 'none' as const, serverError: SAVES[kind].failed, networkError: SAVES[kind].failed };
      setSaving(true);
      const result: WriteResult = await writeResult(
        kind === 'instruction'
          ? MachineArduinoTemplateService.updateInstructionParams(instructionParamsBody(r, trial))
          : MachineArduinoTemplateService.updateMachineRegulation(machineRegulationBody(r, trial)),
        texts,
      );
      if (!latest.isMounted()) return;
      setSaving(false);
      if (result.notice) notify(result.notice.kind, result.notice.text);
      if (result.ok) {
        setRecord(null);
        reloadTrial.current();
      }
    },
    [ids.classificationId, trialId, latest],
  );
  const onChange = useCallback<RegulationDialogProps['onChange']>((set, key, typed) => setRecord((r) => (r ? withValue(r, set, key, typed) : r)), []);
  const onSaveInstruction = useCallback(() => void save('instruction'), [save]);
  const onSaveRegulation = useCallback(() => void save('regulation'), [save]);

  const { ask: askSync } = sync;
  const openSync = useCallback(
    () =>
      askSync({
        title: 'Sync to Master',
        intro: 'Sync instruction parameters to master database',
        content: <SyncWarning />,
        actionLabel: 'Confirm Sync',
        actionColor: 'warning',
        onConfirm: async () => {
          const r = await writeResult(
            QcService.syncInstructionParamsToMaster({ factory_classification_id: ids.classificationId, trial_id: trialId, role: ids.role, user_id: ids.userId }),
            {
              success: 'Success sync instruction params',
              successFrom: 'none',
              serverError: 'Server error: Failed to sync instruction params',
              failureFrom: 'none',
              networkError: 'Network error: Failed to sync instruction params',
            },
          );
          if (r.notice) notify(r.notice.kind, r.notice.text);
          // A failed sync leaves the dialog open to try again or cancel.
          return r.ok ? undefined : false;
        },
      }),
    [askSync, ids, trialId],
  );

  // The monitor redraws on every live event: the dialog's props keep their identity meanwhile.
  const dialog = useMemo<RegulationDialogProps>(
    () => ({ tree, record, history, editable, saving, onChange, onSaveInstruction, onSaveRegulation, onCancel: close }),
    [tree, record, history, editable, saving, onChange, onSaveInstruction, onSaveRegulation, close],
  );
  return { openRegulation, openSync: tree === 'classification' ? openSync : undefined, sync, dialog };
}
