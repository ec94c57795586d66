import type { ReactNode } from 'react';
import { Box, Modal } from '@mui/material';

export interface ModalBoxProps {
  open: boolean;
  onClose?: () => void;
  /** Scroll the content when it is taller than the box. */
  scroll?: boolean;
  width?: number | string;
  labelledBy?: string;
  children: ReactNode;
}

export function ModalBox({ open, onClose, scroll = false, width = 600, labelledBy, children }: ModalBoxProps) {
  return (
    <Modal open={open} onClose={onClose} aria-labelledby={labelledBy}>
      <Box
        sx={{
          position: 'absolute',
          top: '50%',
          left: '50%',
          transform: 'translate(-50%, -50%)',
          width,
          maxWidth: '95vw',
          maxHeight: '80vh',
          overflowY: scroll ? 'auto' : 'visible',
          p: '40px',
          bgcolor: '#fff',
          borderRadius: '4px',
          boxShadow: '0px 2px 10px rgba(0, 0, 0, 0.05)',
          outline: 'none',
        }}
      >
        {children}
      </Box>
    </Modal>
  );
}
