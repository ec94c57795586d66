import { useEffect, useRef, useState, type KeyboardEvent } from 'react';
import { Link as RouterLink } from 'react-router-dom';
import {
  Alert,
  Box,
  Button,
  Card,
  CardContent,
  CircularProgress,
  Dialog,
  DialogActions,
  DialogContent,
  IconButton,
  InputAdornment,
  Link,
  Stack,
  TextField,
  Typography,
} from '@mui/material';
import CheckCircleIcon from '@mui/icons-material/CheckCircle';
import ErrorIcon from '@mui/icons-material/Error';
import Visibility from '@mui/icons-material/Visibility';
import VisibilityOff from '@mui/icons-material/VisibilityOff';
import { CURRENT_VERSION, type VersionDialog } from './versionRules.ts';
import { useSignIn, type ConnectionStatus } from './useSignIn.ts';
import { AccountOverlay } from '../../core/ui/AccountOverlay.tsx';
import { accountBackdropSx } from '../../core/ui/accountScreen.ts';

// The address the page is served on, for other devices on the network.
const APP_PORT: string = import.meta.env.VITE_PORT || '3000';
const ACCESS_ADDRESS = `http://localhost:${APP_PORT}`;

function StatusIcon({ status }: { status: ConnectionStatus }) {
  if (status === 'checking') return <CircularProgress size={16} />;
  if (status === 'connected') return <CheckCircleIcon color="success" fontSize="small" />;
  return <ErrorIcon color="error" fontSize="small" />;
}

function StatusCard({ status }: { status: ConnectionStatus }) {
  return (
    <Card sx={{ position: 'fixed', top: 16, right: 16, minWidth: 260 }} data-testid="connection-status">
      <CardContent sx={{ py: 1.5, '&:last-child': { pb: 1.5 } }}>
        <Stack direction="row" spacing={1} sx={{ alignItems: 'center' }}>
          <StatusIcon status={status} />
          <Typography variant="body2">{`Connection Status: ${status.toUpperCase()}`}</Typography>
        </Stack>
        <Typography variant="caption" component="div">
          {'🖥️ Computer Access:'} {ACCESS_ADDRESS}
        </Typography>
        <Typography variant="caption" component="div">
          {'📱 Mobile/Tablet Access:'} {ACCESS_ADDRESS}
        </Typography>
      </CardContent>
    </Card>
  );
}

function VersionUpdateDialog({
  dialog,
  onExit,
  onUpdateNow,
  onUpdateLater,
}: {
  dialog: VersionDialog;
  onExit: () => void;
  onUpdateNow: () => void;
  onUpdateLater: () => void;
}) {
  return (
    <Dialog open maxWidth="sm" fullWidth aria-labelledby="version-dialog-title">
      <Box sx={{ bgcolor: dialog.forced ? 'error.main' : 'primary.main', color: '#fff', px: 3, py: 2 }}>
        <Typography id="version-dialog-title" variant="h6">
          {dialog.title}
        </Typography>
        <Typography variant="body2">{`Version ${dialog.version} available`}</Typography>
      </Box>
      <DialogContent>
        <Typography sx={{ whiteSpace: 'pre-line', mt: 1 }} data-testid="version-message">
          {dialog.message}
        </Typography>
        {dialog.forced && (
          <Alert severity="warning" sx={{ mt: 2 }}>
            ⚠️ This update is mandatory. You must update to continue.
          </Alert>
        )}
      </DialogContent>
      <DialogActions>
        {dialog.forced ? (
          <Button onClick={onExit}>Exit</Button>
        ) : (
          <Button onClick={onUpdateLater}>Update Later</Button>
        )}
        <Button variant="contained" color={dialog.forced ? 'error' : 'primary'} onClick={onUpdateNow}>
          Update Now
        </Button>
      </DialogActions>
    </Dialog>
  );
}

