// The instruction trial histories against the stand-in: from the list through a trial's process
// numbers to one process number's logs, each log table paged alone, a trial without process
// numbers, failures shown as notices, and the earlier detail screen.
import assert from 'node:assert/strict';
import { describe, eventually, test, watchNotices, type E2E } from '../../../../../tests/e2e/harness.ts';

const BASE = '/factory/FA000000001/instruction_arduino/trial/history';
const HISTORY = '/manufacture/master/gettrialinstructionhistory';
const NUMBERS = '/manufacture/master/getprocessnumbersbytrialid';
const SENSOR = '/manufacture/master/getsensorprocesstypebyprocessnumber';
const SETTING = '/logs/getlogsettingarduinobytrialid';
const EXCHANGE = '/logs/getlogfactoryinstructionsbytrialid';
const ROWS = '/manufacture/master/gettrialinstructionbyid';
const LOG_PATHS = [SETTING, EXCHANGE, SENSOR];
const LOGS_ROUTE = `${BASE}/TI00000012/PN000000121`;
const LOGS_SESSION = { extra: { TrialID: 'TI00000012', ProcessNumber: 'PN000000121' } };

const pause = (ms: number) => new Promise((r) => setTimeout(r, ms));
const reads = async (t: E2E, path: string) => (await t.standin.log({ service: 'main', method: 'GET', path })).map((e) => e.params);
const storage = (t: E2E, key: string) => t.page.evaluate((k) => localStorage.getItem(k), key);

async function openLogs(t: E2E) {
  await t.open(LOGS_ROUTE, { session: LOGS_SESSION });
  for (const path of LOG_PATHS) await t.standin.waitForLog({ service: 'main', path });
  await t.page.getByText('speed - 101').waitFor();
}

