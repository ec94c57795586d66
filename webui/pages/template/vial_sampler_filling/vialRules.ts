// The vial sampler page's rules: the tray layout from the auto-sampler setting, the calibration
// choices and the body of one calibration step.
import type { CalibrationRequest } from '../../../core/services/QcService.ts';

/** The auto-sampler process type this page reads, whatever the template list stored. */
export const AUTO_SAMPLER_PROCESS_TYPE = 'PT00024';

export const CALIBRATION_POSITIONS = ['HOME', 'HOME NEEDLE', 'SYRINGE VIAL', 'NEEDLE VIAL', 'INJECTOR', 'SYRINGE INJECTOR'] as const;
export const AXES = ['X', 'Y', 'Z', 'Syringe'] as const;
export const STEPS = [25, 50, 100, 200, 500, 1000] as const;

const DIRECTIONS: Readonly<Record<string, readonly string[]>> = {
  X: ['LEFT', 'RIGHT'],
  Y: ['FORWARD', 'BACKWARD'],
  Z: ['UP', 'DOWN'],
  Syringe: ['UP', 'DOWN'],
};

/** The directions an axis moves in; none before an axis is chosen. */
export function directionsOf(axis: string): readonly string[] {
  return DIRECTIONS[axis] ?? [];
}

export interface VialLayout {
  total_column_vial: number;
  total_row_vial: number;
  total_column_active: number;
  total_row_active: number;
  syringe_capacity: number;
  total_injector: number;
}

const LAYOUT_KEYS = ['total_column_vial', 'total_row_vial', 'total_column_active', 'total_row_active', 'syringe_capacity', 'total_injector'] as const;

/** The first setting row's layout; a missing or unreadable value is 0. */
export function vialLayout(row: Record<string, unknown> | null | undefined): VialLayout {
  const layout = {} as VialLayout;
  for (const key of LAYOUT_KEYS) {
    const n = Number(row?.[key]);
    layout[key] = Number.isFinite(n) && n > 0 ? n : 0;
  }
  return layout;
}

export interface TrayColumn {
  /** 1, 2, ... */
  number: number;
  /** "A1", "A2", ... */
  cell: string;
  active: boolean;
}

/** The one tray row "A": a column per vial, the first `active` of them shaded. */
export function trayColumns(layout: Pick<VialLayout, 'total_column_vial' | 'total_column_active'>): TrayColumn[] {
  const total = Math.floor(layout.total_column_vial);
  return Array.from({ length: total }, (_, k) => ({ number: k + 1, cell: `A${k + 1}`, active: k < layout.total_column_active }));
}

export interface CalibrationStep {
  calibration_position: string;
  axis: string;
  direction: string;
  /** As picked (text); sent as a number. */
  step: string;
}

export const EMPTY_STEP: CalibrationStep = { calibration_position: '', axis: '', direction: '', step: '' };

/** A step can go out once every picker holds a choice the axis allows. */
export function stepComplete(s: CalibrationStep): boolean {
  return s.calibration_position !== '' && directionsOf(s.axis).includes(s.direction) && Number(s.step) > 0;
}

/** The calibration request: the step, its counter and flag, and the fixed target of the factory. */
export function calibrationBody(s: CalibrationStep, counter: number, flagFinish: 'TRUE' | 'FALSE', factoryId: string): CalibrationRequest {
  return {
    calibration_position: s.calibration_position,
    axis: s.axis,
    direction: s.direction,
    step: Number(s.step),
    counter,
    flag_finish: flagFinish,
    data: [{ factory_id: factoryId, trial_id: 'T00001', header_id: 'FA00023,0,CALIBRATE,1,1', arduino_mac: 'de:ad:be:ef:fe:21', timeout: '30', attribute: 'INSTRUCT' }],
  };
}

/** The counter the answer hands back; an answer without a number keeps the one there is. */
export function nextCounter(data: unknown, current: number): number {
  const n = typeof data === 'number' ? data : typeof data === 'string' && data.trim() !== '' ? Number(data) : NaN;
  return Number.isFinite(n) ? n : current;
}