function SessionDialog({ duration, onOk }: { duration: string; onOk: () => void }) {
  return (
    <Dialog open maxWidth="sm" fullWidth aria-labelledby="session-dialog-title">
      <Box sx={{ bgcolor: 'primary.main', color: '#fff', px: 3, py: 2 }}>
        <Typography id="session-dialog-title" variant="h6">
          Session Information
        </Typography>
        <Typography variant="body2">{`Session Duration: ${duration}`}</Typography>
      </Box>
      <DialogContent>
        <Typography sx={{ mt: 1 }}>
          {`Your session will expire in ${duration}. Please make sure to save your work before the session ends.`}
        </Typography>
        <Alert severity="info" sx={{ mt: 2 }}>
          {`⏰ Reminder: Your session will automatically end after ${duration} of inactivity.`}
        </Alert>
      </DialogContent>
      <DialogActions>
        <Button variant="contained" onClick={onOk}>
          OK
        </Button>
      </DialogActions>
    </Dialog>
  );
}

export default function LoginPage() {
  const s = useSignIn();
  const [showPassword, setShowPassword] = useState(false);
  const passwordRef = useRef<HTMLInputElement>(null);
  const usernameRef = useRef<HTMLInputElement>(null);

  useEffect(() => {
    usernameRef.current?.focus();
  }, []);

  const onUsernameKey = (e: KeyboardEvent) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      passwordRef.current?.focus();
    }
  };
  const onPasswordKey = (e: KeyboardEvent) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      s.signIn();
    }
  };

  return (
    <Box sx={accountBackdropSx}>
      <StatusCard status={s.connection} />
      <Card sx={{ width: '100%', maxWidth: 420, borderRadius: 3 }}>
        <CardContent sx={{ p: 4 }}>
          <Typography variant="h5" sx={{ fontWeight: 700, textAlign: 'center' }}>
            Welcome Back
          </Typography>
          <Typography variant="body2" color="text.secondary" sx={{ textAlign: 'center', mb: 3 }}>
            Sign in to your account to continue
          </Typography>
          <Box
            component="form"
            noValidate
            onSubmit={(e) => {
              e.preventDefault();
              s.signIn();
            }}
          >
            <TextField
              label="Username"
              fullWidth
              margin="normal"
              value={s.username}
              onChange={(e) => s.setUsername(e.target.value)}
              onKeyDown={onUsernameKey}
              inputRef={usernameRef}
              autoComplete="username"
            />
            <TextField
              label="Password"
              fullWidth
              margin="normal"
              type={showPassword ? 'text' : 'password'}
              value={s.password}
              onChange={(e) => s.setPassword(e.target.value)}
              onKeyDown={onPasswordKey}
              inputRef={passwordRef}
              autoComplete="current-password"
              slotProps={{
                input: {
                  endAdornment: (
                    <InputAdornment position="end">
                      <IconButton
                        aria-label={showPassword ? 'Hide password' : 'Show password'}
                        onClick={() => setShowPassword((v) => !v)}
                        edge="end"
                      >
                        {showPassword ? <VisibilityOff /> : <Visibility />}
                      </IconButton>
                    </InputAdornment>
                  ),
                },
              }}
            />
            <Box sx={{ textAlign: 'right', mt: 1 }}>
              <Link component={RouterLink} to="/sendOTP" variant="body2">
                Forgot Password?
              </Link>
            </Box>
            <Button type="submit" variant="contained" fullWidth size="large" sx={{ mt: 3 }} disabled={s.busy}>
              {s.busy ? 'Signing In...' : 'Sign In'}
            </Button>
          </Box>
          <Typography variant="caption" component="div" color="text.secondary" sx={{ textAlign: 'center', mt: 2 }}>
            {`Version ${CURRENT_VERSION}`}
          </Typography>
          <Typography variant="caption" component="div" color="text.secondary" sx={{ textAlign: 'center' }}>
            {`Device ${s.deviceId ?? ''}`}
          </Typography>
        </CardContent>
      </Card>

      <AccountOverlay open={s.busy} lines={[s.busyMessage, 'Please wait while we process your request...']} />
      <AccountOverlay
        open={s.routing}
        lines={[
          s.routingMessage,
          'Please wait while we prepare your dashboard...',
          'This may take a moment depending on your connection speed.',
        ]}
      />
      {s.versionDialog && (
        <VersionUpdateDialog
          dialog={s.versionDialog}
          onExit={s.exitApp}
          onUpdateNow={s.updateNow}
          onUpdateLater={s.updateLater}
        />
      )}
      {s.sessionDialog && <SessionDialog duration={s.sessionDialog.duration} onOk={s.confirmSession} />}
    </Box>
  );
}
