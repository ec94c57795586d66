// The mobile-phase solvent rows: ratio typed per row, volume worked out, a solvent chosen per row.
import { memo } from 'react';
import { Box, Button, Stack, Table, TableBody, TableCell, TableContainer, TableHead, TableRow, TextField, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import { sanitiseNumber } from '../../core/form/sanitise.ts';
import type { SolventRowForm } from './form.ts';
import type { FormMode } from './change.ts';

export interface SolventRowsProps {
  rows: readonly SolventRowForm[];
  mode: FormMode;
  editable: boolean;
  error?: string;
  onAdd(): void;
  onRatio(index: number, ratio: string): void;
  onChoose(index: number): void;
  onDelete(index: number): void;
}

const HEADERS = {
  wizard: ['No.', 'Solvent Classification / Klasifikasi Solvent', 'Solvent Name / Nama Solvent', 'Volume Ratio / Rasio Volume', 'Volume (ML)', 'Action'],
  editor: ['No.', 'Solvent Classification', 'Solvent Name', 'Volume Ratio', 'Volume (ML)', 'Action'],
} as const;

function EmptyLine({ mode }: { mode: FormMode }) {
  return (
    <Typography variant="body2" color="text.secondary">
      Click <b>Add Solvent</b> to insert solvent row.
      {mode === 'wizard' && (
        <>
          {' / Klik '}
          <b>Add Solvent</b> untuk menambahkan solvent.
        </>
      )}
    </Typography>
  );
}

interface RowProps {
  row: SolventRowForm;
  index: number;
  mode: FormMode;
  editable: boolean;
  onRatio(index: number, ratio: string): void;
  onChoose(index: number): void;
  onDelete(index: number): void;
}

// A ratio typed in one row changes every row's volume: the other cells are drawn apart so that
// only the volumes are drawn again in the other rows.
const LeadCells = memo(function LeadCells({ step, classification, name }: { step: number; classification: string; name: string }) {
  return (
    <>
      <TableCell>{step}</TableCell>
      <TableCell>{classification || '-'}</TableCell>
      <TableCell>{name || '-'}</TableCell>
    </>
  );
});

const RatioCell = memo(function RatioCell({ value, index, step, editable, onRatio }: { value: string; index: number; step: number; editable: boolean; onRatio: RowProps['onRatio'] }) {
  return (
    <TableCell sx={{ width: 140 }}>
      <TextField
        size="small"
        value={value}
        disabled={!editable}
        onChange={(e) => {
          if (e.target.value.includes('-')) return;
          onRatio(index, sanitiseNumber(e.target.value));
        }}
        slotProps={{ htmlInput: { inputMode: 'decimal', 'aria-label': `Volume Ratio ${step}` } }}
      />
    </TableCell>
  );
});

const ActionCell = memo(function ActionCell({ index, editor, editable, onChoose, onDelete }: { index: number; editor: boolean; editable: boolean; onChoose: RowProps['onChoose']; onDelete: RowProps['onDelete'] }) {
  return (
    <TableCell>
      <Stack direction="row" spacing={1}>
        <Button size="small" variant="outlined" disabled={!editable} onClick={() => onChoose(index)}>
          {editor ? 'CHOOSE' : 'Choose'}
        </Button>
        <Button size="small" variant="outlined" color="error" disabled={!editable} onClick={() => onDelete(index)}>
          {editor ? 'DELETE' : 'Delete'}
        </Button>
      </Stack>
    </TableCell>
  );
});

const SolventRowView = memo(function SolventRowView({ row, index, mode, editable, onRatio, onChoose, onDelete }: RowProps) {
  return (
    <TableRow>
      <LeadCells step={row.step_no} classification={row.solvent_classification_name} name={row.solvent_name} />
      <RatioCell value={row.solvent_volume_comparison} index={index} step={row.step_no} editable={editable} onRatio={onRatio} />
      <TableCell>{`${row.solvent_volume_ml || '0'} ML`}</TableCell>
      <ActionCell index={index} editor={mode === 'editor'} editable={editable} onChoose={onChoose} onDelete={onDelete} />
    </TableRow>
  );
});

export const SolventRows = memo(function SolventRows({ rows, mode, editable, error, onAdd, onRatio, onChoose, onDelete }: SolventRowsProps) {
  return (
    <Box>
      <Stack direction="row" sx={{ alignItems: 'center', justifyContent: 'space-between', mb: 1 }}>
        <Typography variant="subtitle1" sx={{ fontWeight: 700 }}>
          Solvent List
        </Typography>
        <Button variant="contained" startIcon={<AddIcon />} onClick={onAdd} disabled={!editable}>
          Add Solvent
        </Button>
      </Stack>
      <TableContainer>
        <Table size="small" aria-label="Solvent List">
          <TableHead>
            <TableRow>
              {HEADERS[mode].map((h) => (
                <TableCell key={h} sx={{ fontWeight: 700 }}>
                  {h}
                </TableCell>
              ))}
            </TableRow>
          </TableHead>
          <TableBody>
            {rows.length === 0 ? (
              <TableRow>
                <TableCell colSpan={6} align="center">
                  <EmptyLine mode={mode} />
                </TableCell>
              </TableRow>
            ) : (
              rows.map((row, i) => (
                <SolventRowView key={i} row={row} index={i} mode={mode} editable={editable} onRatio={onRatio} onChoose={onChoose} onDelete={onDelete} />
              ))
            )}
          </TableBody>
        </Table>
      </TableContainer>
      {error && (
        <Typography variant="caption" color="error">
          {error}
        </Typography>
      )}
    </Box>
  );
});
