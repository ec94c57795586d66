// The heading of a dissolution setting's auto filter, as its settings page and the factories'
// calibration pages show it, with the owner's buttons at its right.
import type { ReactNode } from 'react';
import { Box, Typography } from '@mui/material';

export function AutoFilterHeading({ actions }: { actions?: ReactNode }) {
  return (
    <Box sx={{ display: 'flex', justifyContent: 'space-between', alignItems: 'flex-start', mb: 2 }}>
      <Box>
        <Typography variant="h6">Auto Filter Settings</Typography>
        <Typography variant="body2" color="text.secondary">
          Configure filter capacity and sensor positions
        </Typography>
      </Box>
      {actions}
    </Box>
  );
}
