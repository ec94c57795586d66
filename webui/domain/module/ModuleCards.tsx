// Instruction modules as collapsible cards: the module list and the two hubs draw them. Each card
// shows its heading, its chips and its steps; the screen gives each card its own buttons.
import { memo, useState, type ReactNode } from 'react';
import {
  Box,
  Card,
  CardContent,
  Chip,
  Collapse,
  IconButton,
  Stack,
  Typography,
} from '@mui/material';
import ExpandMoreIcon from '@mui/icons-material/ExpandMore';
import { displayText } from '../../core/ui/displayText.ts';
import type { Column } from '../../core/ui/PagedTable.tsx';
import { useShownCount } from '../../core/ui/useShownCount.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';

export interface ModuleCardStep {
  step_no?: string | number;
  instruction_alias?: string;
  component_type_name?: string;
  sub_component_type_name?: string;
  /** The parameter text as stored. */
  instruction_params?: unknown;
}

export interface ModuleCardRow {
  instruction: {
    instruction_id: string;
    default_step_no?: string | number;
    description?: string;
    process_type_id?: string;
    process_type_name?: string;
    level?: string | number | null;
    factory_classification_id?: string;
  };
  instruction_details?: ModuleCardStep[] | null;
}

export interface ModuleCardsProps {
  modules: readonly ModuleCardRow[];
  /** Shown when there are no modules. */
  empty: { title: string; line?: string };
  /** The card's buttons, such as "View Details" and "Delete Module". */
  actions?(module: ModuleCardRow): ReactNode;
  /** The body of a module without steps. */
  noStepsText?: string;
  /** Add the "Level: " chip when the module has a numeric level (the module list). */
  showLevel?: boolean;
  /** Draws a module's steps in place of the table (steps being put in order); undefined keeps the table. */
  stepsView?(module: ModuleCardRow): ReactNode | undefined;
  /** Keeps a card open (its steps being put in order). */
  openFor?(module: ModuleCardRow): boolean;
  /** Under the empty text, such as "Create First Module". */
  emptyAction?: ReactNode;
}

/** The columns of a module's steps in its card. */
export const moduleStepColumns: readonly Column<ModuleCardStep>[] = [
  { id: 'step_no', label: 'Step No', render: (s) => <Chip size="small" label={displayText(s.step_no)} /> },
  { id: 'instruction_alias', label: 'Instruction Alias', render: (s) => displayText(s.instruction_alias) },
  { id: 'component_type_name', label: 'Component Type', render: (s) => displayText(s.component_type_name) },
  { id: 'sub_component_type_name', label: 'Sub Component Type', render: (s) => displayText(s.sub_component_type_name) },
  {
    id: 'instruction_params',
    label: 'Instruction Params',
    render: (s) => (
      <Box component="span" sx={{ fontFamily: 'monospace', wordBreak: 'break-all' }}>
        {displayText(s.instruction_params)}
      </Box>
    ),
  },
];

/** A level as shown: a number (or numeric text) as text, anything else empty. */
export function levelText(level: unknown): string {
  if (typeof level === 'number') return Number.isFinite(level) ? String(level) : '';
  if (typeof level === 'string' && level.trim() !== '' && Number.isFinite(Number(level))) return level.trim();
  return '';
}

/** The module's instruction id, as text. */
export const moduleKey = (m: ModuleCardRow) => displayText(m.instruction?.instruction_id, '');

export function ModuleCards({ modules, empty, actions, noStepsText = 'No instruction details available.', showLevel = false, stepsView, openFor, emptyAction }: ModuleCardsProps) {
  // Hundreds of cards are drawn a part at a time, so a new list shows at once.
  const { count, sentinel } = useShownCount(modules);
  if (modules.length === 0) {
    return (
      <Box sx={{ textAlign: 'center', py: 6 }}>
        <Typography variant="h6">{empty.title}</Typography>
        {empty.line && (
          <Typography variant="body2" color="text.secondary">
            {empty.line}
          </Typography>
        )}
        {emptyAction && <Box sx={{ mt: 2 }}>{emptyAction}</Box>}
      </Box>
    );
  }
  return (
    <Stack spacing={2}>
      {modules.slice(0, count).map((m, i) => (
        <ModuleCard
          key={`${moduleKey(m)}-${i}`}
          module={m}
          actions={actions?.(m)}
          noStepsText={noStepsText}
          showLevel={showLevel}
          steps={stepsView?.(m)}
          open={openFor?.(m)}
        />
      ))}
      {sentinel}
    </Stack>
  );
}

export interface ModuleCardProps {
  module: ModuleCardRow;
  actions?: ReactNode;
  noStepsText?: string;
  showLevel?: boolean;
  /** A drag grip before the title (cards being put in order). */
  handle?: ReactNode;
  /** Drawn in place of the steps table. */
  steps?: ReactNode;
  /** Held open whatever the expand button says. */
  open?: boolean;
}

/** One module's card: heading, chips, and its steps behind the expand button. */
export const ModuleCard = memo(function ModuleCard({ module, actions, noStepsText = 'No instruction details available.', showLevel = false, handle, steps: stepsNode, open: held }: ModuleCardProps) {
  const [expanded, setOpen] = useState(false);
  const open = held === true || expanded;
  const head = module.instruction ?? ({} as ModuleCardRow['instruction']);
  const steps = Array.isArray(module.instruction_details) ? module.instruction_details : [];
  const title = `${displayText(head.default_step_no, '')}. ${displayText(head.description, '')}`;
  const level = levelText(head.level);
  return (
    <Card variant="outlined" data-testid="module-card" data-instruction-id={displayText(head.instruction_id, '')}>
      <CardContent sx={{ pb: 1 }}>
        <Stack direction="row" spacing={1} sx={{ alignItems: 'center', flexWrap: 'wrap' }}>
          {handle}
          <IconButton aria-label={open ? `Hide steps of ${title}` : `Show steps of ${title}`} aria-expanded={open} onClick={() => setOpen((o) => !o)}>
            <ExpandMoreIcon sx={{ transform: open ? 'rotate(180deg)' : 'none', transition: 'transform 150ms' }} />
          </IconButton>
          <Typography variant="subtitle1" sx={{ fontWeight: 600, flexGrow: 1 }}>
            {title}
          </Typography>
          {actions}
        </Stack>
        <Stack direction="row" spacing={1} sx={{ mt: 1, ml: 6, flexWrap: 'wrap' }}>
          <Chip size="small" label={`Instruction ID: ${displayText(head.instruction_id)}`} />
          <Chip size="small" label={`Process Type: ${displayText(head.process_type_id)} - ${displayText(head.process_type_name)}`} />
          {showLevel && level !== '' && <Chip size="small" label={`Level: ${level}`} />}
        </Stack>
      </CardContent>
      <Collapse in={open} unmountOnExit>
        <CardContent>
          {stepsNode !== undefined ? (
            stepsNode
          ) : steps.length === 0 ? (
            <Typography variant="body2" color="text.secondary">
              {noStepsText}
            </Typography>
          ) : (
            <RowsTable columns={moduleStepColumns} rows={steps} rowKey={(_s, k) => String(k)} />
          )}
        </CardContent>
      </Collapse>
    </Card>
  );
});
