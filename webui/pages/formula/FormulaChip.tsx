// A formula's status as a coloured chip.
import { Chip } from '@mui/material';
import { displayText } from '../../core/ui/displayText.ts';
import { instructionStatusColor as statusColor } from '../../domain/instruction/status.ts';

export function FormulaStatusChip({ status, prefix = '', onHeader = false }: { status: unknown; prefix?: string; onHeader?: boolean }) {
  const color = statusColor(status);
  return (
    <Chip
      size={onHeader ? 'medium' : 'small'}
      color={color}
      label={`${prefix}${displayText(status)}`}
      // A neutral chip on the gradient needs its own ground to stay readable.
      sx={onHeader && color === 'default' ? { bgcolor: 'rgba(255,255,255,0.85)' } : undefined}
    />
  );
}
