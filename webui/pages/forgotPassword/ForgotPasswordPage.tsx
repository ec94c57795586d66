import { useEffect, useRef, useState, type KeyboardEvent } from 'react';
import { useNavigate } from 'react-router-dom';
import { Alert, Box, Button, Card, CardContent, TextField, Typography } from '@mui/material';
import ArrowBackIcon from '@mui/icons-material/ArrowBack';
import { AuthService } from '../../core/services/AuthService.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { useNotify } from '../../core/ui/notify.tsx';
import { canSubmitReset, otpDigits, RESEND_SECONDS, resetProblem } from './resetRules.ts';
import { AccountOverlay } from '../../core/ui/AccountOverlay.tsx';
import { accountBackdropSx } from '../../core/ui/accountScreen.ts';

/** Written by the send-code page; cleared when the reset is done or abandoned. */
const RESET_EMAIL_KEY = 'reset_email';
const BACK_TO_LOGIN_MS = 2000;

function errorCode(body: unknown): unknown {
  return (body as { error?: { code?: unknown } } | undefined)?.error?.code;
}

function errorMessage(body: unknown): string {
  const message = (body as { error?: { message?: unknown } } | undefined)?.error?.message;
  return typeof message === 'string' ? message : '';
}

function onEnter(action: () => void) {
  return (e: KeyboardEvent) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      action();
    }
  };
}

export default function ForgotPasswordPage() {
  const navigate = useNavigate();
  const [notify] = useNotify();
  const [email] = useState(() => sessionStore.getItem(RESET_EMAIL_KEY));
  const [otp, setOtp] = useState('');
  const [newPassword, setNewPassword] = useState('');
  const [confirmPassword, setConfirmPassword] = useState('');
  const [countdown, setCountdown] = useState(RESEND_SECONDS);
  const [busy, setBusy] = useState(false);
  const [busyMessage, setBusyMessage] = useState('');
  const [resending, setResending] = useState(false);
  const newPasswordRef = useRef<HTMLInputElement>(null);
  const confirmRef = useRef<HTMLInputElement>(null);
  const leaveTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  const counting = countdown > 0;
  useEffect(() => {
    if (!counting) return;
    const t = setInterval(() => setCountdown((c) => Math.max(0, c - 1)), 1000);
    return () => clearInterval(t);
  }, [counting]);

  useEffect(() => () => clearTimeout(leaveTimer.current), []);

  const reset = useDebouncedAction(async () => {
    if (busy) return;
    const form = { otp, newPassword, confirmPassword };
    const problem = resetProblem(form);
    if (problem) {
      notify('error', problem);
      return;
    }
    setBusy(true);
    setBusyMessage('Resetting password...');
    try {
      const body: { email?: string; otp: string; new_password: string } = { otp, new_password: newPassword };
      if (email !== null) body.email = email;
      const res = await AuthService.resetPassword(body);
      if (errorCode(res.data) === 0) {
        notify('success', 'Password reset successfully');
        setBusyMessage('Password reset successful! Redirecting...');
        sessionStore.removeItem(RESET_EMAIL_KEY);
        leaveTimer.current = setTimeout(() => navigate('/login'), BACK_TO_LOGIN_MS);
        return;
      }
      notify('error', errorMessage(res.data) || 'Failed to reset password');
    } catch {
      notify('error', 'Network error: Failed to reset password');
    }
    setBusy(false);
  });

  const resend = useDebouncedAction(async () => {
    if (countdown > 0 || email === null || resending) return;
    setResending(true);
    try {
      const res = await AuthService.sendOtp(email.trim());
      if (errorCode(res.data) === 0) {
        notify('success', 'OTP resent via notification to your App');
        setCountdown(RESEND_SECONDS);
      } else {
        notify('error', errorMessage(res.data) || 'Failed to resend OTP');
      }
    } catch {
      notify('error', 'Network error: Failed to resend OTP');
    }
    setResending(false);
  });

  const backToLogin = () => {
    sessionStore.removeItem(RESET_EMAIL_KEY);
    navigate('/login');
  };

  return (
    <Box sx={accountBackdropSx}>
      <Card sx={{ width: '100%', maxWidth: 460, borderRadius: 3 }}>
        <CardContent sx={{ p: 4 }}>
          <Button startIcon={<ArrowBackIcon />} onClick={backToLogin} sx={{ mb: 2 }}>
            Back to Login
          </Button>
          <Typography variant="h5" sx={{ fontWeight: 700, textAlign: 'center' }}>
            Reset Password
          </Typography>
          <Typography variant="body2" color="text.secondary" sx={{ textAlign: 'center', mb: 2 }}>
            Enter OTP and create new password
          </Typography>
          {email !== null && (
            <Alert severity="info" sx={{ mb: 2 }}>
              Reset password for: <strong>{email}</strong>
            </Alert>
          )}
          <Alert severity="warning" sx={{ mb: 2 }}>
            📱 Check your App notification with OTP code
          </Alert>
          <TextField
            label="OTP Code"
            placeholder="000000"
            fullWidth
            value={otp}
            onChange={(e) => setOtp(otpDigits(e.target.value))}
            onKeyDown={onEnter(() => newPasswordRef.current?.focus())}
            slotProps={{ htmlInput: { inputMode: 'numeric', autoComplete: 'one-time-code' } }}
          />
          <Box sx={{ mt: 1, mb: 1, textAlign: 'right' }}>
            {countdown > 0 ? (
              <Typography variant="caption" color="text.secondary">{`Resend OTP in ${countdown}s`}</Typography>
            ) : (
              <Button size="small" variant="text" disabled={resending || email === null} onClick={() => resend()}>
                {resending ? 'Resending...' : 'Resend OTP'}
              </Button>
            )}
          </Box>
          <TextField
            label="New Password"
            placeholder="Enter new password"
            type="password"
            fullWidth
            margin="normal"
            value={newPassword}
            onChange={(e) => setNewPassword(e.target.value)}
            onKeyDown={onEnter(() => confirmRef.current?.focus())}
            inputRef={newPasswordRef}
            autoComplete="new-password"
          />
          <TextField
            label="Confirm Password"
            placeholder="Confirm new password"
            type="password"
            fullWidth
            margin="normal"
            value={confirmPassword}
            onChange={(e) => setConfirmPassword(e.target.value)}
            onKeyDown={onEnter(() => reset())}
            inputRef={confirmRef}
            autoComplete="new-password"
          />
          <Button
            variant="contained"
            fullWidth
            size="large"
            sx={{ mt: 3 }}
            disabled={busy || !canSubmitReset({ otp, newPassword, confirmPassword })}
            onClick={() => reset()}
          >
            {busy ? 'Resetting...' : 'Reset Password'}
          </Button>
          <Typography variant="caption" component="div" color="text.secondary" sx={{ textAlign: 'center', mt: 2 }}>
            Need help? Contact support
          </Typography>
        </CardContent>
      </Card>
      <AccountOverlay
        open={busy || resending}
        lines={[resending ? 'Resending OTP...' : busyMessage, 'Please wait while we process your request...']}
      />
    </Box>
  );
}
