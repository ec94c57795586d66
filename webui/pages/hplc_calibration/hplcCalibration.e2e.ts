// The HPLC calibration page in Chromium against the stand-ins: an edit and save of the encoder
// coordinates, a refused and a failed save, a reset, a settings read that fails, and the guard.
import assert from 'node:assert/strict';
import { Perm } from '../../core/access/permissions.ts';
import { describe, eventually, test, watchNotices, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const PAGE = '/factory/FA000000001/hplc_calibration';
const STEP = { ProcessTypeID: 'PT00025', ProcessTypeName: 'HPLC' };

async function open(t: E2E, access?: string[]) {
  await t.open(PAGE, { session: { extra: STEP, ...(access ? { access } : {}) } });
  await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getcalibrationhplcmappingpositions` });
  await t.page.getByRole('status').waitFor({ state: 'hidden' });
  return t.page;
}

describe('HPLC calibration', () => {
  test('edit and save: one list in table order, typed values as typed, then view mode', async (t) => {
    const p = await open(t);
    await p.getByRole('heading', { name: 'HPLC CALIBRATION' }).waitFor();
    const table = p.getByRole('table', { name: 'Encoder positions' });
    // Ten columns: A to H stored, I stored without coordinates (0), J not stored; L is beyond the setting.
    await eventually('ten rows', async () => (await table.locator('tbody tr').count()) === 10);
    assert.deepEqual(await table.locator('tbody tr').nth(8).locator('td').allInnerTexts(), ['9', 'I', '0', '0']);
    assert.equal(await table.getByText('L', { exact: true }).count(), 0);

    await p.getByRole('button', { name: 'EDIT ENCODER' }).click();
    await p.getByText('Please fill all coordinate positions before saving. All fields are required.').waitFor();
    assert.equal(await p.getByLabel('Analyze Position I').inputValue(), '');
    assert.equal(await p.getByLabel('Analyze Position I').getAttribute('aria-invalid'), 'true');
    await p.getByLabel('Analyze Position I').fill('11');
    await p.getByLabel('Cleaning Position I').fill('12');
    await p.getByLabel('Analyze Position J').fill('13');
    await p.getByLabel('Cleaning Position J').fill('14');
    await p.getByRole('button', { name: 'SAVE ENCODER' }).click();
    await p.getByText('All encoder coordinates saved successfully').waitFor();
    const [save] = await t.standin.log({ service: 'main', method: 'POST', path: `${M}/savecalibrationhplcmappingposition` });
    const body = save!.body as Record<string, unknown>[];
    assert.deepEqual(body.map((r) => r.column_num), 'ABCDEFGHIJ'.split(''));
    assert.deepEqual(body[0], { analyze_coordinate_position: 1250, cleaning_coordinate_position: 750, column_num: 'A', factory_classification_id: 'C00001', factory_id: 'FA000000001', company_id: 'CMP00001', order_num: 1 });
    assert.equal(body[8]!.analyze_coordinate_position, '11');
    await p.getByRole('button', { name: 'EDIT ENCODER' }).waitFor();
    assert.deepEqual(await table.locator('tbody tr').nth(9).locator('td').allInnerTexts(), ['10', 'J', '13', '14']);
  });

  test('a save with an empty coordinate is refused; a failed save keeps the typed values', async (t) => {
    const p = await open(t);
    await p.getByRole('button', { name: 'EDIT ENCODER' }).click();
    await p.getByLabel('Analyze Position B').fill('77');
    await p.getByRole('button', { name: 'SAVE ENCODER' }).click();
    await p.getByText('Please fill all encoder coordinates').waitFor();
    assert.equal((await t.standin.log({ service: 'main', method: 'POST', path: `${M}/savecalibrationhplcmappingposition` })).length, 0);

    await t.standin.answer('main', 'POST', `${M}/savecalibrationhplcmappingposition`, { json: { data: null, count: 0, error: { code: 1, message: 'Encoder is busy' } } });
    for (const letter of ['I', 'J']) {
      await p.getByLabel(`Analyze Position ${letter}`).fill('5');
      await p.getByLabel(`Cleaning Position ${letter}`).fill('6');
    }
    await p.getByRole('button', { name: 'SAVE ENCODER' }).click();
    await p.getByText('Encoder is busy').waitFor();
    assert.equal(await p.getByLabel('Analyze Position B').inputValue(), '77');
    await t.standin.answer('main', 'POST', `${M}/savecalibrationhplcmappingposition`, { status: 500 });
    await p.getByRole('button', { name: 'SAVE ENCODER' }).click();
    await p.getByText('Failed to save absolute encoder coordinates').waitFor();
    assert.equal(await p.getByLabel('Analyze Position B').inputValue(), '77');
  });

  test('a reset through "Confirm Reset" reloads the setting and its positions; a failed one keeps the dialog', async (t) => {
    const p = await open(t);
    await t.standin.answer('main', 'POST', `${M}/resetfactorycalibrationhplcmappingposition`, { status: 500 });
    await p.getByRole('button', { name: 'RESET ENCODER' }).click();
    await p.getByText('setting now? This cannot be undone.').waitFor();
    await p.getByRole('button', { name: 'Reset Now' }).click();
    await p.getByText('Failed to reset Factory Classification settings').waitFor();
    await p.getByRole('button', { name: 'Reset Now' }).waitFor();

    await t.standin.answer('main', 'POST', `${M}/resetfactorycalibrationhplcmappingposition`, null);
    await t.standin.clearLog();
    const seen = await watchNotices(p);
    await p.getByRole('button', { name: 'Reset Now' }).click();
    await seen('Factory Classification settings reset successfully');
    await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getcalibrationhplcmappingpositions` });
    const [reset] = await t.standin.log({ service: 'main', method: 'POST', path: `${M}/resetfactorycalibrationhplcmappingposition` });
    assert.deepEqual(reset!.body, { factory_id: 'FA000000001', company_id: 'CMP00001', factory_classification_id: 'C00001', user_id: 'USR00001' });
    await eventually('every coordinate cleared', async () => (await p.getByRole('table', { name: 'Encoder positions' }).locator('tbody tr').first().locator('td').allInnerTexts()).join() === '1,A,0,0');
    assert.equal(await p.getByText('Reset Now').count(), 0);
  });

  test('a settings read answering 500 shows its notice and an empty table', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/gethplcsettingbyid`, { status: 500 });
    await t.open(PAGE, { session: { extra: STEP } });
    const seen = await watchNotices(t.page, { fromStart: true });
    await seen('Failed to get data HPLC port');
    await t.page.getByText('No columns configured').waitFor();
    await t.page.getByText('Total columns available: 0').waitFor();
  });

  test('without SETTING_FACTORY_PROCESSTYPE the table has no edit or reset button', async (t) => {
    const p = await open(t, [Perm.VIEW_FACTORY_PROCESSTYPE]);
    await p.getByRole('table', { name: 'Encoder positions' }).getByText('J', { exact: true }).waitFor();
    assert.equal(await p.getByRole('button', { name: 'EDIT ENCODER' }).count(), 0);
    assert.equal(await p.getByRole('button', { name: 'RESET ENCODER' }).count(), 0);
  });

  test('without VIEW_FACTORY_PROCESSTYPE the page goes to /403', async (t) => {
    await t.open(PAGE, { session: { extra: STEP, access: [Perm.SETTING_FACTORY_PROCESSTYPE] } });
    await eventually('forbidden', async () => new URL(t.page.url()).pathname === '/403');
  });
});
