// Machine positions: the order of one type's machines and the RFID events that name a machine.
import type { MachinePosition, SaveMachinePositionRequest } from '../../../core/services/MachineService.ts';
import { displayText } from '../../../core/ui/displayText.ts';

/** Numbers the rows 1 to n in their order; a row whose number is already right stays the same object. */
export function renumber<T extends MachinePosition>(rows: readonly T[]): T[] {
  return rows.map((row, k) => (Number(row.position_no) === k + 1 && typeof row.position_no === 'number' ? row : { ...row, position_no: k + 1 }));
}

/** The rows with the one at `index` swapped with its neighbour above (-1) or below (1), renumbered; null at an end. */
export function swapRows<T extends MachinePosition>(rows: readonly T[], index: number, direction: -1 | 1): T[] | null {
  const other = index + direction;
  if (index < 0 || index >= rows.length || other < 0 || other >= rows.length) return null;
  const next = [...rows];
  next[index] = rows[other]!;
  next[other] = rows[index]!;
  return renumber(next);
}

/** What "Update" sends: the machine ids in their order with the positions 1 to n. */
export function positionsBody(rows: readonly MachinePosition[], factoryId: string, machineType: string, userId: string): SaveMachinePositionRequest {
  return {
    factory_id: factoryId,
    machine_type: machineType,
    machine_ids: rows.map((r) => displayText(r.machine_id, '')),
    position_nos: rows.map((_, k) => k + 1),
    user_id: userId,
  };
}

export interface RfidRead {
  machine_id: string;
  rfid: string;
}

/** An RFID event's machine and tag; null when it names no machine (it then changes nothing). */
export function rfidEvent(payload: unknown): RfidRead | null {
  if (payload === null || typeof payload !== 'object' || Array.isArray(payload)) return null;
  const { machine_id, rfid } = payload as { machine_id?: unknown; rfid?: unknown };
  const machine = displayText(machine_id, '').trim();
  return machine ? { machine_id: machine, rfid: displayText(rfid, '') } : null;
}
