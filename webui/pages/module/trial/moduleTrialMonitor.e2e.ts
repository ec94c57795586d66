import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { describe, eventually, test, type E2E } from '../../../../tests/e2e/harness.ts';

const TRIAL = 'TR00000001';
const ROUTE = `/factory_classification/C00001/module/trial/${TRIAL}`;
const MODULES_PATH = '/manufacture/master/getmoduletestingbyid';
const Q = '/manufacture/ostrikqc';
const EVENT = 'updatedata/instructionsuccess';

/** A small trial of our own: two modules, the second with two rows. */
function runRow(header_id: string, id: number, extra: Record<string, unknown> = {}) {
  return {
    header_id,
    id,
    instruction_id: 'IM0001',
    step_no: 1,
    sub_step_no: id,
    process_type_id: 'PT00001',
    process_type_name: 'DISSOLUTION',
    machine_id: 'MC00001',
    machine_name: 'DISSO TESTER 1',
    component_type_name: 'PERISTALTIC PUMP',
    sub_component_type_name: 'PERISTALTIC PUMP 1',
    text_in_print: `STEP ${id}`,
    instruction_params: '{"volume":"900"}',
    arduino_mac: 'A4:CF:12:01:3B:11',
    loop: 2,
    finished_loop: 0,
    instruction_status: 'IDLE',
    start_at: '0000-00-00 00:00:00',
    finish_at: '0000-00-00 00:00:00',
    formula_id: 'DEV7F3A21C9-MC00001',
    isChanged: false,
    ...extra,
  };
}

const MODULES = [
  { instruction: { instruction_id: 'IM0001', step_no: 1, description: 'FILL VESSEL' }, instruction_details: [runRow('H,1', 1)] },
  { instruction: { instruction_id: 'IM0002', step_no: 2, description: 'HEAT MEDIUM' }, instruction_details: [runRow('H,2', 2), runRow('H,3', 3)] },
];

async function useTrial(t: E2E, modules: unknown): Promise<void> {
  await t.standin.answer('main', 'GET', MODULES_PATH, { json: { data: modules, count: 0, error: { code: 0, message: '' } } });
}

/** The trial is drawn: its load (debounced) has gone out and the spinner is gone again. */
async function settled(t: E2E): Promise<void> {
  await t.standin.waitForLog({ service: 'main', path: MODULES_PATH });
  await t.standin.waitForLog({ service: 'main', path: '/manufacture/master/geterrornotifications' });
  await t.page.getByText('Loading Monitoring Trial Details...').waitFor({ state: 'hidden' });
}

async function openMonitor(t: E2E, route = ROUTE): Promise<void> {
  await t.open(route, { session: {} });
  await settled(t);
  // The channel is up once the monitor has registered.
  await t.standin.waitForRegistrations(1);
}

const section = (page: Page, id: string) => page.locator(`[data-testid="module-section"][data-instruction-id="${id}"]`);
const rowOf = (page: Page, header: string) => page.locator(`tr[data-header-id="${header}"]`);

