// The regulation dialog of one run row: the trial's own instruction parameters with their history
// (classification tree) and the machine's three regulation sets. Without the edit permission the
// values are shown but cannot be changed.
import { memo, useState } from 'react';
import {
  Alert,
  AlertTitle,
  Box,
  Button,
  Dialog,
  DialogActions,
  DialogContent,
  DialogTitle,
  Paper,
  Tab,
  Table,
  TableBody,
  TableCell,
  TableContainer,
  TableHead,
  TableRow,
  Tabs,
  TextField,
  Typography,
} from '@mui/material';
import { displayText } from '../../../core/ui/displayText.ts';
import { ModalSpinner } from '../../../core/ui/ModalSpinner.tsx';
import { takeTyped } from '../../../core/ui/search.tsx';
import type { MonitorTree } from './monitorState.ts';
import { REGULATION_SETS, type EditableSetName, type ParamSet, type RegulationRecord } from './regulation.ts';

/** One change of the trial's instruction parameters. */
export interface ParamsHistoryEntry {
  old_instruction_params?: string;
  new_instruction_params?: string;
  changed_at?: string;
  changed_by?: string;
}

export interface RegulationDialogProps {
  tree: MonitorTree;
  record: RegulationRecord | null;
  history: readonly ParamsHistoryEntry[];
  editable: boolean;
  saving: boolean;
  onChange(set: EditableSetName, key: string, typed: string): void;
  onSaveInstruction(): void;
  onSaveRegulation(): void;
  onCancel(): void;
}

function SetTable({ title, set, values, editable, emptyText, onChange }: {
  title?: string;
  set: EditableSetName;
  values: ParamSet;
  editable: boolean;
  emptyText?: string;
  onChange(set: EditableSetName, key: string, typed: string): void;
}) {
  const keys = Object.keys(values);
  return (
    <Box sx={{ mb: 3 }}>
      {title && (
        <Typography variant="subtitle1" sx={{ fontWeight: 600, mb: 1 }}>
          {title}
        </Typography>
      )}
      <TableContainer component={Paper} variant="outlined">
        <Table size="small" aria-label={title ?? 'Instruction Parameters'}>
          <TableHead>
            <TableRow>
              <TableCell>Parameter</TableCell>
              <TableCell>Value</TableCell>
            </TableRow>
          </TableHead>
          <TableBody>
            {keys.length === 0 && emptyText ? (
              <TableRow>
                <TableCell colSpan={2} align="center">
                  {emptyText}
                </TableCell>
              </TableRow>
            ) : (
              keys.map((key) => (
                <TableRow key={key}>
                  <TableCell>{key}</TableCell>
                  <TableCell>
                    <TextField
                      size="small"
                      fullWidth
                      value={values[key]}
                      onChange={(e) => onChange(set, key, takeTyped(e.target, set === 'instruction_params'))}
                      slotProps={{ htmlInput: { readOnly: !editable, 'aria-label': `${title ?? 'Instruction'} ${key}` } }}
                    />
                  </TableCell>
                </TableRow>
              ))
            )}
          </TableBody>
        </Table>
      </TableContainer>
    </Box>
  );
}

function History({ rows }: { rows: readonly ParamsHistoryEntry[] }) {
  const pre = { m: 0, whiteSpace: 'pre-wrap', wordBreak: 'break-all', fontFamily: 'monospace', fontSize: 12 } as const;
  return (
    <Box>
      <Typography variant="subtitle1" sx={{ fontWeight: 600, mb: 1 }}>
        History Instruction Parameters
      </Typography>
      <TableContainer component={Paper} variant="outlined">
        <Table size="small" aria-label="History Instruction Parameters">
          <TableHead>
            <TableRow>
              <TableCell>Old Params</TableCell>
              <TableCell>New Params</TableCell>
              <TableCell>Changed At</TableCell>
              <TableCell>Changed By</TableCell>
            </TableRow>
          </TableHead>
          <TableBody>
            {rows.length === 0 ? (
              <TableRow>
                <TableCell colSpan={4} align="center">
                  No history available
                </TableCell>
              </TableRow>
            ) : (
              rows.map((h, i) => (
                <TableRow key={i}>
                  <TableCell>
                    <Box component="pre" sx={pre}>
                      {displayText(h.old_instruction_params)}
                    </Box>
                  </TableCell>
                  <TableCell>
                    <Box component="pre" sx={pre}>
                      {displayText(h.new_instruction_params)}
                    </Box>
                  </TableCell>
                  <TableCell>{displayText(h.changed_at)}</TableCell>
                  <TableCell>{displayText(h.changed_by)}</TableCell>
                </TableRow>
              ))
            )}
          </TableBody>
        </Table>
      </TableContainer>
    </Box>
  );
}

