// "Printing Instructions" before a column's label goes to the printer.
import { Box, Button, Dialog, DialogActions, DialogContent, DialogTitle, Typography } from '@mui/material';
import { openLabelWindow } from '../../../core/ui/labelWindow.ts';
import { fieldText } from '../../../core/ui/displayText.ts';
import { labelOptions } from './columnChanger.ts';

export interface LabelToPrint {
  /** The PNG image as Base64. */
  image: string;
  barcode: string;
}

export interface PrintInstructionsDialogProps {
  label: LabelToPrint | null;
  barcodePositions: unknown;
  gapCm: unknown;
  onClose(): void;
}

const Strong = ({ children }: { children: string }) => (
  <Box component="strong" sx={{ color: 'error.main' }}>
    {children}
  </Box>
);

export function PrintInstructionsDialog({ label, barcodePositions, gapCm, onClose }: PrintInstructionsDialogProps) {
  const print = () => {
    if (label) openLabelWindow(labelOptions(label.image, label.barcode));
    onClose();
  };
  return (
    <Dialog open={label !== null} onClose={onClose} maxWidth="sm" fullWidth aria-labelledby="print-instructions-title">
      <DialogTitle id="print-instructions-title">Printing Instructions</DialogTitle>
      <DialogContent>
        <Typography sx={{ mb: 1 }}>
          Please ensure the barcode is on the <Strong>{fieldText(barcodePositions) || 'correct'}</Strong> side
        </Typography>
        <Typography sx={{ mb: 1 }}>
          The gap to the edge should be <Strong>{fieldText(gapCm) || 'specified'}</Strong> cm.
        </Typography>
        <Typography sx={{ mb: 2 }}>
          Please ensure that you have prepared <Strong>8x3</Strong> paper size before printing the barcodes. Additionally, please make sure that each column which has
          already been barcoded is placed in its correct designated position.
        </Typography>
        <Typography sx={{ fontWeight: 'bold' }}>Please follow these instructions carefully before printing!</Typography>
      </DialogContent>
      <DialogActions>
        <Button onClick={onClose}>Cancel</Button>
        <Button variant="contained" onClick={print}>
          I Understand - Print Now
        </Button>
      </DialogActions>
    </Dialog>
  );
}
