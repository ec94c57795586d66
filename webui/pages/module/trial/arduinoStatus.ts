// Counters and wording of the "Arduino Status Monitor" dialog.
import type { ArduinoReadiness } from '../../../core/services/InstructionArduinoService.ts';

export const FOLDED_DEVICES = 6;
export const READY = 'READY';

export interface ReadinessSummary {
  services: number;
  total: number;
  ready: number;
  notReady: number;
}

function devicesOf(s: ArduinoReadiness) {
  return Array.isArray(s.arduinos) ? s.arduinos : [];
}

export function readinessSummary(services: readonly ArduinoReadiness[]): ReadinessSummary {
  let total = 0;
  let ready = 0;
  for (const s of services) {
    for (const d of devicesOf(s)) {
      total += 1;
      if (d?.status === READY) ready += 1;
    }
  }
  return { services: services.length, total, ready, notReady: total - ready };
}

export function serviceName(s: ArduinoReadiness, index: number): string {
  return s.SERVICE || `Service ${index + 1}`;
}

/** "3 devices • 2 ready • 1 issues", or "No devices connected". */
export function serviceLine(s: ArduinoReadiness): string {
  const devices = devicesOf(s);
  if (devices.length === 0) return 'No devices connected';
  const ready = devices.filter((d) => d?.status === READY).length;
  const issues = devices.length - ready;
  return `${devices.length} devices • ${ready} ready${issues > 0 ? ` • ${issues} issues` : ''}`;
}

export type DeviceChipColor = 'success' | 'error' | 'warning' | 'default' | 'primary';

export function deviceChipColor(status: unknown): DeviceChipColor {
  switch (status) {
    case 'READY':
      return 'success';
    case 'NOT READY':
      return 'error';
    case 'MAINTENANCE':
      return 'warning';
    case 'OFFLINE':
      return 'default';
    default:
      return 'primary';
  }
}

/** The devices a card shows, and its toggle text (null when every device fits). */
export function shownDevices<D>(devices: readonly D[], open: boolean): { shown: readonly D[]; toggle: string | null } {
  if (devices.length <= FOLDED_DEVICES) return { shown: devices, toggle: null };
  return open
    ? { shown: devices, toggle: 'Show Less' }
    : { shown: devices.slice(0, FOLDED_DEVICES), toggle: `Show All ${devices.length} Devices` };
}
