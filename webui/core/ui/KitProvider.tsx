import type { ReactNode } from 'react';
import { CssBaseline, ThemeProvider } from '@mui/material';
import { NotificationHost } from './notify.tsx';
import { theme } from './theme.ts';

/** Theme, baseline styles and the notification stack; wraps the whole interface once. */
export function KitProvider({ children }: { children: ReactNode }) {
  return (
    <ThemeProvider theme={theme}>
      <CssBaseline />
      {children}
      <NotificationHost />
    </ThemeProvider>
  );
}
