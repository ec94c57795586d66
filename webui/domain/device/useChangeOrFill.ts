// The change-or-fill of a container behind its lock: the form, the solvent pick, the warning
// that opens the lock ("OPEN_LOCK"), the instructions that close it ("CLOSE_LOCK"), then the
// page's save. The filling-details pages differ only in their texts and done word.
import { useCallback, useRef, useState } from 'react';
import { notify } from '../../core/ui/notify.tsx';
import type { Position } from './command.ts';
import { isDone, type DoneWord, type SupportReply } from './reply.ts';
import type { PickedSolvent } from './SolventPickDialog.tsx';
import type { SupportCommands } from './useSupportCommands.ts';

export const OPEN_TIMEOUT_TEXT = 'Operation timed out. Please try again.';
export const OPEN_NETWORK_TEXT = 'Network error while verifying solvent filling';
export const CLOSE_NETWORK_TEXT = 'Network error while verifying solvent lock';
export const VERIFICATION_FAILED_TEXT = 'Failed to verify solvent lock conditions. Please ensure the solvent is properly secured and try again.';

/** The form's hint. */
export function changeHint(changeable: boolean, chosen: boolean): string {
  if (!changeable) return 'Solvent cannot be changed (Changeable = N). You can only fill the solvent by clicking Next.';
  return chosen
    ? 'You are changing the solvent and filling it. Choose a new solvent and click Next to proceed.'
    : 'You can fill the solvent without changing it by clicking Next. To change the solvent, choose a new solvent first.';
}

export interface ChangeOrFillOptions {
  commands: SupportCommands;
  /** The position sent (a number on the filling pages); the wait keys end in its text. */
  position: Position;
  changeable: boolean;
  /** Accepted besides "SUCCESS" as an opened or closed lock. */
  doneWord: DoneWord;
  /** The lock opening timed out: the warning's error (none: the warning just frees its buttons). */
  openTimeoutError?: string;
  /**
   * The lock is closed again: save the operation (the new solvent only when the container is
   * changeable and one was chosen). The page shows its notices and reloads.
   */
  save(solvent: PickedSolvent | null): Promise<void>;
}

export interface ChangeOrFill {
  formOpen: boolean;
  pickerOpen: boolean;
  warningOpen: boolean;
  instructionsOpen: boolean;
  failedOpen: boolean;
  saving: boolean;
  newSolvent: PickedSolvent | null;
  openError: string;
  closeError: string;
  openKey: string;
  closeKey: string;
  openWaiting: boolean;
  closeWaiting: boolean;
  changeable: boolean;
  openForm(): void;
  closeForm(): void;
  openPicker(): void;
  closePicker(): void;
  choose(solvent: PickedSolvent): void;
  /** "Next": the warning. */
  next(): void;
  /** "Cancel" of the warning, or "Close" after its error. */
  closeWarning(): void;
  /** "Yes": open the lock. */
  openLock(): void;
  /** "Finish": close the lock. */
  closeLock(): void;
  closeFailed(): void;
  /** An "OPEN_LOCK" or "CLOSE_LOCK" reply for the page's position; true when it was one. */
  onReply(reply: SupportReply): boolean;
  /** A wait timed out; true when it was one of the lock's. */
  onTimeout(key: string): boolean;
}

export function useChangeOrFill(options: ChangeOrFillOptions): ChangeOrFill {
  const { commands, position, changeable } = options;
  const latest = useRef(options);
  latest.current = options;
  const openKey = `open_lock_${String(position)}`;
  const closeKey = `close_lock_${String(position)}`;
  const [formOpen, setFormOpen] = useState(false);
  const [pickerOpen, setPickerOpen] = useState(false);
  const [warningOpen, setWarningOpen] = useState(false);
  const [instructionsOpen, setInstructionsOpen] = useState(false);
  const [failedOpen, setFailedOpen] = useState(false);
  const [saving, setSaving] = useState(false);
  const [newSolvent, setNewSolventState] = useState<PickedSolvent | null>(null);
  // Replies arrive between draws: the save reads the pick from here.
  const picked = useRef<PickedSolvent | null>(null);
  const setNewSolvent = (s: PickedSolvent | null) => {
    picked.current = s;
    setNewSolventState(s);
  };
  const [openError, setOpenError] = useState('');
  const [closeError, setCloseError] = useState('');
  const { wait, run } = commands;

  const closeForm = () => {
    setFormOpen(false);
    setPickerOpen(false);
    setWarningOpen(false);
    setOpenError('');
    setCloseError('');
    wait.release(openKey);
    wait.release(closeKey);
  };

  const openLock = () => {
    setOpenError('');
    run({
      key: openKey,
      purpose: 'OPEN_LOCK',
      positions: [position],
      onSent: () => notify('info', 'Verifying solvent filling conditions...'),
      onFailed: () => setOpenError(OPEN_NETWORK_TEXT),
    });
  };

  const closeLock = () => {
    setCloseError('');
    run({
      key: closeKey,
      purpose: 'CLOSE_LOCK',
      positions: [position],
      onSent: () => notify('info', 'Verifying solvent lock conditions...'),
      onFailed: () => {
        setCloseError(CLOSE_NETWORK_TEXT);
        setFailedOpen(true);
      },
    });
  };

  const saveNow = useCallback(async () => {
    const { save, changeable: canChange } = latest.current;
    setSaving(true);
    try {
      await save(canChange ? picked.current : null);
    } finally {
      setSaving(false);
    }
  }, []);

  const onReply = (reply: SupportReply): boolean => {
    const { doneWord } = latest.current;
    if (reply.purpose === 'OPEN_LOCK') {
      wait.release(openKey);
      if (isDone(reply.status, doneWord)) {
        setWarningOpen(false);
        setInstructionsOpen(true);
        notify('success', 'Lid opened successfully');
      } else {
        const text = `Failed to open lid: ${reply.status}`;
        setOpenError(text);
        notify('error', text);
      }
      return true;
    }
    if (reply.purpose === 'CLOSE_LOCK') {
      wait.release(closeKey);
      if (isDone(reply.status, doneWord)) {
        setInstructionsOpen(false);
        setFormOpen(false);
        setCloseError('');
        notify('success', 'Lid closed successfully');
        void saveNow();
      } else {
        const text = `Failed to close lid: ${reply.status}`;
        setCloseError(text);
        notify('error', text);
        setFailedOpen(true);
      }
      return true;
    }
    return false;
  };

  const onTimeout = (key: string): boolean => {
    if (key === openKey) {
      const text = latest.current.openTimeoutError;
      if (text) setOpenError(text);
      return true;
    }
    return key === closeKey;
  };

  return {
    formOpen,
    pickerOpen,
    warningOpen,
    instructionsOpen,
    failedOpen,
    saving,
    newSolvent,
    openError,
    closeError,
    openKey,
    closeKey,
    openWaiting: wait.isWaiting(openKey),
    closeWaiting: wait.isWaiting(closeKey),
    changeable,
    openForm: () => {
      setNewSolvent(null);
      setOpenError('');
      setCloseError('');
      setFormOpen(true);
    },
    closeForm,
    openPicker: () => setPickerOpen(true),
    closePicker: () => setPickerOpen(false),
    choose: (solvent) => {
      setNewSolvent(solvent);
      setPickerOpen(false);
    },
    next: () => {
      setOpenError('');
      setWarningOpen(true);
    },
    closeWarning: () => {
      setWarningOpen(false);
      setOpenError('');
    },
    openLock,
    closeLock,
    closeFailed: () => setFailedOpen(false),
    onReply,
    onTimeout,
  };
}
