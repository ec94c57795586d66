// The mobile-phase preparation page's rules: its title, which containers may be changeable, and
// the containers as shown, edited and sent.
import type { PrepSolventContainer } from '../../core/services/HplcPreparationService.ts';
import { fieldText } from '../../core/ui/displayText.ts';

export function preparationTitle(processTypeName: string): string {
  if (processTypeName === 'AUTO_PREPARATION_ANALYZE') return 'Auto Preparation Analyze Settings';
  if (processTypeName === 'AUTO_PREPARATION_CLEANSE') return 'Auto Preparation Cleanse Settings';
  return 'Auto Preparation Settings';
}

const NOT_BUFFER = new Set(['NON BUFFER', 'WASTE']);

/** A classification that may be changeable: any name but "NON BUFFER", "WASTE" or none. */
export function isBufferLike(classificationName: unknown): boolean {
  const name = fieldText(classificationName).trim().toUpperCase();
  return name !== '' && !NOT_BUFFER.has(name);
}

export const PREP_NUMBERS = ['total_pump', 'hose_length', 'hose_diameter', 'volume_capacity_per_ml', 'min_capacity', 'max_capacity'] as const;
export type PrepNumber = (typeof PREP_NUMBERS)[number];

/** A stored container as the page holds it: numbers as text, a missing one 0, "N" unless "Y". */
export function prepContainer(item: unknown): PrepSolventContainer {
  const r = item !== null && typeof item === 'object' ? (item as Record<string, unknown>) : {};
  const row: PrepSolventContainer = {
    position_id: fieldText(r.position_id),
    solvent_classification_id: fieldText(r.solvent_classification_id),
    solvent_classification_name: fieldText(r.solvent_classification_name),
    changeableyn: fieldText(r.changeableyn).toUpperCase() === 'Y' ? 'Y' : 'N',
    total_pump: '0',
    hose_length: '0',
    hose_diameter: '0',
    volume_capacity_per_ml: '0',
    min_capacity: '0',
    max_capacity: '0',
  };
  for (const key of PREP_NUMBERS) row[key] = fieldText(r[key]) || '0';
  return row;
}

/**
 * A classification picked in the editor. A container that is not buffer-like cannot be
 * changeable, so it is set to "N" rather than keeping a "Y" its picker no longer offers.
 */
export function withClassification(row: PrepSolventContainer, id: string, name: string): PrepSolventContainer {
  return { ...row, solvent_classification_id: id, solvent_classification_name: name, changeableyn: isBufferLike(name) ? row.changeableyn : 'N' };
}

/** What the editor sends: what is entered, an emptied number as "0". */
export const prepBody = (rows: readonly PrepSolventContainer[]): PrepSolventContainer[] =>
  rows.map((r) => {
    const out = { ...r };
    for (const key of PREP_NUMBERS) if (fieldText(out[key]).trim() === '') out[key] = '0';
    return out;
  });
