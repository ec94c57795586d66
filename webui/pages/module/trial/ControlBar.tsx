// The run controls: shown with the trial setting permission, all off while there is no run key.
import { memo, type ReactNode } from 'react';
import { Alert, Box, Button, Card, CardContent, IconButton, Stack, Tooltip } from '@mui/material';
import PlayArrowIcon from '@mui/icons-material/PlayArrow';
import StopIcon from '@mui/icons-material/Stop';
import PauseIcon from '@mui/icons-material/Pause';
import ReplayIcon from '@mui/icons-material/Replay';
import type { MonitorTree } from './monitorState.ts';

export const NO_RUN_KEY_TEXT =
  'Run controls are disabled: no instruction row of this trial names a device and a machine to run it on.';

export interface ControlBarProps {
  tree: MonitorTree;
  /** No run key: every run control is off. */
  runOff: boolean;
  startLock: boolean;
  showNoKey: boolean;
  /** Opens "Sync to Master"; the button shows disabled without it. */
  onSync?: () => void;
  onArduino(): void;
  onStart(): void;
  onStop(): void;
  onPause(): void;
  onResume(): void;
}

const RUN_TEXTS: Record<MonitorTree, { start: string; stop: string; pause: string; resume: string }> = {
  classification: { start: 'Start Process', stop: 'Stop Process', pause: 'Pause Process', resume: 'Resume Process' },
  factory: { start: 'Start Trial Process', stop: 'Stop', pause: 'Pause', resume: 'Resume' },
};

export const ControlBar = memo(function ControlBar(p: ControlBarProps) {
  const texts = RUN_TEXTS[p.tree];
  const runButton = (label: string, tooltip: string, icon: ReactNode, onClick: () => void, disabled: boolean) => (
    <Tooltip title={tooltip} key={label}>
      <span>
        {p.tree === 'classification' ? (
          <IconButton aria-label={tooltip} color="primary" disabled={disabled} onClick={onClick}>
            {icon}
          </IconButton>
        ) : (
          <Button variant="contained" startIcon={icon} disabled={disabled} onClick={onClick}>
            {label}
          </Button>
        )}
      </span>
    </Tooltip>
  );
  return (
    <Card sx={{ mb: 2 }}>
      <CardContent>
        <Stack direction="row" spacing={1} sx={{ alignItems: 'center', flexWrap: 'wrap' }}>
          {p.tree === 'classification' && (
            <Button variant="outlined" disabled={!p.onSync} onClick={p.onSync}>
              Sync to Master
            </Button>
          )}
          <Button variant="outlined" onClick={p.onArduino}>
            Check Arduino Status
          </Button>
          <Box sx={{ flexGrow: 1 }} />
          {runButton('Start', texts.start, <PlayArrowIcon />, p.onStart, p.runOff || p.startLock)}
          {runButton('Stop', texts.stop, <StopIcon />, p.onStop, p.runOff)}
          {runButton('Pause', texts.pause, <PauseIcon />, p.onPause, p.runOff)}
          {runButton('Resume', texts.resume, <ReplayIcon />, p.onResume, p.runOff)}
        </Stack>
        {p.showNoKey && (
          <Alert severity="warning" sx={{ mt: 2 }} data-testid="no-run-key">
            {NO_RUN_KEY_TEXT}
          </Alert>
        )}
      </CardContent>
    </Card>
  );
});
