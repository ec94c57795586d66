import type { ReactNode } from 'react';
import { Box, Stack, Typography } from '@mui/material';

/** A tab's heading with its buttons on the right. */
export function TabHeader({ title, children }: { title: string; children?: ReactNode }) {
  return (
    <Stack direction="row" spacing={1} sx={{ alignItems: 'center', mb: 2 }}>
      <Typography variant="h6" sx={{ flexGrow: 1 }}>
        {title}
      </Typography>
      <Box sx={{ display: 'flex', gap: 1 }}>{children}</Box>
    </Stack>
  );
}
