import { Backdrop, CircularProgress, Typography } from '@mui/material';

/** The large spinner over the account screens: a heading line, then smaller lines. */
export function AccountOverlay({ open, lines }: { open: boolean; lines: readonly string[] }) {
  return (
    <Backdrop open={open} sx={{ zIndex: (t) => t.zIndex.modal + 1, color: '#fff', flexDirection: 'column' }}>
      <CircularProgress color="inherit" size={64} />
      {lines.map((line, i) => (
        <Typography key={i} variant={i === 0 ? 'h6' : 'body2'} sx={{ mt: i === 0 ? 2 : 0.5 }}>
          {line}
        </Typography>
      ))}
    </Backdrop>
  );
}
