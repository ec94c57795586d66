import { useCallback, useEffect, useState, type ReactNode } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Card, CardActionArea, CardContent, CircularProgress, Grid, Stack, Typography } from '@mui/material';
import { clientTerm } from '../../core/access/clientTerm.ts';
import { readAccessList } from '../../core/access/hasAccess.ts';
import { AuthService } from '../../core/services/AuthService.ts';
import { FactoryKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { useNotify } from '../../core/ui/notify.tsx';
import { HEADER_GRADIENT } from '../../core/ui/theme.ts';
import { QrOverlay } from './QrOverlay.tsx';
import { readList } from '../../core/services/envelope.ts';
import { featureCards, readRelease, RELEASE_READ, WEB_APP_VERSION, type AppInfo, type AppKind, type AppRelease } from './release.ts';

const RELEASE_DEBOUNCE_MS = 500;

interface Profile {
  userId: string;
  role: string;
  company: string;
  factoryName: string;
  classificationName: string;
}

function readProfile(): Profile {
  const get = (key: string, fallback: string) => sessionStore.getItem(key) ?? fallback;
  return {
    userId: get(SessionKey.userId, 'Guest'),
    role: get(SessionKey.userRole, 'User'),
    company: get(SessionKey.companyId, 'N/A'),
    factoryName: get(FactoryKey.factoryName, 'Not assigned'),
    classificationName: get(FactoryKey.classificationName, 'Not assigned'),
  };
}

function fetchRelease(kind: AppKind) {
  return readList<AppRelease>(kind === 'desktop' ? AuthService.getDesktopAppsVersion() : AuthService.getMobileAppsVersion(), RELEASE_READ);
}

function openInNewWindow(link: string) {
  window.open(link, '_blank', 'noopener,noreferrer');
}

export default function HomePage() {
  const navigate = useNavigate();
  const [notify] = useNotify();
  const [profile] = useState(readProfile);
  const [cards] = useState(() => featureCards(readAccessList(), sessionStore.getItem(SessionKey.userRole)));
  const [desktop, setDesktop] = useState<AppInfo | null>(null);
  const [mobile, setMobile] = useState<AppInfo | null>(null);
  // One flag for both cards: set when either call starts, cleared when either ends.
  const [loading, setLoading] = useState(false);
  const [qrOpen, setQrOpen] = useState(false);
  const term = (text: string) => clientTerm(text, profile.role);

  const load = useCallback(
    async (kind: AppKind) => {
      setLoading(true);
      const outcome = readRelease(kind, await fetchRelease(kind));
      setLoading(false);
      if (outcome.kind === 'error') notify('error', outcome.notice);
      else if (kind === 'desktop') setDesktop(outcome.info);
      else setMobile(outcome.info);
    },
    [notify],
  );
  const loadDesktop = useDebouncedAction(() => load('desktop'), RELEASE_DEBOUNCE_MS);
  const loadMobile = useDebouncedAction(() => load('mobile'), RELEASE_DEBOUNCE_MS);

  useEffect(() => {
    loadDesktop();
    loadMobile();
  }, [loadDesktop, loadMobile]);

  const checkForUpdates = (kind: AppKind) => {
    if (kind === 'desktop') loadDesktop();
    else loadMobile();
    notify('info', 'You are using the latest version');
  };

  const downloadExe = () => {
    if (!desktop?.link) {
      notify('error', 'Desktop app download link not available');
      return;
    }
    openInNewWindow(desktop.link);
  };

  const downloadApk = () => {
    if (!mobile?.link) return;
    openInNewWindow(mobile.link);
    notify('success', 'Starting download...');
  };

  const cardColumns = cards.length === 1 ? 12 : cards.length === 2 ? 6 : 4;

  return (
    <Box sx={{ maxWidth: 1200, mx: 'auto' }}>
      <Box sx={{ textAlign: 'center', mb: 4 }}>
        <Typography
          variant="h4"
          component="h1"
          sx={{
            fontWeight: 700,
            background: HEADER_GRADIENT,
            WebkitBackgroundClip: 'text',
            backgroundClip: 'text',
            WebkitTextFillColor: 'transparent',
          }}
        >
          Dravelin Ostrik1 Automation Platform
        </Typography>
        <Typography color="text.secondary">Your comprehensive solution for management and operational excellence</Typography>
      </Box>

      <Card sx={{ background: HEADER_GRADIENT, color: '#fff', mb: 3 }} data-testid="welcome-card">
        <CardContent>
          <Typography variant="h5" component="h2" sx={{ fontWeight: 700, mb: 1 }}>
            {profile.userId}
          </Typography>
          <Typography>
            Role: <b>{profile.role}</b>
          </Typography>
          {profile.company.trim() !== '' && <Typography>Company: {profile.company}</Typography>}
          {profile.factoryName.trim() !== '' && (
            <Typography>
              {term('Factory')}: {profile.factoryName}
            </Typography>
          )}
          {profile.classificationName !== 'Not assigned' && (
            <Typography>Classification: {profile.classificationName}</Typography>
          )}
        </CardContent>
      </Card>

      <Grid container spacing={3} sx={{ mb: 4 }}>
        <Grid size={{ xs: 12, md: 6 }}>
          <AppCard
            testId="desktop-card"
            emoji="🖥️"
            info={desktop}
            defaultName="Desktop App"
            caption="Desktop App Version (EXE)"
            loading={loading}
          >
            <Button variant="contained" onClick={downloadExe} disabled={!desktop?.link}>
              Download EXE
            </Button>
            <Button variant="outlined" onClick={() => checkForUpdates('desktop')}>
              Check for Updates
            </Button>
          </AppCard>
        </Grid>
        <Grid size={{ xs: 12, md: 6 }}>
          <AppCard
            testId="mobile-card"
            emoji="📱"
            info={mobile}
            defaultName="Factory Monitoring App"
            caption="Mobile App Version"
            loading={loading}
          >
            <Button variant="contained" onClick={downloadApk} disabled={!mobile?.link}>
              Download Apk
            </Button>
            <Button variant="outlined" onClick={() => setQrOpen(true)} disabled={!mobile?.link}>
              Show QR Code
            </Button>
            <Button variant="outlined" onClick={() => checkForUpdates('mobile')}>
              Check for Updates
            </Button>
          </AppCard>
        </Grid>
      </Grid>

      <Typography variant="h5" component="h2" sx={{ fontWeight: 700, mb: 2 }}>
        Available Features
      </Typography>
      <Grid container spacing={3} sx={{ mb: 4 }}>
        {cards.map((card) => (
          <Grid key={card.target} size={{ xs: 12, md: cardColumns }}>
            <Card data-testid="feature-card" sx={{ height: '100%' }}>
              <CardActionArea onClick={() => navigate(card.target)} sx={{ height: '100%' }}>
                <CardContent>
                  <Typography sx={{ fontSize: 40 }} aria-hidden>
                    {card.icon}
                  </Typography>
                  <Typography variant="h6" component="h3" sx={{ fontWeight: 600 }}>
                    {card.title}
                  </Typography>
                  <Typography variant="body2" color="text.secondary">
                    {card.description}
                  </Typography>
                </CardContent>
              </CardActionArea>
            </Card>
          </Grid>
        ))}
      </Grid>

      <Typography component="footer" variant="body2" color="text.secondary" sx={{ textAlign: 'center', py: 2 }}>
        {`Web App Version: v${WEB_APP_VERSION}`}
      </Typography>

      <QrOverlay open={qrOpen} onClose={() => setQrOpen(false)} link={mobile?.link ?? null} image={mobile?.qrImage ?? null} />
    </Box>
  );
}

interface AppCardProps {
  testId: string;
  emoji: string;
  info: AppInfo | null;
  defaultName: string;
  caption: string;
  loading: boolean;
  children: ReactNode;
}

function AppCard({ testId, emoji, info, defaultName, caption, loading, children }: AppCardProps) {
  return (
    <Card data-testid={testId} sx={{ height: '100%' }}>
      <CardContent>
        <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
          {info ? (
            <Box component="img" src={info.logo} alt="" sx={{ width: 56, height: 56, objectFit: 'contain' }} />
          ) : (
            <Typography sx={{ fontSize: 44 }} aria-hidden>
              {emoji}
            </Typography>
          )}
          {loading ? (
            <CircularProgress size={32} />
          ) : (
            <Box>
              <Typography variant="h6" component="h3" sx={{ fontWeight: 600 }}>
                {info?.name ?? defaultName}
              </Typography>
              <Typography variant="body2" color="text.secondary">
                {caption}
              </Typography>
              {info && <Typography sx={{ fontWeight: 600 }}>{`v${info.version}`}</Typography>}
              {info?.releaseDate && (
                <Typography variant="caption" color="text.secondary">
                  {info.releaseDate}
                </Typography>
              )}
            </Box>
          )}
        </Stack>
        <Stack direction="row" spacing={1} useFlexGap sx={{ flexWrap: 'wrap' }}>
          {children}
        </Stack>
      </CardContent>
    </Card>
  );
}
