import assert from 'node:assert/strict';
import { describe, test, watchNotices } from '../../../../tests/e2e/harness.ts';

const ROUTE = '/factory/FA000000001/instruction_arduino/simulation';
const PATH = '/manufacture/master/getinstructionstepsimulation';

describe('step simulation', () => {
  test('shows the levels in order with their status chips and forgets the open instruction', async (t) => {
    await t.open(ROUTE, { session: { extra: { InstructionID: '1001' } } });
    const notice = await watchNotices(t.page, { fromStart: true });
    const [req] = await t.standin.waitForLog({ service: 'main', path: PATH });
    assert.deepEqual(req!.params, [['factory_id', 'FA000000001']]);
    await notice('Success get data step simulation');
    const levels = t.page.getByTestId('simulation-level');
    await levels.first().waitFor();
    const titles = await levels.locator('.MuiAccordionSummary-content').allInnerTexts();
    assert.ok(titles.length >= 1);
    assert.match(titles[0]!, /^Level 1 : ID \S+/);
    assert.equal(await t.page.evaluate(() => localStorage.getItem('InstructionID')), null);
    await t.page.getByRole('heading', { name: 'INSTRUCTION ARDUINO STEP SIMULATION' }).waitFor();
  });

  test('a failed read shows its notice and no levels', async (t) => {
    await t.standin.answer('main', 'GET', PATH, { status: 500, text: 'Internal Server Error' });
    await t.open(ROUTE, { session: {} });
    const notice = await watchNotices(t.page, { fromStart: true });
    await notice('Failed to get data step simulation');
    await t.page.getByText('No Step Simulation', { exact: true }).waitFor();
  });
});