describe('instruction trial history', () => {
  test('list, View, process numbers, LOGS: each screen reads the stored ids', async (t) => {
    const notices = await watchNotices(t.page, { fromStart: true });
    await t.open(BASE, { session: {} });
    const p = t.page;
    await p.getByText('TRIAL INSTRUCTION HISTORY').waitFor();
    await p.getByText('FA000000001 - BEKASI QC LAB').waitFor();
    await p.getByText('C00001 - QC DISSOLUTION LINE').waitFor();
    await p.getByText('TI00000012').waitFor();
    await notices('Success get data History Trial Instruction');
    assert.deepEqual((await reads(t, HISTORY))[0], [['factory_id', 'FA000000001'], ['page', '1'], ['limit', '10']]);

    await p.getByRole('row').filter({ hasText: 'TI00000011' }).getByRole('button', { name: 'View' }).click();
    await eventually('process number route', () => new URL(p.url()).pathname === `${BASE}/TI00000011`);
    assert.equal(await storage(t, 'TrialID'), 'TI00000011');
    await p.getByText('TRIAL INSTRUCTION HISTORY PER PROCESS NUMBER - TI00000011').waitFor();
    await p.getByText('PN000000112').waitFor();
    await notices('Success get data Process Number By Trial ID');
    assert.deepEqual((await reads(t, NUMBERS))[0], [['factory_id', 'FA000000001'], ['trial_id', 'TI00000011'], ['page', '1'], ['limit', '10']]);

    await p.getByRole('row').filter({ hasText: 'PN000000112' }).getByRole('button', { name: 'LOGS' }).click();
    await eventually('logs route', () => new URL(p.url()).pathname === `${BASE}/TI00000011/PN000000112`);
    assert.equal(await storage(t, 'ProcessNumber'), 'PN000000112');
    await p.getByText('TRIAL INSTRUCTION HISTORY PROCESS NUMBER DETAIL - PN000000112').waitFor();
    for (const path of LOG_PATHS) await t.standin.waitForLog({ service: 'main', path });
    assert.deepEqual((await reads(t, SETTING))[0], [['trial_id', 'TI00000011'], ['page', '1'], ['limit', '25']]);
    assert.deepEqual((await reads(t, EXCHANGE))[0], [['trial_id', 'TI00000011'], ['page', '1'], ['limit', '25']]);
    assert.deepEqual((await reads(t, SENSOR))[0], [['factory_id', 'FA000000001'], ['trial_id', 'TI00000011'], ['process_number', 'PN000000112'], ['page', '1'], ['limit', '25']]);
    // The joined texts and the log screens' factory line without the classification.
    const setting = p.getByRole('region', { name: 'Log Setting Arduino' });
    await setting.getByText('speed - 101').waitFor();
    await p.getByRole('region', { name: 'Log Factory Instructions' }).getByText('volume: 900').first().waitFor();
    await p.getByRole('region', { name: 'Log Sensor' }).getByText('CT00003 - TEMPERATURE SENSOR').first().waitFor();
    await p.getByRole('region', { name: 'Log Sensor' }).getByText('36.6 C').first().waitFor();
    assert.equal(await p.getByText('C00001 - QC DISSOLUTION LINE').count(), 0);
  });

  test('a log table pages and resizes alone; the other two are not read again', async (t) => {
    await openLogs(t);
    const p = t.page;
    await t.standin.clearLog();
    const setting = p.getByRole('region', { name: 'Log Setting Arduino' });
    await setting.getByRole('button', { name: 'Go to next page' }).click();
    await setting.getByText('speed - 126').waitFor();
    await t.standin.waitForLog({ service: 'main', path: SETTING });

    const sensor = p.getByRole('region', { name: 'Log Sensor' });
    await sensor.getByRole('combobox').click();
    await p.getByRole('option', { name: '100' }).click();
    await t.standin.waitForLog({ service: 'main', path: SENSOR });
    await pause(600);

    assert.deepEqual(await reads(t, SETTING), [[['trial_id', 'TI00000012'], ['page', '2'], ['limit', '25']]]);
    assert.deepEqual(await reads(t, SENSOR), [[['factory_id', 'FA000000001'], ['trial_id', 'TI00000012'], ['process_number', 'PN000000121'], ['page', '1'], ['limit', '100']]]);
    assert.deepEqual(await reads(t, EXCHANGE), [], 'the exchange log is not read again');
    // The setting table still shows its second page.
    await setting.getByText('speed - 126').waitFor();
  });

  test('a trial without process numbers: a success notice and an empty table; carried rows are shown', async (t) => {
    const notices = await watchNotices(t.page, { fromStart: true });
    await t.open(`${BASE}/TI00000001`, { session: { extra: { TrialID: 'TI00000001' } } });
    await t.page.locator('[data-kind="success"]', { hasText: 'Process Number By Trial ID not found' }).waitFor();
    await notices('Process Number By Trial ID not found');
    await t.page.getByText('No Process Numbers Found').waitFor();

    await t.standin.answer('main', 'GET', NUMBERS, { json: { data: [{ process_number: 'PN-CARRIED', start_time: '2026-12-01 08:00:00', end_time: '' }], count: 0, error: { code: 1, message: 'Data not found' } } });
    await t.page.reload();
    await t.page.getByText('PN-CARRIED').waitFor();
  });

  test('a failing log shows its notice; the other tables still fill', async (t) => {
    await t.standin.answer('main', 'GET', SETTING, { status: 500, text: 'Internal Server Error' });
    await t.standin.answer('main', 'GET', EXCHANGE, { json: { data: [], count: 0, error: { code: 1, message: 'Data not found' } } });
    const notices = await watchNotices(t.page, { fromStart: true });
    await t.open(LOGS_ROUTE, { session: LOGS_SESSION });
    await notices('Failed to get data Log Setting Arduino');
    await notices('Log Factory Instruction not found');
    await t.page.getByRole('region', { name: 'Log Setting Arduino' }).getByText('No Log Setting Arduino Found').waitFor();
    await t.page.getByRole('region', { name: 'Log Sensor' }).getByText('36.6 C').first().waitFor();
  });

  test('the history list answering 500 shows its notice and an empty table', async (t) => {
    await t.standin.answer('main', 'GET', HISTORY, { status: 500, text: 'Internal Server Error' });
    const notices = await watchNotices(t.page, { fromStart: true });
    await t.open(BASE, { session: {} });
    await notices('Failed to get data History Trial Instruction');
    await t.page.getByText('No Trial History Found').waitFor();
  });

  test('earlier detail screen: every row with its chips; a refusal shows the service message', async (t) => {
    const notices = await watchNotices(t.page, { fromStart: true });
    await t.open(`${BASE}/TI00000012/indexOld`, { session: { extra: { TrialID: 'TI00000012' } } });
    const p = t.page;
    await p.getByText('HISTORY TRIAL INSTRUCTION - TI00000012').waitFor();
    await notices('Success get data Trial Instruction');
    assert.deepEqual((await reads(t, ROWS))[0], [['factory_id', 'FA000000001'], ['trial_id', 'TI00000012']]);
    await p.getByText('PT00001 - DISSOLUTION').first().waitFor();
    await p.getByText('SCT00001- PERISTALTIC PUMP 1').first().waitFor();
    assert.equal(await p.getByRole('row').count(), 7, 'the header and six rows');

    await t.standin.answer('main', 'GET', ROWS, { json: { data: null, count: 0, error: { code: 1, message: 'Trial is archived' } } });
    await p.reload();
    await notices('Trial is archived');
    await p.getByText('No Trial Rows Found').waitFor();
  });
});
