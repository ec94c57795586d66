// The preparation calibration's rules: the title by the stored process name, the texts of a
// container's solvents, and a solvent chosen for one container.
import { fieldText } from '../../core/ui/displayText.ts';

/** By the exact stored name; any other name (one in lower case too) is the plain title. */
export function preparationTitle(processTypeName: string): string {
  if (processTypeName === 'AUTO_PREPARATION_ANALYZE') return 'Auto Preparation Analyze Calibrations';
  if (processTypeName === 'AUTO_PREPARATION_CLEANSE') return 'Auto Preparation Cleanse Settings';
  return 'Auto Preparation Calibrations';
}

export type ContainerRow = Record<string, unknown>;

/** "id - name" when both are set, else whichever is set, else `empty`. */
export function idAndName(id: unknown, name: unknown, empty = '-'): string {
  const a = fieldText(id);
  const b = fieldText(name);
  return a && b ? `${a} - ${b}` : a || b || empty;
}

export const specificSolvent = (row: ContainerRow, empty = '-') => idAndName(row.solvent_id, row.specific_solvent, empty);

export const isChangeable = (row: ContainerRow) => row.changeableyn === 'Y';

export interface SolventChoice {
  solvent_id: unknown;
  solvent_name: unknown;
}

/** The container at `index` takes the solvent; every other row stays as it is. */
export function chooseSolvent(rows: readonly ContainerRow[], index: number, solvent: SolventChoice): ContainerRow[] {
  return rows.map((r, i) => (i === index ? { ...r, solvent_id: fieldText(solvent.solvent_id), specific_solvent: fieldText(solvent.solvent_name) } : r));
}
