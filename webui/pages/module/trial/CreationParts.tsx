// View parts of the trial creation form: the mode cards, the vial chips and counts, and the
// module cards with their steps. A module card redraws only when its own steps change.
import { createContext, memo, useCallback, useContext, type Dispatch, type SetStateAction } from 'react';
import {
  Accordion,
  AccordionDetails,
  AccordionSummary,
  Box,
  Card,
  CardActionArea,
  CardContent,
  Checkbox,
  Chip,
  FormControlLabel,
  Paper,
  Stack,
  Table,
  TableBody,
  TableCell,
  TableContainer,
  TableHead,
  TableRow,
  TextField,
  Typography,
} from '@mui/material';
import { styled } from '@mui/material/styles';
import ExpandMoreIcon from '@mui/icons-material/ExpandMore';
import type { ModuleWithSteps, VialCounts } from '../../../core/services/InstructionModuleService.ts';
import { displayText } from '../../../core/ui/displayText.ts';
import type { StepSelection } from '../../../core/services/InstructionModuleService.ts';
import { VIAL_MAX, VIAL_MIN, chosenVials, moduleChoice, modulesState, vialNumber, vialsState, type ChoiceState, type CreationAction, type CreationMode, type ModuleChoice } from './creation.ts';

const MODES: { mode: Exclude<CreationMode, ''>; title: string; line: string }[] = [
  { mode: 'GROUP_INSTRUCTION', title: 'GROUP INSTRUCTION', line: 'Choose a group instruction to start creating your trial workflow.' },
  { mode: 'MACHINE', title: 'MACHINE', line: 'Select a machine to associate with this trial process.' },
];

export function ModeCards({ mode, onMode }: { mode: CreationMode; onMode(mode: CreationMode): void }) {
  return (
    <Box sx={{ mb: 3 }}>
      <Typography variant="h6" sx={{ mb: 1 }}>
        Trial Creation:
      </Typography>
      <Stack direction={{ xs: 'column', sm: 'row' }} spacing={2}>
        {MODES.map((m) => (
          <Card key={m.mode} variant="outlined" sx={{ flex: 1, borderColor: mode === m.mode ? 'primary.main' : undefined, borderWidth: mode === m.mode ? 2 : 1 }}>
            <CardActionArea onClick={() => onMode(m.mode)} aria-pressed={mode === m.mode} data-testid={`mode-${m.mode}`}>
              <CardContent>
                <Typography variant="subtitle1" sx={{ fontWeight: 700 }}>
                  {m.title}
                </Typography>
                <Typography variant="body2" color="text.secondary">
                  {m.line}
                </Typography>
              </CardContent>
            </CardActionArea>
          </Card>
        ))}
      </Stack>
    </Box>
  );
}

function boxState(state: ChoiceState) {
  return { checked: state === 'all', indeterminate: state === 'some' };
}

export function VialChoice({ vials, total, dispatch }: { vials: VialCounts; total: number; dispatch: Dispatch<CreationAction> }) {
  const chosen = new Set(chosenVials(vials));
  return (
    <Box sx={{ mb: 3 }}>
      <Typography variant="subtitle1" sx={{ fontWeight: 600 }}>
        Vial Configuration
      </Typography>
      <FormControlLabel
        control={<Checkbox {...boxState(vialsState(vials, total))} onChange={() => dispatch({ type: 'allVials' })} />}
        label="Select All Vials"
      />
      <Box sx={{ display: 'flex', flexWrap: 'wrap', gap: 1 }}>
        {Array.from({ length: total }, (_, i) => i + 1).map((n) => (
          <Chip
            key={n}
            label={`Vial ${n}`}
            color={chosen.has(n) ? 'primary' : 'default'}
            variant={chosen.has(n) ? 'filled' : 'outlined'}
            onClick={() => dispatch({ type: 'toggleVial', n })}
            aria-pressed={chosen.has(n)}
          />
        ))}
      </Box>
    </Box>
  );
}

