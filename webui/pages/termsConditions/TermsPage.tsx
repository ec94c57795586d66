import { useEffect, useRef, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Card, CardContent, Checkbox, CircularProgress, FormControlLabel, Typography } from '@mui/material';
import { AuthService } from '../../core/services/AuthService.ts';
import { SessionKey, type CurrentUserData } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { useNotify } from '../../core/ui/notify.tsx';
import { TERMS_SECTIONS } from './termsSections.ts';
import { accountBackdropSx } from '../../core/ui/accountScreen.ts';

function readUser(): Partial<CurrentUserData> {
  const user = sessionStore.getJson<Partial<CurrentUserData>>(SessionKey.currentUserData);
  return user && typeof user === 'object' && !Array.isArray(user) ? user : {};
}

/** A refusal is an answer whose `error.code` is set and not 0. */
function refusal(body: unknown): { refused: boolean; message: string } {
  const error = (body as { error?: { code?: unknown; message?: unknown } } | undefined)?.error;
  const refused = !!error && error.code !== undefined && error.code !== null && error.code !== 0;
  return { refused, message: typeof error?.message === 'string' ? error.message : '' };
}

export default function TermsPage() {
  const navigate = useNavigate();
  const [notify] = useNotify();
  const [session] = useState(() => ({
    userId: sessionStore.getItem(SessionKey.userId) ?? '',
    role: sessionStore.getItem(SessionKey.userRole),
    companyId: sessionStore.getItem(SessionKey.companyId),
    token: sessionStore.getItem(SessionKey.accessToken),
  }));
  const [routerReady, setRouterReady] = useState(false);
  const [agreed, setAgreed] = useState(false);
  const [busy, setBusy] = useState(false);
  const busyRef = useRef(false);

  useEffect(() => setRouterReady(true), []);
  const ready = routerReady && !!session.token && !!session.role && !!session.companyId;

  const accept = useDebouncedAction(async () => {
    if (busyRef.current) return;
    busyRef.current = true;
    setBusy(true);
    try {
      const res = await AuthService.acceptTerms(
        { company_id: session.companyId ?? '', user_role: session.role ?? '', user_id: session.userId },
        session.token ?? '',
      );
      const { refused, message } = refusal(res.data);
      if (refused) {
        notify('error', message || 'Server error: Failed to accept terms and conditions');
      } else {
        const record = { ...readUser(), terms_conditions_yn: 'Y' };
        sessionStore.setJson(SessionKey.currentUserData, record);
        notify('success', 'accept terms and conditions successfully');
        navigate(record.change_password_yn === 'Y' ? '/authenticationChangePassword' : '/homepage');
      }
    } catch {
      notify('error', 'Network error: Failed to accept terms and conditions');
    }
    busyRef.current = false;
    setBusy(false);
  });

  if (!ready) return <Box sx={{ minHeight: '100vh', bgcolor: '#F5F5F5' }} />;

  return (
    <Box sx={accountBackdropSx}>
      <Card sx={{ width: '100%', maxWidth: 720, borderRadius: 3 }}>
        <CardContent sx={{ p: 4 }}>
          <Typography variant="h5" sx={{ fontWeight: 700, textAlign: 'center' }}>
            Terms &amp; Conditions
          </Typography>
          <Typography variant="body2" color="text.secondary" sx={{ textAlign: 'center', mb: 2 }}>
            Please read and agree to continue
          </Typography>
          <Box
            data-testid="terms-text"
            sx={{ maxHeight: 400, overflowY: 'auto', border: 1, borderColor: 'divider', borderRadius: 1, p: 2 }}
          >
            {TERMS_SECTIONS.map((section) => (
              <Box key={section.heading} sx={{ mb: 2 }}>
                <Typography variant="subtitle1" sx={{ fontWeight: 700 }}>
                  {section.heading}
                </Typography>
                <Typography variant="body2">{section.text}</Typography>
              </Box>
            ))}
          </Box>
          <FormControlLabel
            sx={{ mt: 2 }}
            control={
              <Checkbox
                size="large"
                checked={agreed}
                onChange={(e) => setAgreed(e.target.checked)}
                disabled={busy}
              />
            }
            label="I have read and agree to all of the terms and conditions above"
          />
          <Button
            variant="contained"
            fullWidth
            size="large"
            sx={{ mt: 2 }}
            disabled={!agreed || busy}
            onClick={() => accept()}
            startIcon={busy ? <CircularProgress size={18} color="inherit" /> : undefined}
          >
            {busy ? 'Processing...' : 'Agree & Continue'}
          </Button>
        </CardContent>
      </Card>
    </Box>
  );
}
