import type { SxProps, Theme } from '@mui/material';
import { HEADER_GRADIENT } from './theme.ts';

/** The full-window gradient behind the sign-in, recovery, password and terms cards. */
export const accountBackdropSx: SxProps<Theme> = {
  minHeight: '100vh',
  display: 'flex',
  alignItems: 'center',
  justifyContent: 'center',
  background: HEADER_GRADIENT,
  p: 2,
};
