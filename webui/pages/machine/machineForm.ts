// The machine form of the creation and detail pages, its rules, the active rule and the barcode.
import { minLength, required, type FormRuleSet, type Rule } from '../../core/form/index.ts';
import type { Machine, SaveMachineRequest } from '../../core/services/MachineService.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';

export interface MachineForm {
  machine_name: string;
  process_type_id: string;
  process_type_name: string;
  /** The machine type's name. */
  machine_type: string;
  machine_capacity: string;
  machine_capacity_unit: string;
  machine_spec: string;
  machine_detail: string;
  schedule_calibrate_repeat_month: string;
}

export const EMPTY_MACHINE: MachineForm = {
  machine_name: '',
  process_type_id: '',
  process_type_name: '',
  machine_type: '',
  machine_capacity: '',
  machine_capacity_unit: '',
  machine_spec: '',
  machine_detail: '',
  schedule_calibrate_repeat_month: '',
};

const atLeast =
  (min: number, message: string, strict = false): Rule =>
  (value) => {
    const text = fieldText(value).trim();
    if (text === '') return null;
    const n = Number(text);
    return Number.isNaN(n) || (strict ? n <= min : n < min) ? message : null;
  };

export const MACHINE_RULES: FormRuleSet<MachineForm> = {
  machine_name: [required('Machine name is required'), minLength(2, 'Machine name must be at least 2 characters')],
  process_type_id: [required('Process type is required')],
  machine_type: [required('Machine type is required')],
  machine_capacity: [required('Machine capacity is required'), atLeast(0, 'Capacity must be greater than 0', true)],
  machine_capacity_unit: [required('Capacity unit is required')],
  machine_spec: [required('Machine specification is required')],
  machine_detail: [required('Machine details are required')],
  schedule_calibrate_repeat_month: [required('Calibration schedule is required'), atLeast(1, 'Must be at least 1 month')],
};

/** The detail page's "Save Changes" needs these four. */
export const detailComplete = (f: MachineForm) =>
  [f.machine_name, f.machine_spec, f.machine_detail, f.schedule_calibrate_repeat_month].every((v) => v.trim() !== '');

/** Months are whole: 2.5 goes as 2. */
export function wholeMonths(text: string): number {
  const n = Math.trunc(Number(text));
  return Number.isFinite(n) ? n : 0;
}

/** What a save sends for the form (creation; a change adds the machine and its factory). */
export function saveBody(f: MachineForm, userId: string): SaveMachineRequest {
  const capacity = Number(f.machine_capacity);
  return {
    machine_name: f.machine_name.trim(),
    machine_type: f.machine_type,
    machine_capacity: Number.isFinite(capacity) ? capacity : 0,
    machine_capacity_unit: f.machine_capacity_unit,
    machine_detail: f.machine_detail.trim(),
    machine_spec: f.machine_spec.trim(),
    process_type_id: f.process_type_id,
    schedule_calibrate_repeat_month: wholeMonths(f.schedule_calibrate_repeat_month),
    user_id: userId,
  };
}

export function toMachineForm(m: Machine): MachineForm {
  return {
    machine_name: fieldText(m.machine_name),
    process_type_id: fieldText(m.process_type_id),
    process_type_name: fieldText(m.process_type_name),
    machine_type: fieldText(m.machine_type),
    machine_capacity: fieldText(m.machine_capacity),
    machine_capacity_unit: fieldText(m.machine_capacity_unit),
    machine_spec: fieldText(m.machine_spec),
    machine_detail: fieldText(m.machine_detail),
    schedule_calibrate_repeat_month: fieldText(m.schedule_calibrate_repeat_month),
  };
}

/** Active: `active_yn` "Y", "TRUE" or "1" in any case; without `active_yn`, `status` "ACTIVE". */
export function isActiveMachine(m: Pick<Machine, 'active_yn' | 'status'>): boolean {
  const flag = (m as { active_yn?: unknown }).active_yn;
  if (flag === undefined || flag === null) return fieldText(m.status) === 'ACTIVE';
  return ['Y', 'TRUE', '1'].includes(String(flag).trim().toUpperCase());
}

const BASE64 = /^[A-Za-z0-9+/]+=*$/;
const PNG_PREFIX = 'data:image/png;base64,';

/** The barcode image as a PNG data URL, or null when the answer holds no usable image. */
export function barcodeImage(base64: unknown): string | null {
  let text = fieldText(base64).replace(/\s+/g, '');
  if (text.startsWith(PNG_PREFIX)) text = text.slice(PNG_PREFIX.length);
  return text !== '' && BASE64.test(text) ? PNG_PREFIX + text : null;
}

/** The label's text: the machine's barcode, else "MACH-" + its id. */
export function barcodeText(barcode: unknown, machineId: string): string {
  return displayText(barcode, '') || `MACH-${machineId}`;
}