export function VialSettings({ vials, dispatch }: { vials: VialCounts; dispatch: Dispatch<CreationAction> }) {
  if (vials.length === 0) return null;
  return (
    <Box sx={{ mb: 3 }}>
      <Typography variant="subtitle1" sx={{ fontWeight: 600, mb: 1 }}>
        Vial Settings
      </Typography>
      <TableContainer component={Paper} variant="outlined">
        <Table size="small" aria-label="Vial Settings">
          <TableHead>
            <TableRow>
              {vials.map((v) => (
                <TableCell key={vialNumber(v)}>{`Vial ${vialNumber(v)}`}</TableCell>
              ))}
            </TableRow>
          </TableHead>
          <TableBody>
            <TableRow>
              {vials.map((v) => {
                const n = vialNumber(v);
                return (
                  <TableCell key={n}>
                    <TextField
                      type="number"
                      size="small"
                      value={v[String(n)]}
                      onChange={(e) => dispatch({ type: 'vialCount', n, typed: e.target.value })}
                      slotProps={{ htmlInput: { min: VIAL_MIN, max: VIAL_MAX, 'aria-label': `Vial ${n} count` } }}
                      sx={{ width: 90 }}
                    />
                  </TableCell>
                );
              })}
            </TableRow>
          </TableBody>
        </Table>
      </TableContainer>
    </Box>
  );
}

// The step selection reaches only the parts that show it: a change redraws the boxes and chips,
// never the cards themselves (200 modules of 20 steps must stay quick).
const SelectionContext = createContext<StepSelection>({});

function useChoice(m: ModuleWithSteps): ModuleChoice {
  const selection = useContext(SelectionContext);
  const chosen = selection[m.instruction.instruction_id];
  return moduleChoice(m, chosen ? { [m.instruction.instruction_id]: chosen } : {});
}

function ModuleBox({ module: m, dispatch }: { module: ModuleWithSteps; dispatch: Dispatch<CreationAction> }) {
  const choice = useChoice(m);
  return (
    <Checkbox
      disableRipple
      checked={choice === 'Selected'}
      indeterminate={choice === 'Partially Selected'}
      disabled={m.instruction_details.length === 0}
      onClick={(e) => e.stopPropagation()}
      onChange={() => dispatch({ type: 'toggleModule', module: m })}
      slotProps={{ input: { 'aria-label': `Select module ${m.instruction.instruction_id}` } }}
    />
  );
}

// A plain element with its look fixed once: two hundred of these redraw at a time.
const ChoiceLabel = styled('span')(({ theme }) => ({
  ...theme.typography.caption,
  fontWeight: 600,
  padding: '2px 10px',
  borderRadius: 12,
  whiteSpace: 'nowrap',
  backgroundColor: theme.palette.grey[300],
  color: theme.palette.text.primary,
  '&[data-choice="Selected"]': { backgroundColor: theme.palette.success.main, color: theme.palette.success.contrastText },
  '&[data-choice="Partially Selected"]': { backgroundColor: theme.palette.warning.main, color: theme.palette.warning.contrastText },
}));

function ChoiceChip({ module: m }: { module: ModuleWithSteps }) {
  const choice = useChoice(m);
  return <ChoiceLabel data-choice={choice}>{choice}</ChoiceLabel>;
}

function StepBox({ module: m, stepId, dispatch }: { module: ModuleWithSteps; stepId: string; dispatch: Dispatch<CreationAction> }) {
  const chosen = useContext(SelectionContext)[m.instruction.instruction_id];
  return (
    <Checkbox
      checked={chosen?.includes(stepId) ?? false}
      onChange={() => dispatch({ type: 'toggleStep', module: m, stepId })}
      slotProps={{ input: { 'aria-label': `Select step ${stepId}` } }}
    />
  );
}

const CARD_SX = { contentVisibility: 'auto', containIntrinsicSize: 'auto 96px' } as const;

interface ModuleCardProps {
  module: ModuleWithSteps;
  open: boolean;
  onOpen(id: string): void;
  dispatch: Dispatch<CreationAction>;
}

