import { useCallback, useState, type ReactNode } from 'react';
import {
  Box,
  Button,
  CircularProgress,
  Dialog,
  DialogActions,
  DialogContent,
  DialogTitle,
  Typography,
} from '@mui/material';
import { safeNode } from './displayText.ts';
import { notify } from './notify.tsx';

export const IRREVERSIBLE_QUESTION = 'This action cannot be undone. Are you sure you want to proceed?';

export interface ConfirmValue {
  /** Such as "Company ID: "; shown in bold. */
  label: string;
  value: ReactNode;
}

export interface ConfirmRequest {
  title: string;
  /** Above the intro, such as an "Important: ..." alert. */
  note?: ReactNode;
  /** The line above the values, such as "You are about to delete the following company:". */
  intro?: ReactNode;
  values?: readonly ConfirmValue[];
  /** Free content under the values, for dialogs that show chips or tables. */
  content?: ReactNode;
  /** The closing question. */
  question?: ReactNode;
  /** The action's name on its button, such as "Delete Company". */
  actionLabel: string;
  actionColor?: 'primary' | 'error' | 'success' | 'warning';
  /** The action's button is disabled (such as "Confirm" without a name). */
  actionDisabled?: boolean;
  cancelLabel?: string;
  /**
   * The service call. The dialog closes once it settles; resolving to `false` keeps it open
   * (for the pages whose confirmation stays up after a failure).
   */
  onConfirm: () => unknown;
  onCancel?: () => void;
}

export interface ConfirmController {
  request: ConfirmRequest | null;
  open: boolean;
  busy: boolean;
  ask(request: ConfirmRequest): void;
  confirm(): Promise<void>;
  cancel(): void;
  close(): void;
}

/** Holds the pending action of a confirmation; `ConfirmDialog` draws it. */
export function useConfirm(): ConfirmController {
  const [request, setRequest] = useState<ConfirmRequest | null>(null);
  const [busy, setBusy] = useState(false);

  const ask = useCallback((next: ConfirmRequest) => setRequest(next), []);
  const close = useCallback(() => setRequest(null), []);
  const cancel = useCallback(() => {
    request?.onCancel?.();
    setRequest(null);
  }, [request]);
  const confirm = useCallback(async () => {
    if (!request || busy) return;
    setBusy(true);
    let keepOpen = false;
    try {
      keepOpen = (await request.onConfirm()) === false;
    } catch (error) {
      // Actions should report their own failures; one that throws still gets a notice.
      notify('error', error);
    } finally {
      setBusy(false);
      if (!keepOpen) setRequest((current) => (current === request ? null : current));
    }
  }, [request, busy]);

  return { request, open: request !== null, busy, ask, confirm, cancel, close };
}

export function ConfirmDialog({ controller }: { controller: ConfirmController }) {
  const { request, busy } = controller;
  // Keep the last request drawn while the dialog fades out.
  const [shown, setShown] = useState<ConfirmRequest | null>(request);
  if (request && request !== shown) setShown(request);
  const r = request ?? shown;
  return (
    <Dialog open={controller.open} onClose={busy ? undefined : controller.cancel} maxWidth="sm" fullWidth>
      {r && (
        <>
          <DialogTitle>{r.title}</DialogTitle>
          <DialogContent>
            {r.note && <Box sx={{ mb: 2 }}>{r.note}</Box>}
            {r.intro && <Typography sx={{ mb: 1 }}>{r.intro}</Typography>}
            {r.values?.map((v) => (
              <Box key={v.label} sx={{ mb: 0.5 }}>
                <Typography component="span" sx={{ fontWeight: 'bold' }}>
                  {v.label}
                </Typography>{' '}
                <Typography component="span">{safeNode(v.value)}</Typography>
              </Box>
            ))}
            {r.content}
            {r.question && <Typography sx={{ mt: 2 }}>{r.question}</Typography>}
          </DialogContent>
          <DialogActions>
            <Button onClick={controller.cancel} disabled={busy}>
              {r.cancelLabel ?? 'Cancel'}
            </Button>
            <Button
              variant="contained"
              color={r.actionColor ?? 'primary'}
              onClick={() => void controller.confirm()}
              disabled={busy || r.actionDisabled === true}
              startIcon={busy ? <CircularProgress size={16} color="inherit" /> : undefined}
            >
              {r.actionLabel}
            </Button>
          </DialogActions>
        </>
      )}
    </Dialog>
  );
}
