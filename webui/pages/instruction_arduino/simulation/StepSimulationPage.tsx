// /factory/[factoryID]/instruction_arduino/simulation: the order in which the factory's
// instructions run, level by level (read only).
import { useEffect, useState } from 'react';
import { Accordion, AccordionDetails, AccordionSummary, Box, Chip, Typography } from '@mui/material';
import ExpandMoreIcon from '@mui/icons-material/ExpandMore';
import { levelCardName } from '../../../core/board/levels.ts';
import { readList } from '../../../core/services/envelope.ts';
import { InstructionArduinoService, type StepSimulationEntry } from '../../../core/services/InstructionArduinoService.ts';
import { HandOverKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../../core/ui/breadcrumbs.tsx';
import { displayText } from '../../../core/ui/displayText.ts';
import { ModalSpinner } from '../../../core/ui/ModalSpinner.tsx';
import { notify } from '../../../core/ui/notify.tsx';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { PageHeader } from '../../../core/ui/PageHeader.tsx';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { instructionStatusColor } from '../../../domain/instruction/status.ts';
import { TrialFactoryLines, trialContext } from '../../../domain/trial/TrialControls.tsx';

function isRecord(v: unknown): v is StepSimulationEntry {
  return typeof v === 'object' && v !== null && !Array.isArray(v);
}

/**
 * The levels of an answer, in order: a list of levels (each a list of entries), or, from a
 * service that sends its entries flat, the entries grouped by their `level` in first-seen order.
 */
export function simulationLevels(data: readonly unknown[]): StepSimulationEntry[][] {
  if (data.some(Array.isArray)) return data.filter(Array.isArray).map((level) => (level as unknown[]).filter(isRecord));
  const byLevel = new Map<string, StepSimulationEntry[]>();
  for (const e of data.filter(isRecord)) {
    const key = displayText(e.level, '');
    byLevel.set(key, [...(byLevel.get(key) ?? []), e]);
  }
  return [...byLevel.values()];
}

/** "Level 1 : ID IM0001 IM0002 ": the position from 1, then each instruction id and a space. */
export function levelTitle(position: number, entries: readonly StepSimulationEntry[]): string {
  return `${levelCardName('', position)} : ID ${entries.map((e) => `${displayText(e.instruction_id, '')} `).join('')}`;
}

const COLUMNS: Column<StepSimulationEntry>[] = [
  { id: 'level', label: 'Level', render: (e) => displayText(e.level) },
  { id: 'instruction', label: 'Instruction ID', render: (e) => displayText(e.instruction_id) },
  { id: 'step', label: 'Default Step No', render: (e) => displayText(e.default_step_no) },
  { id: 'type', label: 'Process Type', render: (e) => `${displayText(e.process_type_id, '')} - ${displayText(e.process_type_name, '')}` },
  { id: 'description', label: 'Description', render: (e) => displayText(e.description) },
  { id: 'status', label: 'Status', render: (e) => <Chip size="small" label={displayText(e.status)} color={instructionStatusColor(e.status)} /> },
];

export default function StepSimulationPage() {
  const [ctx] = useState(trialContext);
  const { trail } = useBreadcrumbs(1);
  const [levels, setLevels] = useState<StepSimulationEntry[][]>([]);
  const [loading, setLoading] = useState(true);

  useEffect(() => {
    sessionStore.removeItem(HandOverKey.instructionId);
    let live = true;
    void (async () => {
      const r = await readList<unknown>(InstructionArduinoService.getStepSimulation(ctx.factoryId), {
        success: 'Success get data step simulation',
        serverError: 'Failed to get data step simulation',
        networkError: 'Failed to get data step simulation',
        notFoundCase: false,
      });
      if (!live) return;
      setLoading(false);
      setLevels(simulationLevels(r.rows));
      if (r.notice) notify(r.notice.kind, r.notice.text);
    })();
    return () => {
      live = false;
    };
  }, [ctx.factoryId]);

  return (
    <div>
      <PageHeader title="INSTRUCTION ARDUINO STEP SIMULATION" description={<TrialFactoryLines ctx={ctx} />} />
      <Box sx={{ mb: 2 }}>{trail}</Box>
      {!loading && levels.length === 0 && <Typography color="text.secondary">No Step Simulation</Typography>}
      {levels.map((entries, k) => (
        <Accordion key={k} defaultExpanded data-testid="simulation-level">
          <AccordionSummary expandIcon={<ExpandMoreIcon />}>
            <Typography sx={{ fontWeight: 700 }}>{levelTitle(k + 1, entries)}</Typography>
          </AccordionSummary>
          <AccordionDetails>
            <RowsTable label={`Level ${k + 1}`} columns={COLUMNS} rows={entries} rowKey={(e, i) => `${displayText(e.instruction_id, '')}-${i}`} />
          </AccordionDetails>
        </Accordion>
      ))}
      <ModalSpinner open={loading} title="Loading Step Simulation..." />
    </div>
  );
}
