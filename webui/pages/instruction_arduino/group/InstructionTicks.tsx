// The factory's instructions as the group screens list them, with a tick box per row when the
// sequence may be changed.
import { Checkbox, Typography } from '@mui/material';
import { useRowsRead, type RowsReadController } from '../../../core/list/useRowsRead.ts';
import { InstructionArduinoService, type FactoryInstruction } from '../../../core/services/InstructionArduinoService.ts';
import { displayText, fieldText } from '../../../core/ui/displayText.ts';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { INSTRUCTIONS_READ } from '../instructionNotices.ts';

export interface InstructionTicksProps {
  rows: readonly FactoryInstruction[];
  /** The ticked ids; with `onToggle` the "Action" column is shown. */
  ticked: readonly string[];
  onToggle?(id: string): void;
}

const idOf = (row: FactoryInstruction) => fieldText(row.instruction_id);

export function InstructionTicks({ rows, ticked, onToggle }: InstructionTicksProps) {
  const chosen = new Set(ticked);
  const columns: Column<FactoryInstruction>[] = [
    { id: 'step', label: 'Default Step No', render: (r) => displayText(r.default_step_no) },
    { id: 'id', label: 'Instruction ID', render: (r) => displayText(r.instruction_id) },
    { id: 'description', label: 'Description', render: (r) => displayText(r.description) },
    ...(onToggle
      ? [
          {
            id: 'action',
            label: 'Action',
            align: 'center' as const,
            width: 90,
            render: (r: FactoryInstruction) => (
              <Checkbox checked={chosen.has(idOf(r))} onChange={() => onToggle(idOf(r))} slotProps={{ input: { 'aria-label': `Select ${idOf(r)}` } }} />
            ),
          },
        ]
      : []),
  ];
  return (
    <>
      <Typography variant="subtitle1" sx={{ fontWeight: 600 }}>
        Instruction Arduino
      </Typography>
      <RowsTable<FactoryInstruction> columns={columns} rows={rows} rowKey={(r, i) => `${idOf(r)}-${i}`} label="Instruction Arduino" empty="No instructions" />
    </>
  );
}

/** Every instruction of the factory (limit 0), with the instruction list's notices. */
export function useFactoryInstructions(factoryId: string): RowsReadController<FactoryInstruction> {
  return useRowsRead<FactoryInstruction>({
    load: () => InstructionArduinoService.getAllInstructionArduino(factoryId, { page: 0, limit: 0 }),
    notices: INSTRUCTIONS_READ,
  });
}
