import { Backdrop, CircularProgress, Paper, Typography } from '@mui/material';
import type { PendingNavigation } from './useFrameNavigation.ts';

export function NavigationOverlay({ pending }: { pending: PendingNavigation | null }) {
  return (
    <Backdrop open={pending !== null} sx={{ zIndex: (t) => t.zIndex.modal + 1 }}>
      {pending && (
        <Paper
          role="status"
          sx={{ width: 400, p: 4, display: 'flex', flexDirection: 'column', alignItems: 'center', gap: 2, textAlign: 'center' }}
        >
          <CircularProgress size={60} />
          <Typography variant="h6">{`Loading ${pending.label}...`}</Typography>
          <Typography variant="body2" color="text.secondary">
            {`Please wait while we navigate to ${pending.label}.`}
          </Typography>
        </Paper>
      )}
    </Backdrop>
  );
}
