import { describe, expect, it } from 'vitest';
import { fieldError } from '../../core/form/index.ts';
import { barcodeImage, barcodeText, EMPTY_MACHINE, isActiveMachine, MACHINE_RULES, saveBody, type MachineForm } from './machineForm.ts';

describe('active rule', () => {
  it.each<[string, { active_yn?: string; status?: string }, boolean]>([
    ['"Y"', { active_yn: 'Y', status: 'INACTIVE' }, true],
    ['"true" in any case', { active_yn: 'True' }, true],
    ['"1"', { active_yn: '1' }, true],
    ['"N" whatever the status', { active_yn: 'N', status: 'ACTIVE' }, false],
    ['an empty flag is a flag', { active_yn: '', status: 'ACTIVE' }, false],
    ['no flag: status "ACTIVE"', { status: 'ACTIVE' }, true],
    ['no flag: status "INACTIVE"', { status: 'INACTIVE' }, false],
    ['a number 1 from the service', { active_yn: 1 as unknown as string }, true],
  ])('%s', (_, machine, active) => {
    expect(isActiveMachine(machine)).toBe(active);
  });
});

const valid: MachineForm = {
  ...EMPTY_MACHINE,
  machine_name: 'MIXER A',
  process_type_id: 'PT00011',
  machine_type: 'HIGH SHEAR MIXER',
  machine_capacity: '50',
  machine_capacity_unit: 'L',
  machine_spec: 'SPEC',
  machine_detail: 'Room 2',
  schedule_calibrate_repeat_month: '6',
};

describe('machine form rules', () => {
  it.each<[string, Partial<MachineForm>, keyof MachineForm, string | undefined]>([
    ['a valid form', {}, 'machine_name', undefined],
    ['a name of blanks', { machine_name: '  ' }, 'machine_name', 'Machine name is required'],
    ['a one-letter name', { machine_name: 'A' }, 'machine_name', 'Machine name must be at least 2 characters'],
    ['no process type', { process_type_id: '' }, 'process_type_id', 'Process type is required'],
    ['no machine type', { machine_type: '' }, 'machine_type', 'Machine type is required'],
    ['no capacity', { machine_capacity: '' }, 'machine_capacity', 'Machine capacity is required'],
    ['a capacity of 0', { machine_capacity: '0' }, 'machine_capacity', 'Capacity must be greater than 0'],
    ['a capacity of 0.5', { machine_capacity: '0.5' }, 'machine_capacity', undefined],
    ['no unit', { machine_capacity_unit: '' }, 'machine_capacity_unit', 'Capacity unit is required'],
    ['a specification of blanks', { machine_spec: ' ' }, 'machine_spec', 'Machine specification is required'],
    ['no description', { machine_detail: '' }, 'machine_detail', 'Machine details are required'],
    ['no calibration interval', { schedule_calibrate_repeat_month: '' }, 'schedule_calibrate_repeat_month', 'Calibration schedule is required'],
    ['half a month', { schedule_calibrate_repeat_month: '0.5' }, 'schedule_calibrate_repeat_month', 'Must be at least 1 month'],
    ['one month', { schedule_calibrate_repeat_month: '1' }, 'schedule_calibrate_repeat_month', undefined],
  ])('%s', (_, over, key, message) => {
    expect(fieldError(MACHINE_RULES, key, { ...valid, ...over })).toBe(message);
  });

  it.each([
    ['2.5', 2],
    ['12', 12],
    ['1.99', 1],
  ])('a calibration interval of %s months is sent as %i', (typed, sent) => {
    expect(saveBody({ ...valid, schedule_calibrate_repeat_month: typed }, 'U1').schedule_calibrate_repeat_month).toBe(sent);
  });

  it('sends the capacity as a number, the type by its name and the texts trimmed', () => {
    expect(saveBody({ ...valid, machine_capacity: '12.5', machine_name: ' MIXER A ', machine_detail: ' Room 2 ' }, 'U1')).toEqual({
      machine_name: 'MIXER A',
      machine_type: 'HIGH SHEAR MIXER',
      machine_capacity: 12.5,
      machine_capacity_unit: 'L',
      machine_detail: 'Room 2',
      machine_spec: 'SPEC',
      process_type_id: 'PT00011',
      schedule_calibrate_repeat_month: 6,
      user_id: 'U1',
    });
  });
});

describe('barcode', () => {
  it.each<[string, unknown, string | null]>([
    ['Base64 text', 'iVBORw0KGgo=', 'data:image/png;base64,iVBORw0KGgo='],
    ['a PNG data URL already', 'data:image/png;base64,iVBORw0KGgo=', 'data:image/png;base64,iVBORw0KGgo='],
    ['line breaks inside the text', 'iVBOR\nw0KGgo=', 'data:image/png;base64,iVBORw0KGgo='],
    ['markup', '"><script>alert(1)</script>', null],
    ['another kind of URL', 'javascript:alert(1)', null],
    ['an SVG data URL', 'data:image/svg+xml;base64,PHN2Zz4=', null],
    ['nothing', '', null],
    ['not a text', { a: 1 }, null],
  ])('%s', (_, value, url) => {
    expect(barcodeImage(value)).toBe(url);
  });

  it.each<[unknown, string]>([
    ['MC-0001', 'MC-0001'],
    ['', 'MACH-MC00009'],
    [undefined, 'MACH-MC00009'],
  ])('label text of %j', (barcode, text) => {
    expect(barcodeText(barcode, 'MC00009')).toBe(text);
  });
});
