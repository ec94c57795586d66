// "Vial Sampler Tray Filling": the tray as the setting describes it, and the filling's save.
import { Box, Button, Dialog, DialogActions, DialogContent, DialogTitle, Table, TableBody, TableCell, TableRow, Typography } from '@mui/material';
import { trayColumns, type VialLayout } from './vialRules.ts';

const GREY = '#f5f5f5';
const ACTIVE_HEADER = '#e3f2fd';
const ACTIVE_CELL = '#bbdefb';
const CELL_SX = { border: '1px solid #e0e0e0', textAlign: 'center', px: 1, py: 0.5 } as const;

export interface TrayDialogProps {
  open: boolean;
  layout: VialLayout;
  canSave: boolean;
  saving: boolean;
  onCancel(): void;
  onFill(): void;
}

export function TrayDialog({ open, layout, canSave, saving, onCancel, onFill }: TrayDialogProps) {
  const columns = trayColumns(layout);
  return (
    <Dialog open={open} onClose={saving ? undefined : onCancel} aria-labelledby="tray-dialog-title" maxWidth="lg" fullWidth>
      <DialogTitle id="tray-dialog-title">Vial Sampler Tray Filling</DialogTitle>
      <DialogContent>
        <Box sx={{ overflowX: 'auto' }}>
          <Table size="small" aria-label="Vial tray" sx={{ width: 'auto' }}>
            {/* The header row sits in the body: the tray keeps its own colours, not the table head's. */}
            <TableBody>
              <TableRow>
                <TableCell component="th" scope="col" sx={{ ...CELL_SX, bgcolor: GREY, fontWeight: 700 }}>
                  #
                </TableCell>
                {columns.map((c) => (
                  <TableCell key={c.number} component="th" scope="col" sx={{ ...CELL_SX, bgcolor: c.active ? ACTIVE_HEADER : GREY, fontWeight: 700 }}>
                    {c.number}
                  </TableCell>
                ))}
              </TableRow>
              <TableRow>
                <TableCell component="th" scope="row" sx={{ ...CELL_SX, bgcolor: ACTIVE_HEADER, fontWeight: 700 }}>
                  A
                </TableCell>
                {columns.map((c) => (
                  <TableCell key={c.number} data-active={c.active} sx={{ ...CELL_SX, bgcolor: c.active ? ACTIVE_CELL : '#fff' }}>
                    {c.cell}
                  </TableCell>
                ))}
              </TableRow>
            </TableBody>
          </Table>
        </Box>
        <Typography variant="body2" sx={{ mt: 2 }}>
          Please ensure all vials are filled as shown in the tray above before saving.
        </Typography>
      </DialogContent>
      {canSave && (
        <DialogActions>
          <Button onClick={onCancel} disabled={saving}>
            Cancel
          </Button>
          <Button variant="contained" onClick={onFill} disabled={saving}>
            FILL
          </Button>
        </DialogActions>
      )}
    </Dialog>
  );
}
