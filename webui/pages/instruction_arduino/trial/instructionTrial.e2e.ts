import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { describe, eventually, test, watchNotices, type E2E } from '../../../../tests/e2e/harness.ts';

const FACTORY = { factory_id: 'FA000000003', factory_name: 'BEKASI TABLET PLANT', classification_id: 'C00002', classification_name: 'TABLET PRODUCTION' };
const ROUTE = `/factory/${FACTORY.factory_id}/instruction_arduino/trial`;
const M = '/manufacture/master';
const TRIAL_PATH = `${M}/gettrialinstructionarduino`;
const EVENT = 'updatedata/instructionsuccess';

function row(n: number, extra: Record<string, unknown> = {}) {
  return {
    header_id: `H,${n}`,
    process_type_id: 'PT00010',
    process_type_name: 'DRYING',
    text_in_print: `DRYING STEP ${n}`,
    component_type_name: 'HEATER',
    sub_component_type_name: `HEATER ${n}`,
    step_no: n,
    sub_step_no: 1,
    based_step_on: 'START',
    instruction_params: '{"duration":"30"}',
    arduino_id: 'ARD00001',
    arduino_mac: 'A4:CF:12:01:4C:21',
    start_at: 'NaT',
    finish_at: 'NaT',
    instruction_status: 'IDLE',
    endpoint: `/core/drying/${n}`,
    ...extra,
  };
}

const state = (status: string, rows: unknown[], trialId = 'TRI00000001') => ({ json: { status, trial_id: trialId, date: '2024-05-01', data: rows, count: rows.length, error: { code: 0, message: '' } } });

async function open(t: E2E): Promise<(text: string) => Promise<void>> {
  await t.open(ROUTE, { session: { factory: FACTORY, factories: [FACTORY] } });
  const notices = await watchNotices(t.page, { fromStart: true });
  await t.standin.waitForLog({ service: 'main', path: TRIAL_PATH });
  return notices;
}

const line = (p: Page, header: string) => p.locator(`tr[data-header-id="${header}"]`);
const statusOf = async (p: Page, header: string) => (await line(p, header).locator('td').nth(12).innerText()).trim();

async function chooseFilter(p: Page, name: string): Promise<void> {
  await p.getByLabel('Trial by Process Type').click();
  await p.getByRole('option', { name, exact: true }).click();
}

