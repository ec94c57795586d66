import type { ReactNode } from 'react';
import { Box, Button, CircularProgress, Modal, Typography } from '@mui/material';

export const DEFAULT_SPINNER_MESSAGE = 'Please wait while we process your request';

export interface ModalSpinnerProps {
  open: boolean;
  /** Such as "Loading Company..."; "" with an empty `message` draws the spinner alone. */
  title: string;
  message?: string;
  /** A way out of a long wait (such as "Cancel" while a reader is waited for). */
  action?: { label: string; onClick(): void };
  /** Under the texts, such as the ring of the time left. */
  extra?: ReactNode;
}

/** Blocks the page while a service call runs. */
export function ModalSpinner({ open, title, message = DEFAULT_SPINNER_MESSAGE, action, extra }: ModalSpinnerProps) {
  return (
    <Modal open={open} aria-labelledby={title ? 'modal-spinner-title' : undefined} disableAutoFocus>
      <Box
        role="status"
        sx={{
          position: 'absolute',
          top: '50%',
          left: '50%',
          transform: 'translate(-50%, -50%)',
          bgcolor: '#fff',
          borderRadius: 1,
          boxShadow: 3,
          p: 4,
          minWidth: 280,
          textAlign: 'center',
          outline: 'none',
        }}
      >
        <CircularProgress />
        {title && (
          <Typography id="modal-spinner-title" variant="h6" sx={{ mt: 2 }}>
            {title}
          </Typography>
        )}
        {message && (
          <Typography variant="body2" color="text.secondary">
            {message}
          </Typography>
        )}
        {extra && <Box sx={{ mt: 2, display: 'flex', justifyContent: 'center' }}>{extra}</Box>}
        {action && (
          <Box sx={{ mt: 2 }}>
            <Button variant="outlined" onClick={action.onClick}>
              {action.label}
            </Button>
          </Box>
        )}
      </Box>
    </Modal>
  );
}
