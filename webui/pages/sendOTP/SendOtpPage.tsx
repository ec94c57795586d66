import { useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Alert, Box, Button, Card, CardContent, TextField, Typography } from '@mui/material';
import ArrowBackIcon from '@mui/icons-material/ArrowBack';
import { AuthService } from '../../core/services/AuthService.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { useNotify } from '../../core/ui/notify.tsx';
import { emailProblem } from './emailRule.ts';
import { AccountOverlay } from '../../core/ui/AccountOverlay.tsx';
import { accountBackdropSx } from '../../core/ui/accountScreen.ts';

/** Hands the address to the reset page, which removes it once used. */
const RESET_EMAIL_KEY = 'reset_email';

function errorCode(body: unknown): unknown {
  return (body as { error?: { code?: unknown } } | undefined)?.error?.code;
}

function errorMessage(body: unknown): string {
  const message = (body as { error?: { message?: unknown } } | undefined)?.error?.message;
  return typeof message === 'string' ? message : '';
}

export default function SendOtpPage() {
  const navigate = useNavigate();
  const [notify] = useNotify();
  const [email, setEmail] = useState('');
  const [busy, setBusy] = useState(false);
  const [busyMessage, setBusyMessage] = useState('');

  const send = useDebouncedAction(async () => {
    if (busy) return;
    const problem = emailProblem(email);
    if (problem) {
      notify('error', problem);
      return;
    }
    setBusy(true);
    setBusyMessage('Sending OTP via notification...');
    try {
      const res = await AuthService.sendOtp(email.trim());
      if (errorCode(res.data) === 0) {
        notify('success', 'OTP sent via notification to your App');
        setBusyMessage('OTP sent successfully! Redirecting...');
        sessionStore.setItem(RESET_EMAIL_KEY, email);
        navigate('/forgotPassword');
        return;
      }
      notify('error', errorMessage(res.data) || 'Failed to send OTP');
    } catch {
      notify('error', 'Network error: Failed to send OTP');
    }
    setBusy(false);
  });

  return (
    <Box sx={accountBackdropSx}>
      <Card sx={{ width: '100%', maxWidth: 440, borderRadius: 3 }}>
        <CardContent sx={{ p: 4 }}>
          <Button startIcon={<ArrowBackIcon />} onClick={() => navigate('/login')} sx={{ mb: 2 }}>
            Back to Login
          </Button>
          <Typography variant="h5" sx={{ fontWeight: 700, textAlign: 'center' }}>
            Send OTP
          </Typography>
          <Typography variant="body2" color="text.secondary" sx={{ textAlign: 'center', mb: 2 }}>
            Enter your email to receive OTP
          </Typography>
          <Alert severity="info" sx={{ mb: 2 }}>
            Enter your email address. We&apos;ll send OTP via notification to your App.
          </Alert>
          <TextField
            label="Email Address"
            // A plain text field: an e-mail input would trim blanks away before the rule sees them.
            type="text"
            placeholder="Enter your registered email"
            fullWidth
            value={email}
            onChange={(e) => setEmail(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === 'Enter') {
                e.preventDefault();
                send();
              }
            }}
            slotProps={{ htmlInput: { inputMode: 'email', autoComplete: 'email' } }}
          />
          <Button
            variant="contained"
            fullWidth
            size="large"
            sx={{ mt: 3 }}
            disabled={email === '' || busy}
            onClick={() => send()}
          >
            {busy ? 'Sending OTP...' : 'Send OTP'}
          </Button>
          <Typography variant="caption" component="div" color="text.secondary" sx={{ textAlign: 'center', mt: 2 }}>
            Need help? Contact support
          </Typography>
        </CardContent>
      </Card>
      <AccountOverlay open={busy} lines={[busyMessage, 'Please wait while we process your request...']} />
    </Box>
  );
}
