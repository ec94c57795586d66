// The operator's reset of a user's password to a temporary one: the operator confirms with their
// own current password, the service answers the temporary password, which is shown once.
import { useState } from 'react';
import { Alert, Box, Button, Dialog, DialogActions, DialogContent, DialogTitle, IconButton, InputAdornment, Paper, TextField, Tooltip, Typography } from '@mui/material';
import LockResetIcon from '@mui/icons-material/LockReset';
import VisibilityIcon from '@mui/icons-material/Visibility';
import VisibilityOffIcon from '@mui/icons-material/VisibilityOff';
import { hasAccess } from '../../core/access/hasAccess.ts';
import type { PermissionId } from '../../core/access/permissions.ts';
import type { WriteNotices } from '../../core/notices/index.ts';
import { AccountService } from '../../core/services/AccountService.ts';
import { writeResult } from '../../core/services/envelope.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { notify } from '../../core/ui/notify.tsx';
import { useLatestRead } from '../../core/ui/useLatestRead.ts';

/** The reset counts when `error.code` is 200 and `error.status` is not true; its message explains a refusal. */
export const RESET_NOTICES: WriteNotices = {
  serverError: 'Server error: Failed to reset password',
  networkError: 'Network error: Failed to reset password',
  failureFrom: 'error',
  successCode: 200,
  statusTrueFails: true,
};

const STEPS = [
  'Share the generated password above with the user',
  'User must log in with this temporary password',
  'Upon login, user will be prompted immediately to change their password to a new secure password',
  'User can then set their own secure password',
];

export interface ResetPasswordProps {
  /** The user being reset. */
  userId: string;
  /** The id that shows the button. */
  access: PermissionId;
  spinnerTitle: string;
}

/** "Reset Password" with its two dialogs. */
export function ResetPassword({ userId, access, spinnerTitle }: ResetPasswordProps) {
  const [open, setOpen] = useState(false);
  const [current, setCurrent] = useState('');
  const [shown, setShown] = useState(false);
  const [missing, setMissing] = useState(false);
  const [busy, setBusy] = useState(false);
  const [temporary, setTemporary] = useState<string | null>(null);
  const latest = useLatestRead();

  const reset = async (password: string) => {
    setBusy(true);
    const result = await writeResult(
      AccountService.generatePassword({ user_id: userId, user_password: password, updated_by: sessionStore.getItem(SessionKey.userId) ?? '' }),
      RESET_NOTICES,
    );
    if (!latest.isMounted()) return;
    setBusy(false);
    if (!result.ok) {
      if (result.notice) notify(result.notice.kind, result.notice.text);
      return;
    }
    // The temporary password is shown in its dialog only, never in a notice.
    setOpen(false);
    setCurrent('');
    setTemporary(result.text);
  };
  const send = useDebouncedAction(reset);
  const submit = () => {
    if (current === '') {
      setMissing(true);
      return;
    }
    send(current);
  };
  const close = () => {
    setOpen(false);
    setCurrent('');
    setMissing(false);
  };

  if (!hasAccess(access)) return null;
  return (
    <>
      <Tooltip title="Change Password" describeChild>
        <Button variant="contained" color="inherit" startIcon={<LockResetIcon />} onClick={() => setOpen(true)}>
          Reset Password
        </Button>
      </Tooltip>
      <Dialog open={open} onClose={busy ? undefined : close} maxWidth="sm" fullWidth>
        <DialogTitle>Reset User Password</DialogTitle>
        <DialogContent>
          <Typography sx={{ mb: 2 }}>
            Enter your current password to reset the password for <b>{userId}</b>. The system will generate a new temporary password.
          </Typography>
          <TextField
            fullWidth
            autoFocus
            label="Current Password"
            type={shown ? 'text' : 'password'}
            value={current}
            error={missing && current === ''}
            helperText={missing && current === '' ? 'Please enter current password' : undefined}
            onChange={(e) => setCurrent(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === 'Enter') submit();
            }}
            slotProps={{
              input: {
                endAdornment: (
                  <InputAdornment position="end">
                    <IconButton aria-label={shown ? 'Hide password' : 'Show password'} onClick={() => setShown((s) => !s)}>
                      {shown ? <VisibilityOffIcon fontSize="small" /> : <VisibilityIcon fontSize="small" />}
                    </IconButton>
                  </InputAdornment>
                ),
              },
            }}
          />
        </DialogContent>
        <DialogActions>
          <Button onClick={close} disabled={busy}>
            Cancel
          </Button>
          <Button variant="contained" onClick={submit} disabled={busy || current === ''}>
            Reset Password
          </Button>
        </DialogActions>
      </Dialog>
      <Dialog open={temporary !== null} maxWidth="sm" fullWidth>
        <DialogTitle>Password Reset Successfully</DialogTitle>
        <DialogContent>
          <Typography variant="subtitle2">Generated Temporary Password:</Typography>
          <Paper variant="outlined" sx={{ px: 2, py: 1, my: 1 }}>
            <Typography sx={{ fontFamily: 'monospace', fontSize: 18 }} data-testid="temporary-password">
              {temporary ?? ''}
            </Typography>
          </Paper>
          <Typography sx={{ mb: 2 }}>
            A new temporary password has been generated for <b>{userId}</b>. Please share this password with the user.
          </Typography>
          <Typography variant="subtitle2">Important Instructions:</Typography>
          <Box component="ol" sx={{ listStyle: 'none', pl: 0, my: 1 }}>
            {STEPS.map((step, i) => (
              <li key={step}>
                <Typography variant="body2">
                  <b>{`Step ${i + 1}:`}</b> {step}
                </Typography>
              </li>
            ))}
          </Box>
          <Alert severity="warning">This temporary password will expire after first login. Make sure the user changes it immediately.</Alert>
        </DialogContent>
        <DialogActions>
          <Button variant="contained" onClick={() => setTemporary(null)}>
            Understood
          </Button>
        </DialogActions>
      </Dialog>
      <ModalSpinner open={busy} title={spinnerTitle} />
    </>
  );
}
