// Flush and refill of the page's container: flush, then refill, then the history is logged.
import { useEffect, useRef, useState } from 'react';
import type { AxiosResponse } from 'axios';
import { Alert, Box, Button, CircularProgress, Dialog, DialogActions, DialogContent, DialogTitle, Typography } from '@mui/material';
import { WaitRing } from '../../../../core/device/index.ts';
import { writeResult, type WriteTexts } from '../../../../core/services/envelope.ts';
import { notify } from '../../../../core/ui/notify.tsx';
import { isDone, type Position, type SupportCommands, type SupportReply } from '../../../../domain/device/index.ts';
import { retryIsSave, type FlushMode } from './filling.ts';

export const FLUSH_KEY = 'flush_refill';
const CLOSE_AFTER_MS = 2000;
const SAVE_FAILED = 'Failed to save history - please try again';
const SAVE_TEXTS: WriteTexts = { failureFrom: 'none', serverError: SAVE_FAILED, networkError: SAVE_FAILED };

type Busy = '' | FlushMode | 'save';

export interface FlushRefillOptions {
  commands: SupportCommands;
  position: Position;
  /** The history post. */
  saveHistory(): Promise<AxiosResponse<unknown>>;
  /** The history was saved: reload it. */
  onSaved(): void;
}

export interface FlushRefill {
  open: boolean;
  mode: FlushMode;
  ready: boolean;
  busy: Busy;
  completed: boolean;
  error: string;
  openDialog(): void;
  close(): void;
  send(mode: FlushMode): void;
  tryAgain(): void;
  onReply(reply: SupportReply): boolean;
  onTimeout(key: string): boolean;
}

export function useFlushRefill(options: FlushRefillOptions): FlushRefill {
  const latest = useRef(options);
  latest.current = options;
  const [open, setOpen] = useState(false);
  const [mode, setModeState] = useState<FlushMode>('flush');
  const modeRef = useRef<FlushMode>('flush');
  const setMode = (m: FlushMode) => {
    modeRef.current = m;
    setModeState(m);
  };
  const [ready, setReady] = useState(false);
  const [busy, setBusy] = useState<Busy>('');
  const [completed, setCompleted] = useState(false);
  const [error, setError] = useState('');
  const closer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const openRef = useRef(false);
  useEffect(() => () => clearTimeout(closer.current), []);

  const close = () => {
    clearTimeout(closer.current);
    openRef.current = false;
    setOpen(false);
    setMode('flush');
    setReady(false);
    setBusy('');
    setCompleted(false);
    setError('');
    latest.current.commands.wait.release(FLUSH_KEY);
  };

  const send = (m: FlushMode) => {
    setMode(m);
    setBusy(m);
    setError('');
    latest.current.commands.run({
      key: FLUSH_KEY,
      purpose: m === 'flush' ? 'FLUSH_CONTAINER' : 'REFILL_CONTAINER',
      positions: [latest.current.position],
      onSent: () => notify('info', m === 'flush' ? 'Flushing containers...' : 'Refilling containers...'),
      onFailed: () => {
        setError(`Network error while ${m}ing containers`);
        setBusy('');
      },
    });
  };

  const save = async (repliedAt: number) => {
    setBusy('save');
    setError('');
    const result = await writeResult(latest.current.saveHistory(), SAVE_TEXTS);
    if (!openRef.current) {
      // Closed while saving: the history still shows what was saved.
      if (result.ok) latest.current.onSaved();
      return;
    }
    setBusy('');
    if (!result.ok) {
      // The dialog stays in "refill" so "Try Again" repeats the save.
      setError(SAVE_FAILED);
      return;
    }
    setCompleted(true);
    latest.current.onSaved();
    notify('success', 'Containers flushed and refilled successfully');
    closer.current = setTimeout(close, Math.max(0, CLOSE_AFTER_MS - (Date.now() - repliedAt)));
  };

  const onReply = (reply: SupportReply): boolean => {
    const wait = latest.current.commands.wait;
    if (reply.purpose === 'FLUSH_CONTAINER') {
      wait.release(FLUSH_KEY);
      setBusy('');
      if (isDone(reply.status, 'ON')) {
        setMode('refill');
        setReady(true);
        notify('success', 'Containers flushed successfully');
      } else {
        setError(`Failed to flush containers: ${reply.status}`);
      }
      return true;
    }
    if (reply.purpose === 'REFILL_CONTAINER') {
      wait.release(FLUSH_KEY);
      setBusy('');
      if (isDone(reply.status, 'ON')) {
        setReady(false);
        notify('success', 'Containers refilled successfully');
        void save(Date.now());
      } else {
        setError(`Failed to refill containers: ${reply.status}`);
      }
      return true;
    }
    return false;
  };

  return {
    open,
    mode,
    ready,
    busy,
    completed,
    error,
    openDialog: () => {
      openRef.current = true;
      setOpen(true);
      setMode('flush');
    },
    close,
    send,
    tryAgain: () => {
      if (retryIsSave(modeRef.current, error)) void save(Date.now());
      else send(modeRef.current);
    },
    onReply,
    onTimeout: (key) => {
      if (key !== FLUSH_KEY) return false;
      setBusy('');
      notify('error', 'Flush/Refill timed out (no response)');
      return true;
    },
  };
}

const BUSY_TEXT: Record<Exclude<Busy, ''>, string> = { flush: 'Flushing containers...', refill: 'Refilling containers...', save: 'Saving history...' };

export function FlushRefillDialog({ flush, commands }: { flush: FlushRefill; commands: SupportCommands }) {
  const { mode, busy, error, completed, ready } = flush;
  const title = completed ? 'COMPLETED SUCCESSFULLY' : mode === 'flush' ? 'FLUSH CONTAINERS' : 'REFILL CONTAINERS';
  const action = mode === 'flush' ? 'Flush Containers' : 'Refill Containers';
  return (
    <Dialog
      open={flush.open}
      onClose={(_, reason) => {
        if (busy !== '' && (reason === 'backdropClick' || reason === 'escapeKeyDown')) return;
        flush.close();
      }}
      aria-labelledby="flush-refill-title"
      maxWidth="xs"
      fullWidth
    >
      <DialogTitle id="flush-refill-title">{title}</DialogTitle>
      <DialogContent>
        {completed ? (
          <Alert severity="success">Containers flushed and refilled successfully! Closing automatically...</Alert>
        ) : busy !== '' ? (
          <Box sx={{ display: 'flex', alignItems: 'center', gap: 2 }}>
            <CircularProgress size={24} />
            <Typography>{BUSY_TEXT[busy]}</Typography>
            <WaitRing wait={commands.wait} waitKey={FLUSH_KEY} />
          </Box>
        ) : error !== '' ? (
          <Alert severity="error">{error}</Alert>
        ) : ready ? (
          <>
            <Typography variant="subtitle1" sx={{ fontWeight: 700 }}>
              READY TO REFILL
            </Typography>
            <Typography>Containers have been flushed successfully. Do you want to refill them now?</Typography>
          </>
        ) : (
          <Typography>{mode === 'flush' ? 'This will flush the containers. Do you want to proceed?' : 'This will refill the containers. Do you want to proceed?'}</Typography>
        )}
      </DialogContent>
      {!completed && busy === '' && (
        <DialogActions>
          <Button onClick={flush.close}>Cancel</Button>
          {error !== '' ? (
            <Button variant="contained" onClick={flush.tryAgain}>
              Try Again
            </Button>
          ) : (
            <Button variant="contained" onClick={() => flush.send(mode)}>
              {action}
            </Button>
          )}
        </DialogActions>
      )}
    </Dialog>
  );
}
