// Machine readiness: the machines of the machine set and which of them need attention.
import { type DetailRow, field } from './detailRows.ts';

export type ChipColour = 'success' | 'warning' | 'error' | 'info' | 'default';

const CHIPS: Readonly<Record<string, { label: string; colour: ChipColour }>> = {
  READY: { label: 'READY', colour: 'success' },
  WARN: { label: 'WARNING', colour: 'warning' },
  INVALID: { label: 'INVALID', colour: 'error' },
  NOT_READY: { label: 'NOT READY', colour: 'error' },
  MAINTENANCE: { label: 'MAINTENANCE', colour: 'info' },
  OFFLINE: { label: 'OFFLINE', colour: 'default' },
};

const statusOf = (row: DetailRow) => field(row, 'status').trim().toUpperCase();

export function machineChip(status: string): { label: string; colour: ChipColour } {
  const word = status.trim().toUpperCase();
  return Object.prototype.hasOwnProperty.call(CHIPS, word) ? CHIPS[word]! : { label: status || 'UNKNOWN', colour: 'default' };
}

/** The Arduino's MAC without trailing extras: its first 17 characters. */
export function shortMac(mac: string): string {
  return mac.slice(0, 17);
}

export function machineTypeLabel(name: string): string {
  return name.replaceAll(' MACHINE', '');
}

export interface MachineCounts {
  total: number;
  ready: number;
  notReady: number;
}

export function machineCounts(rows: readonly DetailRow[]): MachineCounts {
  return {
    total: rows.length,
    ready: rows.filter((r) => statusOf(r) === 'READY').length,
    notReady: rows.filter((r) => ['INVALID', 'NOT_READY'].includes(statusOf(r))).length,
  };
}

export interface MachineAlert {
  severity: 'success' | 'warning';
  title: string;
  text: string;
  items: string[];
}

const SHOWN_ITEMS = 5;

export function machineAlert(rows: readonly DetailRow[]): MachineAlert {
  const attention = rows.filter((r) => statusOf(r) !== 'READY');
  const k = attention.length;
  if (k === 0) {
    return {
      severity: 'success',
      title: '✓ ALL MACHINES ARE READY',
      text: `All ${rows.length} machines are ready for analysis. You may proceed with the operation.`,
      items: [],
    };
  }
  const items = attention.slice(0, SHOWN_ITEMS).map((r) => {
    const notes = field(r, 'notes');
    return `Position ${field(r, 'position_num')}: ${field(r, 'machine_type_name')} - ${field(r, 'status')}${notes ? ` (${notes})` : ''}`;
  });
  if (k > SHOWN_ITEMS) items.push(`... and ${k - SHOWN_ITEMS} more`);
  return {
    severity: 'warning',
    title: `⚠️ ${k} MACHINE${k > 1 ? 'S' : ''} NEED${k === 1 ? 'S' : ''} ATTENTION`,
    text: 'The following machines require verification or maintenance before proceeding:',
    items,
  };
}

/** One line per machine type with machines not ready, in order of first appearance. */
export function machineActions(rows: readonly DetailRow[]): string[] {
  const byType = new Map<string, string[]>();
  for (const r of rows) {
    if (statusOf(r) === 'READY') continue;
    const type = field(r, 'machine_type_name') || 'Unknown';
    byType.set(type, [...(byType.get(type) ?? []), field(r, 'position_num')]);
  }
  return [...byType].map(([type, positions], k) => {
    const n = positions.length;
    return `${k + 1}. Check ${n} ${type}${n > 1 ? 's' : ''} at position${n > 1 ? 's' : ''}: ${positions.join(', ')}`;
  });
}
