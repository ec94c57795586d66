// The chip colour of an instruction's (and a formula's) status word.
export type InstructionStatusColor = 'error' | 'warning' | 'primary' | 'secondary' | 'success' | 'default';

const COLORS: Readonly<Record<string, InstructionStatusColor>> = {
  DRAFT: 'error',
  'ON PROGRESS': 'warning',
  'ON CHECK': 'warning',
  MS: 'primary',
  TMS: 'secondary',
  FINAL: 'success',
};

/** Any other word, or none, is neutral. */
export function instructionStatusColor(status: unknown): InstructionStatusColor {
  return typeof status === 'string' && Object.prototype.hasOwnProperty.call(COLORS, status) ? COLORS[status]! : 'default';
}
