// "Verify Barcode Positions": the scan's progress while it runs, then each position's result.
import { Alert, AlertTitle, Box, Button, Chip, CircularProgress, Dialog, DialogActions, DialogContent, DialogTitle, LinearProgress, Typography } from '@mui/material';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { canComplete, checkBanner, progressText, type CheckRow, type CheckStatus } from './columnChanger.ts';
import type { PositionCheck } from './usePositionCheck.ts';

const STATUS_COLOUR: Record<CheckStatus, 'success' | 'error' | 'info' | 'warning'> = {
  MATCHED: 'success',
  UNMATCHED: 'error',
  WAITING: 'info',
  NO_BARCODE: 'warning',
  NOT_DETECTED: 'warning',
};

const COLUMNS: readonly Column<CheckRow>[] = [
  { id: 'type', label: 'HPLC Column Type', render: (r) => r.type },
  { id: 'position', label: 'Position ID', render: (r) => String(r.position) },
  { id: 'setting', label: 'Barcode Setting', render: (r) => r.setting },
  { id: 'machine', label: 'Barcode Machine', render: (r) => r.machine },
  { id: 'status', label: 'Status', render: (r) => <Chip size="small" label={r.status} color={STATUS_COLOUR[r.status]} /> },
];

function Banner({ check }: { check: PositionCheck }) {
  switch (checkBanner(check.state, check.rows)) {
    case 'error':
      return (
        <Alert severity="error">
          <AlertTitle>Failed to Check Positions</AlertTitle>
          Please try again or check the system connection
        </Alert>
      );
    case 'mismatch':
      return (
        <Alert severity="error">
          <AlertTitle>⚠️ Barcode Position Mismatch Detected</AlertTitle>
          One or more barcodes are not in their correct positions. Please ensure all barcodes match their designated positions before proceeding.
        </Alert>
      );
    case 'matched':
      return (
        <Alert severity="success">
          <AlertTitle>✅ All Barcodes Correctly Positioned</AlertTitle>
          All barcodes are in their correct positions. You can proceed to the next step.
        </Alert>
      );
    case 'waiting':
      return (
        <Alert severity="info">
          <AlertTitle>🔄 Waiting for Barcode Scan</AlertTitle>
          Please click &quot;Re-check&quot; to scan barcodes from the machine, or ensure your column mappings are correct.
        </Alert>
      );
    default:
      return null;
  }
}

export interface PositionCheckDialogProps {
  open: boolean;
  check: PositionCheck;
  onClose(): void;
  onNext(): void;
}

export function PositionCheckDialog({ open, check, onClose, onNext }: PositionCheckDialogProps) {
  const checking = check.state === 'checking';
  const total = check.expected.length;
  const next = canComplete(check.state, check.rows, check.expected, check.scan);
  return (
    <Dialog open={open} onClose={checking ? undefined : onClose} maxWidth="md" fullWidth aria-labelledby="position-check-title">
      <DialogTitle id="position-check-title">
        HPLC Position Configuration
        <Typography component="span" sx={{ display: 'block' }} variant="subtitle2" color="text.secondary">
          Verify Barcode Positions
        </Typography>
      </DialogTitle>
      <DialogContent>
        {checking ? (
          <Box sx={{ textAlign: 'center', py: 3 }} role="status" aria-label="Position check running">
            <CircularProgress />
            <Typography sx={{ mt: 2 }} variant="h6">
              {check.current === null ? 'Starting Barcode Position Check...' : `Scanning Position ${check.current}...`}
            </Typography>
            <Typography sx={{ mt: 1 }}>{progressText(check.scanned, total)}</Typography>
            <LinearProgress sx={{ my: 1 }} variant="determinate" value={total ? (check.scanned / total) * 100 : 0} />
            {check.current !== null && <Typography>{`Currently scanning: Position ${check.current}`}</Typography>}
            <Typography sx={{ mt: 2 }} color="warning.main">
              Please do not refresh the page until the scanning of all positions is complete.
            </Typography>
          </Box>
        ) : (
          <>
            <RowsTable label="Position check results" columns={COLUMNS} rows={check.rows} rowKey={(r) => String(r.position)} />
            <Box sx={{ mt: 2 }}>
              <Banner check={check} />
            </Box>
          </>
        )}
      </DialogContent>
      <DialogActions>
        <Button onClick={onClose} disabled={checking}>
          Cancel
        </Button>
        <Button onClick={check.start} disabled={checking}>
          Re-check
        </Button>
        <Button variant="contained" onClick={onNext} disabled={!next}>
          Next
        </Button>
      </DialogActions>
    </Dialog>
  );
}