describe('instruction trial', () => {
  test('a processed last trial offers a new one; the chooser starts on DEFAULT; Start sends the ticked rows', async (t) => {
    const notice = await open(t);
    const p = t.page;
    await p.getByText('has already processed.').waitFor();
    const [first] = await t.standin.log({ service: 'main', path: TRIAL_PATH });
    assert.deepEqual(first!.params, [['factory_id', FACTORY.factory_id], ['getlastidle', 'N'], ['user_id', 'USR00001'], ['group_id', '']]);
    await p.getByRole('button', { name: 'New Trial' }).click();
    await p.getByText('CHOOSE GROUP INSTRUCTION').waitFor();
    await t.standin.waitForLog({ service: 'main', path: `${M}/getgroupinstructionarduinos` });
    assert.equal(await p.getByRole('combobox', { name: 'Group Instruction' }).inputValue(), 'DEFAULT - Full Instruction');
    await p.getByRole('button', { name: 'Submit' }).click();
    const [, fresh] = await t.standin.waitForLog({ service: 'main', path: TRIAL_PATH }, 2);
    assert.deepEqual(fresh!.params.slice(1), [['getlastidle', 'NEW'], ['user_id', 'USR00001'], ['group_id', 'DEFAULT']]);
    await notice('Success get data Trial Instruction');
    const header = await p.getByTestId('trial-id').innerText();
    const trialId = header.replace('Trial ID: ', '');
    assert.match(trialId, /^TRI\d+$/);
    await p.getByRole('heading', { name: `TRIAL INSTRUCTION - ${trialId}` }).waitFor();

    // Nothing ticked: refused without a call.
    await p.getByRole('button', { name: 'Start', exact: true }).click();
    await notice('Cannot start trial because the checklist is empty');
    const ids = [`${FACTORY.factory_id},${trialId},2`, `${FACTORY.factory_id},${trialId},4`];
    for (const id of ids) await p.getByLabel(`Check ${id}`).check();
    await p.getByRole('button', { name: 'Start', exact: true }).click();
    const [start] = await t.standin.waitForLog({ service: 'core', path: '/manufacture/ostrikqc/startostrik' });
    assert.deepEqual(start!.body, {
      factory_id: FACTORY.factory_id,
      sample_id: trialId,
      header_id: [
        { header_id: ids[0], endpoint: '/manufacture/server/core/dispenser/run', process_type_id: 'PT00009' },
        { header_id: ids[1], endpoint: '/manufacture/server/core/drying/run', process_type_id: 'PT00010' },
      ],
      process_type_id: '',
      user_id: 'USR00001',
    });
    await notice('Success start trial instruction');

    // A refusal shows the device core's message.
    await t.standin.answer('core', 'POST', '/manufacture/ostrikqc/startostrik', { json: { data: 'Device busy', count: 0, error: { code: 1, message: 'Arduino DRYING is not ready' } } });
    await p.getByRole('button', { name: 'Start', exact: true }).click();
    await notice('Arduino DRYING is not ready');
  });

  test('an unprocessed last trial: dismissing asks again, Overwrite sends the chosen group', async (t) => {
    await t.standin.answer('main', 'GET', TRIAL_PATH, state('NEEDDELETE', []));
    const notice = await open(t);
    const p = t.page;
    await p.getByText('has not been processed yet.').waitFor();
    await p.keyboard.press('Escape');
    await t.standin.waitForLog({ service: 'main', path: TRIAL_PATH }, 2);
    await p.getByText('has not been processed yet.').waitFor();
    await p.getByRole('button', { name: 'Overwrite' }).click();
    await p.getByRole('button', { name: 'Submit' }).click();
    const [del] = await t.standin.waitForLog({ service: 'main', path: `${M}/deletetrialinstructionarduino` });
    assert.deepEqual(del!.body, { trial_id: 'TRI00000001', factory_id: FACTORY.factory_id, user_id: 'USR00001', group_id: 'DEFAULT' });
    await notice('Success get data trial instruction');
    await eventually('rows of the new trial', async () => (await p.locator('tr[data-header-id]').count()) === 6);
    await p.getByText('has not been processed yet.').waitFor({ state: 'hidden' });
  });

  test('form B events move rows and readings on one connection; a START TIMER reading counts down', async (t) => {
    await t.standin.answer('main', 'GET', TRIAL_PATH, state('VIEWDATA', [row(1), row(2, { instruction_status: 'SUCCESS', text_in_print: 'MENYALAKAN SENSOR 2' })]));
    await open(t);
    const p = t.page;
    await line(p, 'H,1').waitFor();
    await eventually('channel open', async () => (await t.standin.connectedSockets()) === 1);
    // Without a filter the finished sensor row offers edit (disabled), not restart.
    assert.equal(await line(p, 'H,2').getByRole('button', { name: 'Edit' }).isDisabled(), true);
    await chooseFilter(p, 'DRYING');
    await line(p, 'H,2').getByRole('button', { name: 'Restart' }).click();
    const [restart] = await t.standin.waitForLog({ service: 'core', path: '/manufacture/server/core/main/restarttrialwithheaderid' });
    assert.deepEqual(restart!.body, { factory_id: FACTORY.factory_id, trial_id: 'TRI00000001', header_id: 'H,2', endpoint: '/core/drying/2' });
    // A SUCCESS row among the shown ones holds Start back.
    assert.equal(await p.getByRole('button', { name: 'Start', exact: true }).isDisabled(), true);
    await p.getByRole('button', { name: 'Camera' }).waitFor();

    const clients: number[] = [];
    clients.push(await t.standin.emit(EVENT, {
      title: 'DRYING CHAMBER',
      data_sensor: [
        { sub_component_type_name: 'HUMIDITY SENSOR 1', sensor_value: '41.5', sensor_unit: '%RH', sensor_time: '2024-05-01 10:00:00', process_type_name: 'DRYING' },
        { sub_component_type_name: 'TIMER 1', sensor_value: 125, sensor_unit: 's', sensor_time: 'START TIMER', process_type_name: 'DRYING' },
        { sub_component_type_name: 'LOAD CELL 1', sensor_value: '12', sensor_unit: 'g', sensor_time: '2024-05-01 10:00:00', process_type_name: 'DISPENSING' },
      ],
      data_instruction: [{ header_id: 'H,1', process_type_id: 'PT00010', start_at: '2024-05-01 10:00:00', finish_at: 'NaT', instruction_status: 'ONGOING' }],
    }));
    await eventually('row H,1 ongoing', async () => (await statusOf(p, 'H,1')) === 'ONGOING');
    assert.equal((await line(p, 'H,1').locator('td').nth(11).innerText()).trim(), 'None');
    await p.getByRole('cell', { name: '41.5 %RH' }).waitFor();
    assert.equal(await p.getByText('DRYING CHAMBER').count(), 0, 'the event title is not shown');
    assert.equal(await p.getByRole('cell', { name: '12 g' }).count(), 0, 'readings of another process type are not shown');
    await eventually('countdown running', async () => /^2:0[0-4]$/.test((await p.getByRole('row', { name: /TIMER 1/ }).locator('td').nth(1).innerText()).trim()));

    clients.push(await t.standin.emit(EVENT, { data_instruction: [{ header_id: 'H,1', start_at: '2024-05-01 10:00:00', finish_at: '2024-05-01 10:05:00', instruction_status: 'SUCCESS' }] }));
    await eventually('row H,1 done', async () => (await statusOf(p, 'H,1')) === 'SUCCESS');
    await p.getByRole('cell', { name: '41.5 %RH' }).waitFor();
    // Neither readings nor updates: the readings empty.
    clients.push(await t.standin.emit(EVENT, { title: '' }));
    await p.getByText('No Sensor Data').waitFor();
    // The same single connection took every event.
    assert.deepEqual(clients, [1, 1, 1]);
    assert.equal(await t.standin.connectedSockets(), 1);
  });

  test('a parameter edit through YES replaces the rows; a refused composition edit keeps the dialog', async (t) => {
    await t.standin.answer('main', 'GET', TRIAL_PATH, state('VIEWDATA', [row(1), row(2)]));
    await t.standin.answer('main', 'POST', `${M}/edittrialinstruction`, state('VIEWDATA', [row(1, { instruction_params: '{"duration":"45"}' }), row(2)]));
    const notice = await open(t);
    const p = t.page;
    await line(p, 'H,1').getByRole('button', { name: 'Edit' }).click();
    await p.getByText('EDIT INSTRUCTION PARAMS').waitFor();
    await t.standin.waitForLog({ service: 'main', path: `${M}/gettrialinstructionbyheaderid` });
    await p.getByRole('button', { name: 'UPDATE' }).click();
    await p.getByRole('button', { name: 'YES' }).click();
    const [save] = await t.standin.waitForLog({ service: 'main', path: `${M}/edittrialinstruction` });
    assert.equal((save!.body as { header_id: string }).header_id, 'H,1');
    await notice('Success edit instruction params');
    await eventually('new parameters', async () => (await line(p, 'H,1').locator('td').nth(8).innerText()).includes('"45"'));

    // The composition of the answer's trial (the stand-in's).
    await t.standin.waitForLog({ service: 'main', path: `${M}/gettfpfortinstruction` });
    await p.getByRole('button', { name: 'Edit PCT-500' }).click();
    await p.getByText('EDIT FORMULA COMPOSITION - PCT-500').waitFor();
    await t.standin.answer('main', 'POST', `${M}/edittrialformulacomposition`, { json: { data: 'Result weight is locked', count: 0, error: { code: 1, message: '' } } });
    await p.getByLabel('Result Weight').fill('498.5');
    await p.getByRole('button', { name: 'Submit' }).click();
    await notice('Result weight is locked');
    assert.equal(await p.getByLabel('Result Weight').inputValue(), '498.5');
    await p.getByRole('button', { name: 'Cancel' }).click();

    // A refused sync keeps its confirmation; a done one closes it.
    const SYNC = `${M}/synctrialinstructionarduino`;
    await t.standin.answer('main', 'POST', SYNC, { json: { data: 'Trial is still running', count: 0, error: { code: 1, message: '' } } });
    await p.getByRole('button', { name: 'Sync to Master' }).click();
    await p.getByText('TRI00000001 - FA000000003').waitFor();
    await p.getByRole('button', { name: 'Yes' }).click();
    await notice('Trial is still running');
    assert.deepEqual((await t.standin.waitForLog({ service: 'main', path: SYNC }))[0]!.body, { trial_id: 'TRI00000001', factory_id: FACTORY.factory_id, user_id: 'USR00001' });
    await p.getByText('Are you sure to sync this data?').waitFor();
    await t.standin.answer('main', 'POST', SYNC, null);
    await p.getByRole('button', { name: 'Yes' }).click();
    await notice('Success sync trial instruction to master');
    await p.getByText('Are you sure to sync this data?').waitFor({ state: 'hidden' });
  });

  test('a trial read that is down, 500, not JSON or misshapen shows its notice and no rows', async (t) => {
    const cases: [string, Record<string, unknown>, boolean][] = [
      ['500', { status: 500, text: 'Internal Server Error' }, true],
      ['not JSON', { text: '<html>gateway</html>', contentType: 'text/html' }, true],
      ['down', { fault: 'close' }, true],
      ['data not a list', { json: { status: 'VIEWDATA', trial_id: 'TRI00000001', date: '2024-05-01', data: { header_id: 'H,1' }, error: { code: 0, message: '' } } }, false],
    ];
    for (const [name, answer, failed] of cases) {
      await t.standin.clearLog();
      await t.standin.answer('main', 'GET', TRIAL_PATH, answer);
      const notice = await open(t);
      await notice(failed ? 'Failed to get data Trial Instruction' : 'Success get data Trial Instruction');
      await t.page.getByText('No Trial Data').waitFor();
      assert.equal(await t.page.locator('tr[data-header-id]').count(), 0, name);
      // A read that names no trial asks for no composition.
      if (failed) assert.equal((await t.standin.log({ service: 'main', path: `${M}/gettfpfortinstruction` })).length, 0, name);
    }
  }, { timeoutMs: 40_000 });
});
