import { Box, CircularProgress, Modal, Typography } from '@mui/material';

export const DEFAULT_SPINNER_MESSAGE = 'Please wait while we process your request';

export interface ModalSpinnerProps {
  open: boolean;
  /** Such as "Loading Company..." */
  title: string;
  message?: string;
}

/** Blocks the page while a service call runs. */
export function ModalSpinner({ open, title, message = DEFAULT_SPINNER_MESSAGE }: ModalSpinnerProps) {
  return (
    <Modal open={open} aria-labelledby="modal-spinner-title" disableAutoFocus>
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
        <Typography id="modal-spinner-title" variant="h6" sx={{ mt: 2 }}>
          {title}
        </Typography>
        <Typography variant="body2" color="text.secondary">
          {message}
        </Typography>
      </Box>
    </Modal>
  );
}
