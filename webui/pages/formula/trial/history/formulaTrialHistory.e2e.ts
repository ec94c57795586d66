// The formula trial histories against the stand-in: the list forgets the stored trial, "View"
// opens the trial's rows and "LOG" its three logs; a refused row read shows the service message.
import assert from 'node:assert/strict';
import { describe, eventually, test, watchNotices, type E2E } from '../../../../../tests/e2e/harness.ts';

const FORMULA = 'FML00000001';
const BASE = `/factory/FA000000003/formula/${FORMULA}/trial/history`;
const HISTORY = '/manufacture/master/gettrialformulahistory';
const ROWS = '/manufacture/master/gettrialformulabyid';
const SENSOR = '/logs/getlogsensorbytrialid';
const SETTING = '/logs/getlogsettingarduinobytrialid';
const EXCHANGE = '/logs/getlogfactoryinstructionsbytrialid';
const FACTORY = { factory_id: 'FA000000003', factory_name: 'BEKASI TABLET PLANT', classification_id: 'C00002', classification_name: 'TABLET PRODUCTION' };
const SESSION = { factory: FACTORY, factories: [FACTORY], extra: { FormulaID: FORMULA, TrialID: 'TF-STALE' } };

const reads = async (t: E2E, path: string) => (await t.standin.log({ service: 'main', method: 'GET', path })).map((e) => e.params);
const storage = (t: E2E, key: string) => t.page.evaluate((k) => localStorage.getItem(k), key);

describe('formula trial history', () => {
  test('the list forgets the stored trial; View shows the rows, LOG the three logs', async (t) => {
    const notices = await watchNotices(t.page, { fromStart: true });
    await t.open(BASE, { session: SESSION });
    const p = t.page;
    await p.getByText(`TRIAL FORMULA HISTORY - ${FORMULA}`).waitFor();
    await p.getByText('FA000000003 - BEKASI TABLET PLANT').waitFor();
    await p.getByText('C00002 - TABLET PRODUCTION').waitFor();
    await p.getByText('TF000000013').waitFor();
    await notices('Success get data History Trial Formula');
    assert.equal(await storage(t, 'TrialID'), null);
    assert.deepEqual((await reads(t, HISTORY))[0], [['factory_id', 'FA000000003'], ['formula_id', FORMULA], ['page', '1'], ['limit', '10']]);

    const rowNotices = await watchNotices(p);
    await p.getByRole('row').filter({ hasText: 'TF000000012' }).getByRole('button', { name: 'View' }).click();
    await eventually('rows route', () => new URL(p.url()).pathname === `${BASE}/TF000000012`);
    assert.equal(await storage(t, 'TrialID'), 'TF000000012');
    await p.getByText('HISTORY TRIAL FORMULA - TF000000012').waitFor();
    const [rowsRead] = await t.standin.waitForLog({ service: 'main', path: ROWS });
    await p.getByRole('columnheader', { name: 'Compartment' }).waitFor();
    assert.deepEqual(rowsRead!.params, [['factory_id', 'FA000000003'], ['formula_id', FORMULA], ['trial_id', 'TF000000012']]);
    await rowNotices('Success get data History Trial Formula');
    const idle = p.getByRole('row').filter({ hasText: 'FA000000003,TF000000012,8' });
    await idle.getByText('COMPARTMENT SENSOR').waitFor();
    assert.equal(await idle.getByText('None').count(), 2, 'both NaT times read "None"');
    await p.getByRole('row').filter({ hasText: 'FA000000003,TF000000012,2' }).getByText('2.1').waitFor();

    await p.goBack();
    await p.getByRole('row').filter({ hasText: 'TF000000011' }).getByRole('button', { name: 'LOG' }).click();
    await eventually('log route', () => new URL(p.url()).pathname === `${BASE}/TF000000011/log`);
    await p.getByText('TRIAL FORMULA HISTORY LOG DETAIL - TF000000011').waitFor();
    for (const path of [SETTING, EXCHANGE, SENSOR]) {
      const [entry] = await t.standin.waitForLog({ service: 'main', path });
      assert.deepEqual(entry!.params, [['trial_id', 'TF000000011'], ['page', '1'], ['limit', '25']], path);
    }
    const sensor = p.getByRole('region', { name: 'Log Sensor' });
    await sensor.getByText('SCT00006 - TEMPERATURE SENSOR 2').waitFor();
    await sensor.getByRole('columnheader', { name: 'Mean Average' }).waitFor();
    await notices('Success get data Log Sensor');
  });

  test('a refused row read shows the service message and an empty table; a down history its failure', async (t) => {
    await t.standin.answer('main', 'GET', ROWS, { json: { data: null, count: 3, error: { code: 1, message: 'Trial formula is locked' } } });
    await t.standin.answer('main', 'GET', HISTORY, { fault: 'close' });
    const notices = await watchNotices(t.page, { fromStart: true });
    await t.open(`${BASE}/TF000000012`, { session: { ...SESSION, extra: { FormulaID: FORMULA, TrialID: 'TF000000012' } } });
    await notices('Trial formula is locked');
    await t.page.getByText('No Trial Rows Found').waitFor();

    await t.page.goto(new URL(BASE, t.baseUrl).toString());
    await notices('Failed to get data History Trial Formula');
    await t.page.getByText('No Trial History Found').waitFor();
  });
});