const ModuleCard = memo(function ModuleCard({ module: m, open, onOpen, dispatch }: ModuleCardProps) {
  const id = m.instruction.instruction_id;
  const steps = m.instruction_details;
  return (
    <Accordion
      expanded={open}
      onChange={() => onOpen(id)}
      slotProps={{ transition: { unmountOnExit: true } }}
      // Cards out of sight skip layout and paint until scrolled to.
      sx={CARD_SX}
      data-testid="module-card"
      data-instruction-id={id}
    >
      <AccordionSummary expandIcon={<ExpandMoreIcon />}>
        <Stack direction="row" spacing={1} sx={{ alignItems: 'center', flexWrap: 'wrap', width: '100%' }}>
          <ModuleBox module={m} dispatch={dispatch} />
          <Box sx={{ flexGrow: 1, minWidth: 0 }}>
            <Typography sx={{ fontWeight: 700 }}>{`${displayText(m.instruction.default_step_no, '')}.${displayText(m.instruction.description, '')}`}</Typography>
            <Stack direction="row" spacing={1} sx={{ flexWrap: 'wrap', my: 0.5 }}>
              <Chip size="small" label={`Instruction ID: ${id}`} />
              <Chip size="small" label={`Process Type: ${displayText(m.instruction.process_type_id, '')} - ${displayText(m.instruction.process_type_name, '')}`} />
            </Stack>
            <Typography variant="body2" color="text.secondary">{`${steps.length} instruction details available`}</Typography>
          </Box>
          <ChoiceChip module={m} />
        </Stack>
      </AccordionSummary>
      <AccordionDetails>
        {steps.length === 0 ? (
          <Typography color="text.secondary">No instruction details available for this module.</Typography>
        ) : (
          <TableContainer component={Paper} variant="outlined">
            <Table size="small">
              <TableHead>
                <TableRow>
                  <TableCell>Step No</TableCell>
                  <TableCell>Instruction Alias</TableCell>
                  <TableCell>Component Type</TableCell>
                  <TableCell>Sub Component Type</TableCell>
                  <TableCell>Select</TableCell>
                </TableRow>
              </TableHead>
              <TableBody>
                {steps.map((s) => (
                  <TableRow key={s.instruction_arduino_detail_id}>
                    <TableCell>
                      <Chip size="small" label={displayText(s.step_no)} />
                    </TableCell>
                    <TableCell>{displayText(s.instruction_alias)}</TableCell>
                    <TableCell>{displayText(s.component_type_name)}</TableCell>
                    <TableCell>{displayText(s.sub_component_type_name)}</TableCell>
                    <TableCell>
                      <StepBox module={m} stepId={s.instruction_arduino_detail_id} dispatch={dispatch} />
                    </TableCell>
                  </TableRow>
                ))}
              </TableBody>
            </Table>
          </TableContainer>
        )}
      </AccordionDetails>
    </Accordion>
  );
});

export interface ModuleCardsProps {
  modules: readonly ModuleWithSteps[];
  selection: StepSelection;
  openId: string | null;
  setOpenId: Dispatch<SetStateAction<string | null>>;
  dispatch: Dispatch<CreationAction>;
}

/** "Instruction Modules": Select All and one card per module, one open at a time. */
export function ModuleCards({ modules, selection, openId, setOpenId, dispatch }: ModuleCardsProps) {
  // Stable, so opening one card redraws only the two whose state changed.
  const toggleOpen = useCallback((id: string) => setOpenId((current) => (current === id ? null : id)), [setOpenId]);
  return (
    <Box sx={{ mb: 3 }}>
      <Stack direction="row" sx={{ alignItems: 'center', justifyContent: 'space-between', mb: 1 }}>
        <Typography variant="subtitle1" sx={{ fontWeight: 600 }}>
          Instruction Modules
        </Typography>
        <FormControlLabel
          control={
            <Checkbox
              {...boxState(modulesState(selection, modules))}
              disabled={modules.length === 0}
              onChange={() => dispatch({ type: 'allModules' })}
              slotProps={{ input: { 'data-testid': 'select-all-modules' } as object }}
            />
          }
          label="Select All Modules"
        />
      </Stack>
      {modules.length === 0 ? (
        <Paper variant="outlined" sx={{ textAlign: 'center', py: 4 }}>
          <Typography variant="h6">No Instruction Modules Available</Typography>
          <Typography color="text.secondary">Please select a machine to view available instruction modules.</Typography>
        </Paper>
      ) : (
        <SelectionContext.Provider value={selection}>
          {modules.map((m, i) => (
            <ModuleCard key={`${m.instruction.instruction_id}-${i}`} module={m} open={openId === m.instruction.instruction_id} onOpen={toggleOpen} dispatch={dispatch} />
          ))}
        </SelectionContext.Provider>
      )}
    </Box>
  );
}
