import { useState } from 'react';
import {
  Alert,
  Box,
  Button,
  Card,
  CardContent,
  Chip,
  CircularProgress,
  Dialog,
  DialogActions,
  DialogContent,
  DialogTitle,
  Stack,
  Typography,
} from '@mui/material';
import type { ArduinoReadiness } from '../../../core/services/InstructionArduinoService.ts';
import { deviceChipColor, readinessSummary, serviceLine, serviceName, shownDevices } from './arduinoStatus.ts';

function Counter({ label, value }: { label: string; value: number }) {
  return (
    <Card variant="outlined" sx={{ flex: 1, textAlign: 'center' }}>
      <CardContent>
        <Typography variant="h5" sx={{ fontWeight: 700 }}>
          {value}
        </Typography>
        <Typography variant="body2" color="text.secondary">
          {label}
        </Typography>
      </CardContent>
    </Card>
  );
}

function ServiceCard({ service, index }: { service: ArduinoReadiness; index: number }) {
  const [open, setOpen] = useState(false);
  const devices = Array.isArray(service.arduinos) ? service.arduinos : [];
  const connected = devices.length > 0;
  const { shown, toggle } = shownDevices(devices, open);
  return (
    <Card variant="outlined" sx={{ borderLeft: 4, borderLeftColor: connected ? 'success.main' : 'error.main' }} data-testid="arduino-service">
      <CardContent>
        <Stack direction="row" spacing={1} sx={{ alignItems: 'center', flexWrap: 'wrap' }}>
          <Typography variant="subtitle1" sx={{ fontWeight: 700 }}>
            {serviceName(service, index)}
          </Typography>
          <Chip size="small" color={connected ? 'success' : 'error'} label={connected ? 'CONNECTED' : 'DISCONNECTED'} />
          <Box sx={{ flexGrow: 1 }} />
          <Chip size="small" variant="outlined" label={`${devices.length} devices`} />
        </Stack>
        <Typography variant="body2" color="text.secondary">
          {serviceLine(service)}
        </Typography>
        {connected ? (
          <Box sx={{ mt: 1 }}>
            {shown.map((d, i) => (
              <Stack key={`${d.mac_address}-${i}`} direction="row" spacing={1} sx={{ alignItems: 'center', py: 0.25 }}>
                <Typography variant="body2" sx={{ fontFamily: 'monospace' }}>
                  {d.mac_address}
                </Typography>
                <Chip size="small" color={deviceChipColor(d.status)} label={d.status} />
              </Stack>
            ))}
            {toggle && (
              <Button size="small" onClick={() => setOpen((o) => !o)}>
                {toggle}
              </Button>
            )}
          </Box>
        ) : (
          <Box sx={{ mt: 1 }}>
            <Typography variant="body2" sx={{ fontWeight: 700 }}>
              No Devices Connected
            </Typography>
            <Typography variant="body2" color="text.secondary">
              This service is registered but has no Arduino devices connected.
            </Typography>
          </Box>
        )}
      </CardContent>
    </Card>
  );
}

export interface ArduinoStatusDialogProps {
  open: boolean;
  loading: boolean;
  services: readonly ArduinoReadiness[];
  onRefresh(): void;
  onClose(): void;
  /** Sends the start command as the Start button does; absent while the trial cannot run. */
  onStartAnyway?: () => void;
}

export function ArduinoStatusDialog({ open, loading, services, onRefresh, onClose, onStartAnyway }: ArduinoStatusDialogProps) {
  const [asking, setAsking] = useState(false);
  const summary = readinessSummary(services);
  const someNotReady = summary.notReady > 0;
  return (
    <>
      <Dialog open={open} onClose={onClose} fullWidth maxWidth="md">
        <DialogTitle>
          Arduino Status Monitor
          <Typography variant="body2" color="text.secondary">
            Real-time device status across all services
          </Typography>
        </DialogTitle>
        <DialogContent dividers>
          {loading ? (
            <Box sx={{ textAlign: 'center', py: 4 }}>
              <CircularProgress />
            </Box>
          ) : services.length === 0 ? (
            <Box sx={{ textAlign: 'center', py: 4 }}>
              <Typography variant="h6">No Arduino Services Found</Typography>
              <Typography color="text.secondary">No Arduino services are currently registered in the system.</Typography>
            </Box>
          ) : (
            <Stack spacing={2}>
              <Stack direction="row" spacing={2}>
                <Counter label="Services" value={summary.services} />
                <Counter label="Total Devices" value={summary.total} />
                <Counter label="Ready" value={summary.ready} />
                <Counter label="Not Ready" value={summary.notReady} />
              </Stack>
              {someNotReady && (
                <Alert severity="warning">
                  This trial cannot start because one or more Arduino devices are not ready.
                  <br />
                  <strong>Please click the &quot;Restart&quot; button</strong> to refresh Arduino status.
                </Alert>
              )}
              {services.map((s, i) => (
                <ServiceCard key={`${s.SERVICE ?? ''}-${i}`} service={s} index={i} />
              ))}
            </Stack>
          )}
        </DialogContent>
        <DialogActions>
          {someNotReady && !loading && (
            <>
              <Typography variant="body2" sx={{ mr: 'auto', pl: 1 }}>
                ⚠️ Some devices are not ready. You can start anyway at your own risk.
              </Typography>
              <Button color="warning" variant="contained" disabled={!onStartAnyway} onClick={() => setAsking(true)}>
                Start Anyway
              </Button>
            </>
          )}
          <Button onClick={onRefresh}>Refresh</Button>
          <Button onClick={onClose}>Close</Button>
        </DialogActions>
      </Dialog>
      <Dialog open={asking} onClose={() => setAsking(false)}>
        <DialogTitle>Start Anyway?</DialogTitle>
        <DialogContent>
          <Typography>Some Arduino devices are not ready.</Typography>
          <Typography sx={{ mt: 1 }}>Starting the trial with unprepared devices may cause:</Typography>
          <Typography>• Device communication failures</Typography>
          <Typography>• Incomplete data collection</Typography>
          <Typography>• Unexpected behavior</Typography>
          <Typography sx={{ mt: 1, fontWeight: 700 }}>Are you sure you want to start anyway?</Typography>
          <Chip sx={{ mt: 1 }} color="warning" label={`${summary.notReady} devices not ready`} />
        </DialogContent>
        <DialogActions>
          <Button onClick={() => setAsking(false)}>Cancel</Button>
          <Button
            color="warning"
            variant="contained"
            onClick={() => {
              setAsking(false);
              onStartAnyway?.();
            }}
          >
            Start Anyway
          </Button>
        </DialogActions>
      </Dialog>
    </>
  );
}
