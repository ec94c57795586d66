// One section per instruction module, with "Expand All" and "Close All" above them.
import { memo, useLayoutEffect, useState, useSyncExternalStore } from 'react';
import { Accordion, AccordionDetails, AccordionSummary, Button, Card, CardContent, Chip, Stack, Typography } from '@mui/material';
import ExpandMoreIcon from '@mui/icons-material/ExpandMore';
import { allExpanded, type MonitorModule, type MonitorTree } from './monitorState.ts';
import type { RunRow } from '../../../core/events/types.ts';
import { RunTable, type ActionCell, type ParamsMode } from './RunRowTables.tsx';

interface SummaryProps {
  instruction: MonitorModule['instruction'];
  chipsShown: boolean;
  processTypeId?: string;
  processTypeName?: string;
  machineId?: string;
  machineName?: string;
}

// Row updates change the module but never its summary.
const ModuleSummary = memo(function ModuleSummary(p: SummaryProps) {
  return (
    <Stack direction="row" spacing={1} sx={{ alignItems: 'center', flexWrap: 'wrap' }}>
      <Typography sx={{ fontWeight: 700 }}>{`${p.instruction.step_no ?? ''}. ${p.instruction.description ?? ''}`}</Typography>
      {p.chipsShown && (
        <>
          <Chip size="small" label={`Instruction ID: ${p.instruction.instruction_id}`} />
          <Chip size="small" label={`Process Type: ${p.processTypeId ?? ''} - ${p.processTypeName ?? ''}`} />
          {p.machineId && <Chip size="small" label={`Machine: ${p.machineId} - ${p.machineName ?? ''}`} />}
        </>
      )}
    </Stack>
  );
});

/**
 * The rows of each module for the module bodies. An event changes a module's rows, not its
 * section: the body reads its rows from here, so only the changed module's table redraws.
 */
class ModuleRows {
  private modules: readonly MonitorModule[] = [];
  private listeners = new Set<() => void>();
  subscribe = (listener: () => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };
  rowsOf(index: number): readonly RunRow[] {
    return this.modules[index]?.instruction_details ?? NO_ROWS;
  }
  /** While the sections draw, so a body that mounts with them reads the modules drawn. */
  show(modules: readonly MonitorModule[]) {
    this.modules = modules;
  }
  /** Once drawn: the bodies whose rows changed draw again. */
  notify() {
    for (const l of this.listeners) l();
  }
}

const NO_ROWS: readonly RunRow[] = [];

interface BodyProps {
  source: ModuleRows;
  index: number;
  params: ParamsMode;
  action?: ActionCell;
}

const ModuleBody = memo(function ModuleBody({ source, index, params, action }: BodyProps) {
  const rows = useSyncExternalStore(source.subscribe, () => source.rowsOf(index));
  return rows.length === 0 ? (
    <Typography color="text.secondary">No instruction details available.</Typography>
  ) : (
    <RunTable rows={rows} kind="module" params={params} action={action} empty={{ title: '' }} />
  );
});

interface SectionProps extends BodyProps, Omit<SummaryProps, 'chipsShown'> {
  id: string;
  open: boolean;
  tree: MonitorTree;
  onToggle(id: string): void;
}

const ModuleSection = memo(function ModuleSection({ id, open, tree, onToggle, source, index, params, action, ...summary }: SectionProps) {
  return (
    <Accordion
      expanded={open}
      onChange={() => onToggle(id)}
      slotProps={{ transition: { unmountOnExit: true } }}
      data-testid="module-section"
      data-instruction-id={id}
    >
      <AccordionSummary expandIcon={<ExpandMoreIcon />}>
        <ModuleSummary {...summary} chipsShown={tree === 'classification' || Boolean(summary.machineId)} />
      </AccordionSummary>
      <AccordionDetails>
        <ModuleBody source={source} index={index} params={params} action={action} />
      </AccordionDetails>
    </Accordion>
  );
});

interface OpenCloseBarProps {
  everyOpen: boolean;
  anyOpen: boolean;
  onExpandAll(): void;
  onCloseAll(): void;
}

const OpenCloseBar = memo(function OpenCloseBar({ everyOpen, anyOpen, onExpandAll, onCloseAll }: OpenCloseBarProps) {
  return (
    <Stack direction="row" spacing={1} sx={{ mb: 1 }}>
      {!everyOpen && (
        <Button size="small" onClick={onExpandAll}>
          Expand All
        </Button>
      )}
      {anyOpen && (
        <Button size="small" onClick={onCloseAll}>
          Close All
        </Button>
      )}
    </Stack>
  );
});

export interface ModuleSectionsProps {
  modules: readonly MonitorModule[];
  /** `instruction_id`s of the open sections. */
  expanded: ReadonlySet<string>;
  tree: MonitorTree;
  params: ParamsMode;
  action?: ActionCell;
  onToggle(id: string): void;
  onExpandAll(): void;
  onCloseAll(): void;
}

export const ModuleSections = memo(function ModuleSections({ modules, expanded, tree, params, action, onToggle, onExpandAll, onCloseAll }: ModuleSectionsProps) {
  const [rows] = useState(() => new ModuleRows());
  rows.show(modules);
  useLayoutEffect(() => rows.notify(), [rows, modules]);
  const everyOpen = allExpanded({ modules, expanded });
  const anyOpen = modules.some((m) => expanded.has(m.instruction.instruction_id));
  return (
    <>
      <OpenCloseBar everyOpen={everyOpen} anyOpen={anyOpen} onExpandAll={onExpandAll} onCloseAll={onCloseAll} />
      {modules.length === 0 ? (
        <Card>
          <CardContent sx={{ textAlign: 'center', py: 4 }}>
            <Typography variant="h6">No Instruction Modules</Typography>
            <Typography color="text.secondary">No instruction modules are currently available</Typography>
          </CardContent>
        </Card>
      ) : (
        modules.map((m, i) => {
          const first = m.instruction_details[0];
          return (
            <ModuleSection
              key={`${m.instruction.instruction_id}-${i}`}
              id={m.instruction.instruction_id}
              instruction={m.instruction}
              processTypeId={first?.process_type_id}
              processTypeName={first?.process_type_name}
              machineId={first?.machine_id}
              machineName={first?.machine_name}
              open={expanded.has(m.instruction.instruction_id)}
              tree={tree}
              params={params}
              action={action}
              onToggle={onToggle}
              source={rows}
              index={i}
            />
          );
        })
      )}
    </>
  );
});
