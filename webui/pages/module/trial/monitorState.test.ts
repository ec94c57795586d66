import type { AxiosResponse } from 'axios';
import { describe, expect, it } from 'vitest';
import type { RunRow } from '../../../core/events/types.ts';
import { readinessSummary, serviceLine, shownDevices } from './arduinoStatus.ts';
import { allExpanded, initialMonitorState, monitorReducer, ongoingRows, readModules, runKeyOf, type MonitorModule, type MonitorState, type MonitorTree } from './monitorState.ts';
import { readStartAnswer } from './startAnswer.ts';

const row = (header_id: string, extra: Partial<RunRow> = {}): RunRow => ({ header_id, instruction_status: 'IDLE', formula_id: 'DEV1-MC1', ...extra });
const mod = (id: string, rows: RunRow[]): MonitorModule => ({ instruction: { instruction_id: id, step_no: 1, description: id }, instruction_details: rows });

function loaded(): MonitorState {
  return monitorReducer(initialMonitorState, {
    type: 'loaded',
    modules: [mod('M1', [row('A'), row('B')]), mod('M2', [row('C')]), mod('M3', [row('D')])],
  });
}

const event = (payload: unknown, tree: MonitorTree = 'classification', trialId = 'TR1') => ({ type: 'event' as const, payload, tree, trialId });
const statuses = (s: MonitorState) => s.modules.flatMap((m) => m.instruction_details.map((r) => `${r.header_id}:${r.instruction_status}`));

describe('live events on the monitor', () => {
  it('merge into every module and open the module of the last row that turned ONGOING', () => {
    const s = monitorReducer(loaded(), event({
      data_instruction: [
        { header_id: 'D', instruction_status: 'ONGOING' },
        { header_id: 'A', instruction_status: 'ONGOING' },
        { header_id: 'C', instruction_status: 'SUCCESS' },
      ],
    }));
    expect(statuses(s)).toEqual(['A:ONGOING', 'B:IDLE', 'C:SUCCESS', 'D:ONGOING']);
    // Module order decides, not the order of the updates.
    expect([...s.expanded]).toEqual(['M3']);
    expect(ongoingRows(s.modules).map((r) => r.header_id)).toEqual(['A', 'D']);
  });

  it('merges into the rows shown now: a reload between events is what later events change', () => {
    let s = monitorReducer(loaded(), event({ data_instruction: [{ header_id: 'A', instruction_status: 'ONGOING' }] }));
    s = monitorReducer(s, { type: 'loaded', modules: [mod('M1', [row('A', { instruction_status: 'PAUSED' }), row('X')])] });
    s = monitorReducer(s, event({ data_instruction: [{ header_id: 'X', instruction_status: 'ERROR' }] }));
    expect(statuses(s)).toEqual(['A:PAUSED', 'X:ERROR']);
  });

  it('reopens a module that "Close All" closed on the next row that turns ONGOING', () => {
    let s = monitorReducer(loaded(), event({ data_instruction: [{ header_id: 'C', instruction_status: 'ONGOING' }] }));
    s = monitorReducer(s, { type: 'closeAll' });
    expect(s.expanded.size).toBe(0);
    s = monitorReducer(s, event({ data_instruction: [{ header_id: 'C', instruction_status: 'ONGOING' }] }));
    expect(s.expanded.size).toBe(0);
    s = monitorReducer(s, event({ data_instruction: [{ header_id: 'D', instruction_status: 'ONGOING' }] }));
    expect([...s.expanded]).toEqual(['M3']);
  });

  const readings = [{ sub_component_type_name: 'TEMPERATURE SENSOR 1', sensor_value: '37.0', sensor_unit: '°C' }];
  const errorNotice = { trial_id: 'OTHER', title: 'E', body: 'TIME : 1' };
  const resumeNotice = (trial_id: string) => ({ trial_id, title: 'R', body: 'TIME : 2' });

  // name, tree, payload, error pop-up open, resume pop-up open, readings shown
  it.each<[string, MonitorTree, Record<string, unknown>, boolean, boolean, number]>([
    ['an error notice for any trial opens the error pop-up and skips the readings', 'classification', { data_error_handling: errorNotice, data_sensor: readings }, true, false, 0],
    ['the factory tree ignores an error notice for another trial', 'factory', { data_error_handling: errorNotice, data_resume_handling: resumeNotice('TR1') }, false, true, 0],
    ['the factory tree opens its own trial\'s error notice', 'factory', { data_error_handling: { ...errorNotice, trial_id: 'TR1' } }, true, false, 0],
    ['a resume notice for this trial opens the resume pop-up and skips the readings', 'classification', { data_resume_handling: resumeNotice('TR1'), data_sensor: readings }, false, true, 0],
    ['a resume notice for another trial opens nothing; readings still shown', 'classification', { data_resume_handling: resumeNotice('TR9'), data_sensor: readings }, false, false, 1],
    ['the factory tree does not read sensor readings', 'factory', { data_sensor: readings }, false, false, 0],
  ])('%s', (_n, tree, payload, errorOpen, resumeOpen, readingCount) => {
    const s = monitorReducer(loaded(), event({ data_instruction: [{ header_id: 'A', instruction_status: 'ONGOING' }], ...payload }, tree));
    expect(s.modules[0].instruction_details[0].instruction_status).toBe('ONGOING');
    expect(s.errorPopup.open).toBe(errorOpen);
    expect(s.resumePopup.open).toBe(resumeOpen);
    expect(s.readings).toHaveLength(readingCount);
  });

  it('keeps readings for an event with only row updates and clears them on an empty event', () => {
    let s = monitorReducer(loaded(), event({ data_sensor: readings }));
    s = monitorReducer(s, event({ data_instruction: [{ header_id: 'A', instruction_status: 'ONGOING' }] }));
    expect(s.readings).toEqual(readings);
    s = monitorReducer(s, event({ data_instruction: [] }));
    expect(s.readings).toEqual([]);
  });

  it('a later notice replaces the open one; "OK" of the resume pop-up closes both, the close icon only its own', () => {
    let s = monitorReducer(loaded(), event({ data_error_handling: { title: 'FIRST', body: 'x' } }));
    s = monitorReducer(s, event({ data_error_handling: { title: 'SECOND', body: 'x' } }));
    expect(s.errorPopup.notice?.title).toBe('SECOND');
    s = monitorReducer(s, event({ data_resume_handling: resumeNotice('TR1') }));
    expect(monitorReducer(s, { type: 'closePopup', which: 'resume' }).errorPopup.open).toBe(true);
    const both = monitorReducer(s, { type: 'closePopup', which: 'both' });
    expect([both.errorPopup.open, both.resumePopup.open]).toEqual([false, false]);
  });

  it('an event that changes nothing keeps the modules as they were', () => {
    const s = loaded();
    expect(monitorReducer(s, event({ data_instruction: [{ header_id: 'NOPE', instruction_status: 'ERROR' }] })).modules).toBe(s.modules);
  });

  it('"Expand All" and "Close All" follow what is open', () => {
    let s = loaded();
    expect(allExpanded(s)).toBe(false);
    s = monitorReducer(s, { type: 'expandAll' });
    expect(allExpanded(s)).toBe(true);
    s = monitorReducer(s, { type: 'toggle', id: 'M2' });
    expect([...s.expanded]).toEqual(['M1', 'M3']);
  });
});

