// The dissolution filling details' rules: the stored level word, the waste classification and
// the texts that depend on the container.
import type { ContainerPosition } from '../../../../core/services/DissolutionSettingService.ts';

export type FillingContainer = Partial<ContainerPosition> & { position_id: string | number };

/** "Y" (or true, as the service may answer). */
export function isChangeableContainer(row: FillingContainer | null | undefined): boolean {
  const v = row?.changeable_yn;
  return v === 'Y' || v === true;
}

/**
 * The word stored for the position after a reply: the status in capitals ("ERROR" when empty),
 * except that a stored "FILLED" stays unless the new word is "FILLED" or the purpose "CHECK_LEVEL".
 */
export function nextStoredStatus(stored: string | undefined, status: string, purpose: string): string {
  const word = status.trim() === '' ? 'ERROR' : status.trim().toUpperCase();
  if (stored === 'FILLED' && word !== 'FILLED' && purpose !== 'CHECK_LEVEL') return stored;
  return word;
}

/** The working classification named "WASTE", in any case, holds no change or fill. */
export function isWasteClassification(name: string | null | undefined): boolean {
  return typeof name === 'string' && name.trim().toUpperCase() === 'WASTE';
}

export function dissolutionWarningText(changeable: boolean, chosen: boolean): string {
  return changeable && !chosen
    ? 'This will log a solvent filling operation without changing the solvent. Are you sure?'
    : 'This action cannot be undone. Are you sure you want to change or fill the solvent?';
}

/** "Solvent" above the name: the parts that exist. */
export function solventLines(row: FillingContainer): string[] {
  const parts = [row.solvent_id, row.solvent_name].map((v) => (typeof v === 'string' ? v.trim() : typeof v === 'number' ? String(v) : '')).filter((v) => v !== '');
  return parts;
}

export type FlushMode = 'flush' | 'refill';

/** "Try Again" repeats the history save only after a refill whose save failed. */
export function retryIsSave(mode: FlushMode, error: string): boolean {
  return mode === 'refill' && error.toLowerCase().includes('history');
}
