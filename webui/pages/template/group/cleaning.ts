// The cleaning of a group: a pre-cleaning block and three post-cleaning phases. The screen keeps
// every solvent row of every block in one list; each block's volumes follow its total and ratios.
import type { CleaningBlock, CleaningPhase, CleaningSolventRow } from '../../../core/services/TemplateProcessService.ts';
import { num } from '../../../domain/template/calculations.ts';

export const PHASES: readonly CleaningPhase[] = ['PHASE1', 'PHASE2', 'PHASE3'];

export type BlockId = 'pre' | CleaningPhase;
export const BLOCKS: readonly BlockId[] = ['pre', ...PHASES];

/** A block's own fields (minutes and millilitres), as typed. */
export type BlockFields = Omit<CleaningBlock, 'details'>;
export type Blocks = Record<BlockId, BlockFields>;

/** A solvent row as the screen holds it: the ratio as typed. */
export type SolventLine = Omit<CleaningSolventRow, 'solvent_volume_ratio'> & { solvent_volume_ratio: string };

export type ChosenSolvent = Pick<SolventLine, 'solvent_classification_id' | 'solvent_classification_name' | 'solvent_id' | 'solvent_name'>;

export function emptyBlock(): BlockFields {
  return { sonication_runtime_min: '', total_volume_ml: '', interval_time_sonification_on: '', interval_time_sonification_off: '', cleaning_runtime: '' };
}

/** The blocks of a new group: sonication 20 minutes and 800 ml each. */
export function newBlocks(): Blocks {
  const block = (): BlockFields => ({ ...emptyBlock(), sonication_runtime_min: '20', total_volume_ml: '800' });
  return { pre: block(), PHASE1: block(), PHASE2: block(), PHASE3: block() };
}

export function blockOf(line: Pick<SolventLine, 'cleaning_type' | 'phase_type'>): BlockId {
  return line.cleaning_type === 'pre' ? 'pre' : line.phase_type || 'PHASE1';
}

/**
 * Each row's share of the block's total, ratio / Σ ratios × total with 3 decimals; total / rows
 * when every ratio is 0. Null (volumes stay) without rows or without a total above 0.
 */
export function cleaningVolumes(ratios: readonly unknown[], total: unknown): string[] | null {
  const t = num(total);
  if (!(t > 0) || ratios.length === 0) return null;
  const values = ratios.map(num);
  const sum = values.reduce((s, v) => s + v, 0);
  if (!(sum > 0)) return values.map(() => (t / values.length).toFixed(3));
  return values.map((v) => ((v / sum) * t).toFixed(3));
}

/** The list with the block's volumes worked out again from its total. */
export function withVolumes(lines: readonly SolventLine[], block: BlockId, total: unknown): SolventLine[] {
  const mine = lines.filter((l) => blockOf(l) === block);
  const volumes = cleaningVolumes(
    mine.map((l) => l.solvent_volume_ratio),
    total,
  );
  if (!volumes) return lines as SolventLine[];
  let k = 0;
  return lines.map((l) => {
    if (blockOf(l) !== block) return l;
    const ml = volumes[k++]!;
    return l.solvent_volume_ml === ml ? l : { ...l, solvent_volume_ml: ml };
  });
}

/** "Add Solvent": the next step of the block, ratio 1 and "0.000", then the block worked out. */
export function addSolventLine(lines: readonly SolventLine[], block: BlockId, total: unknown): SolventLine[] {
  const count = lines.filter((l) => blockOf(l) === block).length;
  const line: SolventLine = {
    step_no: count + 1,
    cleaning_type: block === 'pre' ? 'pre' : 'post',
    phase_type: block === 'pre' ? '' : block,
    solvent_classification_id: '',
    solvent_classification_name: '',
    solvent_id: '',
    solvent_name: '',
    solvent_volume_ratio: '1',
    solvent_volume_ml: '0.000',
  };
  return withVolumes([...lines, line], block, total);
}

/** "Delete": the block's row gone, the block's rows renumbered 1..n in their order, then worked out. */
export function removeSolventLine(lines: readonly SolventLine[], block: BlockId, step: number, total: unknown): SolventLine[] {
  let k = 0;
  const rest = lines
    .filter((l) => !(blockOf(l) === block && l.step_no === step))
    .map((l) => {
      if (blockOf(l) !== block) return l;
      k++;
      return l.step_no === k ? l : { ...l, step_no: k };
    });
  return withVolumes(rest, block, total);
}

/** A ratio typed in one of the block's rows. */
export function setLineRatio(lines: readonly SolventLine[], block: BlockId, step: number, ratio: string, total: unknown): SolventLine[] {
  const next = lines.map((l) => (blockOf(l) === block && l.step_no === step ? { ...l, solvent_volume_ratio: ratio } : l));
  return withVolumes(next, block, total);
}

/** The solvent chosen for one of the block's rows. */
export function setLineSolvent(lines: readonly SolventLine[], block: BlockId, step: number, solvent: ChosenSolvent): SolventLine[] {
  return lines.map((l) => (blockOf(l) === block && l.step_no === step ? { ...l, ...solvent } : l));
}

/** A block's rows for the request: sorted by step, the ratio as a number. */
export function blockDetails(lines: readonly SolventLine[], block: BlockId): CleaningSolventRow[] {
  return lines
    .filter((l) => blockOf(l) === block)
    .sort((a, b) => a.step_no - b.step_no)
    .map((l) => ({ ...l, solvent_volume_ratio: num(l.solvent_volume_ratio) }));
}

export function cleaningBodies(blocks: Blocks, lines: readonly SolventLine[]): { pre_cleaning_hplc: CleaningBlock; post_cleaning_hplc: Record<CleaningPhase, CleaningBlock> } {
  const body = (block: BlockId): CleaningBlock => ({ ...blocks[block], details: blockDetails(lines, block) });
  return { pre_cleaning_hplc: body('pre'), post_cleaning_hplc: { PHASE1: body('PHASE1'), PHASE2: body('PHASE2'), PHASE3: body('PHASE3') } };
}

export interface PhaseTotals {
  /** Each phase's total, or "0", then " ml". */
  phases: Record<CleaningPhase, string>;
  /** Their sum with 2 decimals, then " ml". */
  all: string;
}

export function phaseTotals(blocks: Blocks): PhaseTotals {
  const shown = (p: CleaningPhase) => `${blocks[p].total_volume_ml.trim() || '0'} ml`;
  const sum = PHASES.reduce((s, p) => s + num(blocks[p].total_volume_ml), 0);
  return { phases: { PHASE1: shown('PHASE1'), PHASE2: shown('PHASE2'), PHASE3: shown('PHASE3') }, all: `${sum.toFixed(2)} ml` };
}

/** A row names its classification and its solvent, each with id and name. */
export function lineComplete(line: ChosenSolvent): boolean {
  return [line.solvent_classification_id, line.solvent_classification_name, line.solvent_id, line.solvent_name].every((v) => typeof v === 'string' && v.trim() !== '');
}

/** "Submit Group Template": at least one group row, and every cleaning row with its solvent. */
export function canSubmit(rowCount: number, lines: readonly SolventLine[]): boolean {
  return rowCount > 0 && lines.every(lineComplete);
}