describe('run key', () => {
  it.each<[string, MonitorModule[], ReturnType<typeof runKeyOf>]>([
    ['first row of the first module', [mod('M1', [row('A', { formula_id: 'DEV7F3A21C9-MC00001' }), row('B', { formula_id: 'X-Y' })])], { formulaId: 'DEV7F3A21C9-MC00001', deviceId: 'DEV7F3A21C9', machineId: 'MC00001' }],
    ['no modules', [], null],
    ['a first module without rows (later modules are not looked at)', [mod('M1', []), mod('M2', [row('C')])], null],
    ['a key without a machine id', [mod('M1', [row('A', { formula_id: 'DEV1-' })])], null],
    ['a key without a hyphen', [mod('M1', [row('A', { formula_id: 'DEV1' })])], null],
  ])('%s', (_n, modules, want) => {
    expect(runKeyOf(modules)).toEqual(want);
  });

  it('reads a malformed trial answer as modules without rows', () => {
    expect(readModules([{ instruction: { instruction_id: 'M1' } }, 'junk', null])).toEqual([
      { instruction: { instruction_id: 'M1', step_no: undefined, description: '' }, instruction_details: [] },
    ]);
    expect(readModules(null)).toEqual([]);
  });
});

describe('start answer', () => {
  it.each([
    ['code 0 with "Success" locks', { data: 'Success start module testing', error: { code: 0, message: '' } }, { ok: true, lock: true, notice: 'Success start module testing' }],
    ['code 0 without "Success" does not lock', { data: 'Queued', error: { code: 0, message: '' } }, { ok: true, lock: false, notice: 'Queued' }],
    ['code 0 without a text', { data: null, error: { code: 0, message: '' } }, { ok: true, lock: false, notice: 'Module Testing started successfully. Button will be enabled after 5 seconds.' }],
    ['an error code shows the answer text', { data: 'Trial is already running', error: { code: 1, message: 'x' } }, { ok: false, notice: 'Trial is already running' }],
    ['an error code without a text', { error: { code: 1, message: 'x' } }, { ok: false, notice: 'Server Error: Failed to start Module Testing' }],
  ])('%s', async (_n, body, want) => {
    expect(await readStartAnswer(Promise.resolve({ data: body } as AxiosResponse<unknown>))).toEqual(want);
  });

  it('no answer leaves the lock as it is', async () => {
    expect(await readStartAnswer(Promise.reject(new Error('offline')))).toEqual({
      ok: false,
      notice: 'Network Error: Failed to start Module Testing',
      unanswered: true,
    });
  });
});

describe('Arduino readiness', () => {
  const devices = (n: number, notReady = 0) =>
    Array.from({ length: n }, (_, i) => ({ mac_address: `M${i}`, status: i < notReady ? 'NOT READY' : 'READY' }));

  it('counts services, devices, ready and not ready', () => {
    const services = [{ SERVICE: 'A', arduinos: devices(3, 1) }, { SERVICE: 'B', arduinos: [{ mac_address: 'X', status: 'OFFLINE' }] }, { SERVICE: 'C', arduinos: [] }];
    expect(readinessSummary(services)).toEqual({ services: 3, total: 4, ready: 2, notReady: 2 });
    expect(services.map(serviceLine)).toEqual(['3 devices • 2 ready • 1 issues', '1 devices • 0 ready • 1 issues', 'No devices connected']);
  });

  it.each([
    [6, false, 6, null],
    [7, false, 6, 'Show All 7 Devices'],
    [7, true, 7, 'Show Less'],
  ])('%i devices, open %s: shows %i, toggle %s', (n, open, shown, toggle) => {
    const r = shownDevices(devices(n), open);
    expect([r.shown.length, r.toggle]).toEqual([shown, toggle]);
  });
});
