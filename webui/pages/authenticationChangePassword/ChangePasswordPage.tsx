import { useEffect, useRef, useState, type KeyboardEvent } from 'react';
import { useNavigate } from 'react-router-dom';
import {
  Alert,
  Box,
  Button,
  Card,
  CardContent,
  CircularProgress,
  IconButton,
  InputAdornment,
  TextField,
  Typography,
} from '@mui/material';
import LockIcon from '@mui/icons-material/Lock';
import Visibility from '@mui/icons-material/Visibility';
import VisibilityOff from '@mui/icons-material/VisibilityOff';
import { AccountService } from '../../core/services/AccountService.ts';
import { SessionKey, type CurrentUserData } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { useNotify } from '../../core/ui/notify.tsx';
import { changePasswordProblem } from './passwordRules.ts';
import { accountBackdropSx } from '../../core/ui/accountScreen.ts';

function readSession() {
  const user = sessionStore.getJson<Partial<CurrentUserData>>(SessionKey.currentUserData);
  return {
    userId: sessionStore.getItem(SessionKey.userId) ?? '',
    username: sessionStore.getItem(SessionKey.username) ?? '',
    role: sessionStore.getItem(SessionKey.userRole),
    companyId: sessionStore.getItem(SessionKey.companyId),
    token: sessionStore.getItem(SessionKey.accessToken),
    user: user && typeof user === 'object' && !Array.isArray(user) ? user : {},
  };
}

/** A refusal is an answer whose `error.code` is set and not 0. */
function refusal(body: unknown): { refused: boolean; message: string } {
  const error = (body as { error?: { code?: unknown; message?: unknown } } | undefined)?.error;
  const refused = !!error && error.code !== undefined && error.code !== null && error.code !== 0;
  return { refused, message: typeof error?.message === 'string' ? error.message : '' };
}

function PasswordField(props: {
  label: string;
  value: string;
  onChange: (v: string) => void;
  shown: boolean;
  onToggle: () => void;
  disabled: boolean;
  onEnter: () => void;
  helperText?: string;
  autoFocus?: boolean;
}) {
  return (
    <TextField
      label={props.label}
      type={props.shown ? 'text' : 'password'}
      fullWidth
      margin="normal"
      value={props.value}
      onChange={(e) => props.onChange(e.target.value)}
      onKeyDown={(e: KeyboardEvent) => {
        if (e.key === 'Enter') {
          e.preventDefault();
          props.onEnter();
        }
      }}
      disabled={props.disabled}
      helperText={props.helperText}
      autoFocus={props.autoFocus}
      autoComplete="new-password"
      slotProps={{
        input: {
          endAdornment: (
            <InputAdornment position="end">
              <IconButton
                aria-label={props.shown ? `Hide ${props.label}` : `Show ${props.label}`}
                onClick={props.onToggle}
                disabled={props.disabled}
                edge="end"
              >
                {props.shown ? <VisibilityOff /> : <Visibility />}
              </IconButton>
            </InputAdornment>
          ),
        },
      }}
    />
  );
}

export default function ChangePasswordPage() {
  const navigate = useNavigate();
  const [notify] = useNotify();
  const [session] = useState(readSession);
  const [routerReady, setRouterReady] = useState(false);
  const [newPassword, setNewPassword] = useState('');
  const [confirmPassword, setConfirmPassword] = useState('');
  const [showNew, setShowNew] = useState(false);
  const [showConfirm, setShowConfirm] = useState(false);
  const [busy, setBusy] = useState(false);
  const busyRef = useRef(false);

  useEffect(() => setRouterReady(true), []);
  const ready = routerReady && !!session.token && !!session.role && !!session.companyId;

  const change = useDebouncedAction(async () => {
    if (busyRef.current) return;
    const problem = changePasswordProblem(newPassword, confirmPassword);
    if (problem) {
      notify('error', problem);
      return;
    }
    busyRef.current = true;
    setBusy(true);
    try {
      const res = await AccountService.changePassword(
        { user_id: session.userId, user_password: newPassword, updated_by: session.userId },
        session.token ?? '',
      );
      const { refused, message } = refusal(res.data);
      if (refused) {
        notify('error', message || 'Server error: Failed to change password');
      } else {
        // Re-read: the record may have changed since the page opened.
        const record = { ...readSession().user, change_password_yn: 'N' };
        notify('success', 'Password changed successfully');
        sessionStore.setJson(SessionKey.currentUserData, record);
        navigate(record.terms_conditions_yn === 'N' ? '/termsConditions' : '/homepage');
      }
    } catch {
      notify('error', 'Server error: Failed to change password');
    }
    busyRef.current = false;
    setBusy(false);
  });

  if (!ready) return <Box sx={{ minHeight: '100vh', bgcolor: '#F5F5F5' }} />;

  return (
    <Box sx={accountBackdropSx}>
      <Card sx={{ width: '100%', maxWidth: 460, borderRadius: 3 }}>
        <CardContent sx={{ p: 4 }}>
          <Box sx={{ textAlign: 'center', mb: 1 }}>
            <LockIcon color="primary" sx={{ fontSize: 48 }} />
          </Box>
          <Typography variant="h5" sx={{ fontWeight: 700, textAlign: 'center' }}>
            Change Password Required
          </Typography>
          <Typography variant="body2" color="text.secondary" sx={{ textAlign: 'center', mb: 2 }}>
            You need to change your password before proceeding
          </Typography>
          <Alert severity="info" sx={{ mb: 1 }}>
            <div>{`User: ${session.username}`}</div>
            <div>{`User Role: ${session.role ?? ''}`}</div>
            <div>For security reasons, you must change your password to continue.</div>
          </Alert>
          <PasswordField
            label="New Password"
            value={newPassword}
            onChange={setNewPassword}
            shown={showNew}
            onToggle={() => setShowNew((v) => !v)}
            disabled={busy}
            onEnter={() => change()}
            helperText="Password must be 6–100 characters and include letters and numbers"
            autoFocus
          />
          <PasswordField
            label="Confirm New Password"
            value={confirmPassword}
            onChange={setConfirmPassword}
            shown={showConfirm}
            onToggle={() => setShowConfirm((v) => !v)}
            disabled={busy}
            onEnter={() => change()}
          />
          <Button
            variant="contained"
            fullWidth
            size="large"
            sx={{ mt: 3 }}
            disabled={busy}
            onClick={() => change()}
            startIcon={busy ? <CircularProgress size={18} color="inherit" /> : undefined}
          >
            {busy ? 'Changing Password...' : 'Change Password'}
          </Button>
        </CardContent>
      </Card>
    </Box>
  );
}