function Notice() {
  return (
    <Alert severity="warning" sx={{ mb: 2 }}>
      <AlertTitle>Important Notice</AlertTitle>
      Any changes you make here will only apply to this <strong>specific trial</strong>.
      <br />
      New trials will always use the values from the <strong>master data</strong> unless you perform a <strong>Sync to Master</strong>.
    </Alert>
  );
}

/** The body of the "Sync to Master" confirmation. */
export function SyncWarning() {
  return (
    <>
      <Alert severity="warning" sx={{ my: 1 }}>
        <Typography sx={{ fontWeight: 600 }}>You are about to sync all instruction parameters to the master database.</Typography>
        This action will replace all existing master values with the current trial values. Please ensure all data is correct before proceeding, as
        this operation cannot be undone.
      </Alert>
      <Typography variant="subtitle2" sx={{ mt: 2 }}>
        IMPACT
      </Typography>
      <Box component="ul" sx={{ mt: 0.5 }}>
        <li>This will overwrite existing parameters in master database</li>
        <li>All connected devices will receive updated parameters</li>
        <li>Sync process may take 1-2 minutes to complete</li>
      </Box>
    </>
  );
}

export const RegulationDialog = memo(function RegulationDialog(p: RegulationDialogProps) {
  const [tab, setTab] = useState(0);
  const r = p.record;
  const full = p.tree === 'classification';
  const regulationTables =
    r &&
    REGULATION_SETS.map(({ set, title }) => (
      <SetTable key={set} title={title} set={set} values={r[set]} editable={p.editable} onChange={p.onChange} />
    ));
  return (
    <Dialog
      open={r !== null}
      onClose={p.saving ? undefined : p.onCancel}
      maxWidth="md"
      fullWidth
      slotProps={{ transition: { onExited: () => setTab(0) } }}
      data-testid="regulation-dialog"
    >
      <DialogTitle>
        {full ? '📋 Regulation & Instruction Settings' : '📋 Regulation Settings'}
        <Typography variant="body2" color="text.secondary">
          {full ? 'Manage system regulations and instruction parameters' : 'Review and manage system regulations'}
        </Typography>
      </DialogTitle>
      <DialogContent dividers>
        {r && full && (
          <>
            <Notice />
            <Tabs value={tab} onChange={(_e, v: number) => setTab(v)} sx={{ mb: 2 }}>
              <Tab label="Instruction Parameters" />
              <Tab label="Regulation Settings" />
            </Tabs>
            {tab === 0 ? (
              <>
                <SetTable
                  set="instruction_params"
                  values={r.instruction_params}
                  editable={p.editable}
                  emptyText="No instruction parameters available"
                  onChange={p.onChange}
                />
                <History rows={p.history} />
              </>
            ) : (
              regulationTables
            )}
          </>
        )}
        {r && !full && regulationTables}
      </DialogContent>
      <DialogActions>
        <Button onClick={p.onCancel} disabled={p.saving}>
          Cancel
        </Button>
        {p.editable && full && tab === 0 && (
          <Button variant="contained" onClick={p.onSaveInstruction} disabled={p.saving}>
            Save Instruction
          </Button>
        )}
        {p.editable && full && tab === 1 && (
          <Button variant="contained" onClick={p.onSaveRegulation} disabled={p.saving}>
            Save Regulation
          </Button>
        )}
        {p.editable && !full && (
          <Button variant="contained" onClick={p.onSaveRegulation} disabled={p.saving}>
            Save Changes
          </Button>
        )}
      </DialogActions>
      <ModalSpinner open={p.saving} title="Loading Monitoring Trial Details..." message="Please wait while we fetch the trial information..." />
    </Dialog>
  );
});