describe('module trial monitor', () => {
  test('registers on connect, again after the device core drops the connection, and closes when left', async (t) => {
    await openMonitor(t);
    const [first] = await t.standin.registrations();
    assert.deepEqual(first.payload, { service: 'FRONTEND', port: '0000' });
    assert.equal(await t.standin.connectedSockets(), 1);

    const dropped = Date.now();
    await t.standin.drop('sockets');
    const regs = await t.standin.waitForRegistrations(2, 9000);
    const after = Date.now() - dropped;
    assert.ok(after < 7500, `registered again after ${after} ms`);
    assert.deepEqual(regs[1].payload, { service: 'FRONTEND', port: '0000' });
    assert.notEqual(regs[1].socketId, regs[0].socketId);
    assert.equal(await t.standin.connectedSockets(), 1);

    await t.page.getByRole('button', { name: 'Back to Trial Instruction Module' }).click();
    await eventually('trial list route', () => new URL(t.page.url()).pathname === '/factory_classification/C00001/module/trial');
    await eventually('channel closed', async () => (await t.standin.connectedSockets()) === 0);
  }, { timeoutMs: 40_000 });

  test('form A events redraw the rows and open the module of the last row that turned ONGOING', async (t) => {
    await useTrial(t, MODULES);
    await openMonitor(t);
    const p = t.page;
    await p.getByText('No Ongoing Instructions').waitFor();
    assert.equal(await section(p, 'IM0002').locator('tbody tr').count(), 0, 'sections start closed');

    const clients = await t.standin.emit(EVENT, {
      data_instruction: [
        { header_id: 'H,3', instruction_status: 'ONGOING', start_at: '2024-05-01 10:00:00', finish_at: '0000-00-00 00:00:00', finished_loop: 1 },
        { header_id: 'H,1', instruction_status: 'ONGOING', start_at: '2024-05-01 09:59:00', finish_at: '', finished_loop: 0 },
        { header_id: 'H,9', instruction_status: 'ERROR' },
      ],
      data_sensor: [{ sub_component_type_name: 'TEMPERATURE SENSOR 1', sensor_value: '37.1', sensor_unit: '°C', sensor_time: '2024-05-01 10:00:01' }],
    });
    assert.equal(clients, 1);
    // The second module holds the last row that turned ONGOING: it opens by itself, the first stays shut.
    const line = section(p, 'IM0002').locator('tr[data-header-id="H,3"]');
    await line.waitFor();
    const cells = await line.locator('td').allInnerTexts();
    assert.deepEqual(cells.slice(7, 12), ['ONGOING', '1', '2', '2024-05-01 10:00:00', '-']);
    assert.equal(await section(p, 'IM0001').locator('tbody tr').count(), 0);

    // The ON GOING tab lists both, module order then row order.
    const ongoing = p.getByRole('table', { name: 'On Going Instruction' });
    await eventually('two ongoing rows', async () => (await ongoing.locator('tbody tr').count()) === 2);
    assert.deepEqual(await ongoing.locator('tbody tr td:first-child').allInnerTexts(), ['H,1', 'H,3']);
    assert.deepEqual((await ongoing.locator('tr[data-header-id="H,1"] td').allInnerTexts()).slice(8, 12), ['-', '2', '2024-05-01 09:59:00', '-']);

    await p.getByRole('tab', { name: 'SENSOR PROCESS TYPE' }).click();
    await p.getByRole('cell', { name: '37.1 °C' }).waitFor();

    // A later event merges into the rows shown now.
    await t.standin.emit(EVENT, { data_instruction: [{ header_id: 'H,3', instruction_status: 'SUCCESS', start_at: '2024-05-01 10:00:00', finish_at: '2024-05-01 10:02:00', finished_loop: 2 }] });
    await eventually('row H,3 done', async () => (await rowOf(p, 'H,3').locator('td').nth(7).innerText()) === 'SUCCESS');
    await p.getByRole('cell', { name: '37.1 °C' }).waitFor();
  });

  test('an error notice opens the "Error Handling" pop-up', async (t) => {
    await openMonitor(t);
    await t.standin.emit(EVENT, {
      data_instruction: [],
      data_error_handling: {
        trial_id: 'TR99999999',
        title: 'PUMP ERROR | Vessel 3',
        body: 'TIME : 2024-05-01 10:00:00 | E-101 | Flow below setpoint | Instruction : Check the tubing | Component Type : PERISTALTIC PUMP | Sub Component Type : PERISTALTIC PUMP 1',
      },
    });
    const popup = t.page.getByTestId('error-handling-popup');
    await popup.getByText('Error Handling').waitFor();
    for (const text of ['Detailed error information and resolution steps', 'PUMP ERROR', 'Vessel 3', '2024-05-01 10:00:00', 'E-101', 'Flow below setpoint', 'Check the tubing', 'PERISTALTIC PUMP 1']) {
      await popup.getByText(text, { exact: true }).waitFor();
    }
    await popup.getByRole('button', { name: 'Close', exact: true }).click();
    await popup.waitFor({ state: 'hidden' });
  });

  test('Start answered "Success" locks the button and shows the notice 5 s later', async (t) => {
    await openMonitor(t);
    const p = t.page;
    const startButton = p.getByRole('button', { name: 'Start Process' });
    await startButton.click();
    await startButton.click();
    const [sent] = await t.standin.waitForLog({ service: 'core', path: `${Q}/startmachinemoduletesting` });
    const clicked = Date.now();
    assert.deepEqual(sent.body, {
      factory_classification_id: 'C00001',
      trial_id: TRIAL,
      formula_id: 'DEV7F3A21C9-MC00001',
      machine_id: 'MC00001',
      device_id: 'DEV7F3A21C9',
      user_id: 'USR00001',
    });
    // Short looks: while the page's spinner is up the button is hidden from role queries, and one
    // long look could outlast the 5 s lock.
    await eventually('start locked', () => startButton.isDisabled({ timeout: 200 }));
    const notice = p.getByText('Success start module testing. Button will be enabled after 5 seconds.');
    await notice.waitFor({ timeout: 8000 });
    const waited = Date.now() - clicked;
    assert.ok(waited >= 4500, `notice after ${waited} ms`);
    assert.equal(await startButton.isDisabled(), false);
    assert.equal((await t.standin.log({ service: 'core', path: `${Q}/startmachinemoduletesting` })).length, 1, 'two quick clicks send one command');
  }, { timeoutMs: 30_000 });

  test('a failed stop reopens its dialog with the notes kept', async (t) => {
    await t.standin.answer('core', 'POST', `${Q}/stopmoduletesting`, { json: { data: 'Device busy', count: 0, error: { code: 1, message: 'Device busy' } }, times: 1 });
    await openMonitor(t);
    const p = t.page;
    await p.getByRole('button', { name: 'Stop Process' }).click();
    const dialog = p.getByRole('dialog', { name: /STOP INSTRUCTION MODULE/ });
    await dialog.getByPlaceholder('Type your notes').fill('vessel 3 leaking');
    await dialog.getByRole('button', { name: 'Confirm Stop' }).click();
    const [sent] = await t.standin.waitForLog({ service: 'core', path: `${Q}/stopmoduletesting` });
    assert.equal((sent.body as { notes: string }).notes, 'VESSEL 3 LEAKING');
    await p.getByText('Failed to Stop Module Testing').waitFor();
    await dialog.waitFor();
    assert.equal(await dialog.getByPlaceholder('Type your notes').inputValue(), 'VESSEL 3 LEAKING');

    // The second try goes through and the dialog stays closed.
    await dialog.getByRole('button', { name: 'Confirm Stop' }).click();
    await p.getByText('Success to Stop Module Testing').waitFor();
    await dialog.waitFor({ state: 'hidden' });
  });

  test('pause at once; resume checks first, then sends an empty module and no instruction', async (t) => {
    await t.standin.answer('core', 'POST', `${Q}/checkresumemoduletesting`, {
      json: { data: [runRow('H,3', 3)], selected_instruction: runRow('H,2', 2, { instruction_status: 'PAUSED' }), count: 0, error: { code: 0, message: '' } },
    });
    await openMonitor(t);
    const p = t.page;
    await p.getByRole('button', { name: 'Pause Process' }).click();
    await p.getByText('Failed to pause Module Testing').waitFor();

    await p.getByRole('button', { name: 'Resume Process' }).click();
    await p.getByText('Success check resume Module Testing').waitFor();
    const dialog = p.getByRole('dialog', { name: /RESUME & PAUSE INSTRUCTION MODULE/ });
    await dialog.getByRole('table', { name: 'Resume Instructions' }).getByRole('cell', { name: 'STEP 3' }).waitFor();
    await dialog.getByRole('table', { name: 'Pause Instructions' }).getByRole('cell', { name: 'H,2' }).waitFor();
    await dialog.getByRole('button', { name: 'Resume Execution' }).click();
    const confirm = p.getByRole('dialog', { name: 'Confirm Resume' });
    await confirm.getByText('Are you sure you want to resume now?').waitFor();
    await confirm.getByRole('button', { name: 'Confirm Resume' }).click();
    const [sent] = await t.standin.waitForLog({ service: 'core', path: `${Q}/resumemoduletesting` });
    assert.deepEqual(sent.body, {
      factory_classification_id: 'C00001',
      trial_id: TRIAL,
      formula_id: 'DEV7F3A21C9-MC00001',
      machine_id: 'MC00001',
      device_id: 'DEV7F3A21C9',
      user_id: 'USR00001',
      selected_module: '',
      selected_instruction: null,
    });
    await p.getByText('Success to resume Module Testing').waitFor();
    await dialog.waitFor({ state: 'hidden' });
  });

  test('a camera reading downloads its picture under the sub-component name, first space only', async (t) => {
    await openMonitor(t);
    const p = t.page;
    const picture = 'data:image/jpeg;base64,/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAMCAgICAgMCAgIDAwMDBAYEBAQEBAgGBgUGCQgKCgkICQkKDA8MCgsOCwkJDRENDg8QEBEQCgwSExIQEw8QEBD/yQALCAABAAEBAREA/8wABgAQEAX/2gAIAQEAAD8A0s8g/9k=';
    await t.standin.emit(EVENT, { data_sensor: [{ sub_component_type_name: 'INJECT CAMERA TOP', sensor_value: picture, sensor_unit: '', sensor_time: '2024-05-01 10:00:00' }] });
    await p.getByRole('tab', { name: 'SENSOR PROCESS TYPE' }).click();
    const [download] = await Promise.all([p.waitForEvent('download'), p.getByRole('button', { name: 'Download' }).click()]);
    assert.equal(download.suggestedFilename(), 'INJECT_CAMERA TOP.jpg');
  });

  test('a trial without rows disables the run controls and says why', async (t) => {
    await useTrial(t, [{ instruction: { instruction_id: 'IM0001', step_no: 1, description: 'FILL VESSEL' }, instruction_details: [] }]);
    await openMonitor(t);
    const p = t.page;
    await p.getByTestId('no-run-key').waitFor();
    for (const name of ['Start Process', 'Stop Process', 'Pause Process', 'Resume Process']) {
      assert.equal(await p.getByRole('button', { name }).isDisabled(), true, name);
    }
    await p.getByRole('button', { name: 'Check Arduino Status' }).click();
    await p.getByText('Arduino Status Monitor').waitFor();
    assert.equal(await p.getByRole('button', { name: 'Start Anyway' }).isDisabled(), true);
    assert.deepEqual(await t.standin.log({ service: 'core', method: 'POST' }), []);
  });

  test('the Arduino status monitor counts devices and folds a service past six', async (t) => {
    const devices = (n: number) => Array.from({ length: n }, (_, i) => ({ mac_address: `AA:BB:CC:00:00:0${i}`, status: i === 0 ? 'NOT READY' : 'READY' }));
    await t.standin.answer('core', 'GET', '/manufacture/server/core/main/getstatusarduino', {
      json: { data: [{ SERVICE: 'DISSOLUTION SERVICE', arduinos: devices(7) }, { SERVICE: '', arduinos: [] }], count: 2, error: { code: 0, message: '' } },
    });
    await openMonitor(t);
    const p = t.page;
    await p.getByRole('button', { name: 'Check Arduino Status' }).click();
    await p.getByText('Success get data status arduino').waitFor();
    await p.getByText('This trial cannot start because one or more Arduino devices are not ready.').waitFor();
    await p.getByText('7 devices • 6 ready • 1 issues').waitFor();
    await p.getByText('Service 2').waitFor();
    await p.getByText('DISCONNECTED').waitFor();
    await p.getByRole('button', { name: 'Show All 7 Devices' }).click();
    await p.getByText('AA:BB:CC:00:00:06').waitFor();
    await p.getByRole('button', { name: 'Start Anyway' }).click();
    await p.getByText('1 devices not ready').waitFor();
    await p.getByRole('dialog', { name: 'Start Anyway?' }).getByRole('button', { name: 'Start Anyway' }).click();
    await t.standin.waitForLog({ service: 'core', path: `${Q}/startmachinemoduletesting` });
    await p.getByText('Arduino Status Monitor').waitFor({ state: 'hidden' });
  });

  test('without VIEW_FC_MODULE_TRIAL the monitor sends the user to /403 and opens no channel', async (t) => {
    await t.open(ROUTE, { session: { access: ['VIEW_AUTH', 'SETTING_FC_MODULE_TRIAL'] } });
    await eventually('forbidden route', () => new URL(t.page.url()).pathname === '/403');
    assert.deepEqual(await t.standin.registrations(), []);
    assert.deepEqual(await t.standin.log({ service: 'core' }), []);
  });

  test('the factory-tree monitor ignores another trial\'s error notice and lists the on-going resume rows', async (t) => {
    await useTrial(t, [{ ...MODULES[0], instruction_details: [runRow('H,1', 1, { instruction_status: 'PAUSED' })] }]);
    await t.standin.answer('main', 'GET', '/manufacture/master/getinstructionforongoingresume', {
      json: { data: [runRow('H,1', 1, { instruction_status: 'PAUSED', start_at: '2024-05-01 09:00:00' })], count: 1, error: { code: 0, message: '' } },
    });
    await openMonitor(t, `/factory/FA000000001/module/trial/${TRIAL}`);
    const p = t.page;
    // Text buttons and no "Sync to Master" on this tree.
    await p.getByRole('button', { name: 'Start', exact: true }).waitFor();
    assert.equal(await p.getByRole('button', { name: 'Sync to Master' }).count(), 0);
    await p.getByRole('tab', { name: 'ON GOING RESUME INSTRUCTION' }).click();
    const table = p.getByRole('table', { name: 'On Going Resume Instruction' });
    await table.locator('tr[data-header-id="H,1"]').waitFor();
    assert.deepEqual((await table.locator('tbody tr td').allInnerTexts()).slice(5, 10), ['{"volume":"900"}', 'A4:CF:12:01:3B:11', 'PAUSED', '2024-05-01 09:00:00', '-']);

    await t.standin.emit(EVENT, { data_error_handling: { trial_id: 'TR99999999', title: 'OTHER', body: 'TIME : 1' } });
    await t.standin.emit(EVENT, { data_error_handling: { trial_id: TRIAL, title: 'OURS', body: 'TIME : 2' } });
    const popup = p.getByTestId('error-handling-popup');
    await popup.getByText('OURS').waitFor();
    assert.equal(await popup.getByText('OTHER').count(), 0);
  });
});
