// Dispenser filling in Chromium against the stand-ins: the button follows every addition of the
// ingredient (not the history page shown), a refused addition opens no dispenser and keeps the
// typed weight, an accepted one opens it and turns the button into "FINISH", which closes the
// addition and the dispenser together; a failed read shows its notice.
import assert from 'node:assert/strict';
import { describe, eventually, test, watchNotices, type E2E } from '../../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const CORE = '/manufacture/server/core/main';
const PAGE = '/factory/FA000000001/formula/filling';

async function choose(t: E2E, name: string): Promise<void> {
  await t.page.getByRole('combobox', { name: 'Ingredient' }).click();
  await t.page.getByRole('option', { name, exact: true }).click();
}
const notice = async (t: E2E, text: string) => (await watchNotices(t.page, { fromStart: true }))(text);
const action = (t: E2E, name: 'ADD' | 'FINISH') => t.page.getByRole('button', { name, exact: true });
const posts = (t: E2E, service: 'main' | 'core', path: string) => t.standin.waitForLog({ service, method: 'POST', path });

describe('dispenser filling', () => {
  test('an ingredient with an addition under way shows FINISH, also on a later history page; FINISH sends both calls', async (t) => {
    await t.open(PAGE, { session: {} });
    const p = t.page;
    await notice(t, 'Success get data factory ingredients');
    assert.equal(await action(t, 'ADD').isDisabled(), true, 'nothing chosen yet');
    await choose(t, 'MICROCRYSTALLINE CELLULOSE');
    await action(t, 'FINISH').waitFor();
    const ongoing = p.getByRole('table', { name: 'On Going Task' });
    await ongoing.getByText('ONGOING').waitFor();
    await eventually('the dispenser shown', async () => (await p.getByLabel('Machine Name').inputValue()) === 'DISPENSER A');

    await p.getByRole('button', { name: 'Go to next page' }).click();
    await eventually('the second history page read', async () =>
      (await t.standin.log({ service: 'main', method: 'GET', path: `${M}/gethistoryadditionalweights` })).some((e) => /page=2&limit=5$/.test(e.query)),
    );
    await action(t, 'FINISH').waitFor();
    await ongoing.getByText('ONGOING').waitFor();

    // Another ingredient replaces both tables and the button with its own.
    await choose(t, 'MAGNESIUM STEARATE');
    await p.getByText('1.5 KG', { exact: true }).first().waitFor();
    assert.equal(await action(t, 'ADD').count(), 1);
    assert.equal(await ongoing.getByText('ONGOING').count(), 0);
    await choose(t, 'MICROCRYSTALLINE CELLULOSE');
    await ongoing.getByText('ONGOING').waitFor();

    await t.standin.clearLog();
    await action(t, 'FINISH').click();
    await notice(t, 'Success finish additional weight');
    const [finish] = await posts(t, 'main', `${M}/finishadditionalweight`);
    assert.deepEqual(finish!.body, { factory_id: 'FA000000001', ingredient_sku: 'RM-MCC-02', user_id: 'USR00001' });
    const [close] = await posts(t, 'core', `${CORE}/closedispenser`);
    assert.deepEqual(close!.body, { factory_id: 'FA000000001', machine_id: 'DSP00001', ingredient_sku: 'RM-MCC-02', additional_weight: '', ingredients_unit: '', user_id: 'USR00001' });
    await action(t, 'ADD').waitFor();
    await eventually('the dispenser topped up', async () => (await p.getByLabel('Remaining Weight').inputValue()) === '40');
  });

  test('a refused addition opens no dispenser and keeps the weight; an accepted one opens it and FINISH closes it', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/addadditionalweight`, { status: 200, json: { data: 'Dispenser is being cleaned', count: 0, error: { code: 1, message: 'busy' } }, times: 1 });
    await t.open(PAGE, { session: {} });
    const p = t.page;
    await choose(t, 'MAGNESIUM STEARATE');
    await p.getByText('Success get dispenser details').or(p.getByText('Success get data history additional weight')).first().waitFor();
    await action(t, 'ADD').click();
    const dialog = p.getByRole('dialog', { name: 'ADD ADDITIONAL WEIGHT' });
    await dialog.getByLabel('Additional Weight (between 0 and 250)').fill('300');
    await dialog.getByText('Value must be between 0 and 250').waitFor();
    await dialog.getByLabel('Additional Weight (between 0 and 250)').fill('12.5');
    assert.equal(await dialog.getByText('Value must be between 0 and 250').count(), 0);
    await dialog.getByRole('button', { name: 'Submit' }).click();
    const confirm = p.getByRole('dialog', { name: 'Confirm Additional Weight' });
    await confirm.getByText('12.5 KG').waitFor();
    await t.standin.clearLog();
    await confirm.getByRole('button', { name: 'YES' }).click();
    await notice(t, 'Dispenser is being cleaned');
    await posts(t, 'main', `${M}/addadditionalweight`);
    assert.deepEqual(await t.standin.log({ service: 'core', path: `${CORE}/opendispenser` }), [], 'no dispenser opened for a refused addition');
    // Both dialogs stay; the form under the confirmation keeps the weight.
    await confirm.getByRole('button', { name: 'NO' }).click();
    assert.equal(await dialog.getByLabel('Additional Weight (between 0 and 250)').inputValue(), '12.5');

    await dialog.getByRole('button', { name: 'Submit' }).click();
    await confirm.getByRole('button', { name: 'YES' }).click();
    await notice(t, 'Success add additional weight');
    const [open] = await t.standin.waitForLog({ service: 'core', method: 'POST', path: `${CORE}/opendispenser` });
    assert.deepEqual(open!.body, { factory_id: 'FA000000001', machine_id: 'DSP00002', ingredient_sku: 'RM-MGS-03', additional_weight: '12.5', ingredients_unit: 'KG', user_id: 'USR00001' });
    await action(t, 'FINISH').waitFor();
    await p.getByRole('table', { name: 'On Going Task' }).getByText('12.5 KG').first().waitFor();

    await t.standin.clearLog();
    await action(t, 'FINISH').click();
    await notice(t, 'Success finish additional weight');
    const [close] = await posts(t, 'core', `${CORE}/closedispenser`);
    assert.deepEqual(close!.body, { factory_id: 'FA000000001', machine_id: 'DSP00002', ingredient_sku: 'RM-MGS-03', additional_weight: '12.5', ingredients_unit: 'KG', user_id: 'USR00001' });
    await action(t, 'ADD').waitFor();
  });

  test('a failed ingredient read shows its notice', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getfactoryingredients`, { status: 500, json: { message: 'Internal Server Error' } });
    await t.open(PAGE, { session: {} });
    await notice(t, 'Failed to get data factory ingredients');
    assert.equal(await action(t, 'ADD').isDisabled(), true);
  });
});
