// The auto-sampler calibration page in Chromium against the stand-ins: the positions in order,
// a save answered by `results`, a save with a refused element (bare list), and a failed read.
import assert from 'node:assert/strict';
import { describe, eventually, test, watchNotices, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const PAGE = '/factory/FA000000001/autosampler_calibration';
const STEP = { ProcessTypeID: 'PT00024', ProcessTypeName: 'AUTOSAMPLING' };
const SAVE = `${M}/savecalibrationautosamplermappingposition`;

async function open(t: E2E) {
  await t.open(PAGE, { session: { extra: STEP } });
  await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getcalibrationautosamplermappingpositions` });
  await t.page.getByRole('status').waitFor({ state: 'hidden' });
  return t.page;
}

async function startEdit(t: E2E) {
  await t.standin.clearLog();
  await t.page.getByRole('button', { name: 'Edit Encoder' }).click();
  // Editing starts on the positions as the service holds them now.
  await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getcalibrationautosamplermappingpositions` });
  await t.page.getByLabel('Syringe Coordinate HOME').waitFor();
}

describe('auto-sampler calibration', () => {
  test('the positions in order, then a save with descriptions upper-cased and coordinates as numbers', async (t) => {
    const p = await open(t);
    const table = p.getByRole('table', { name: 'Encoder positions' });
    // Two injectors and five vial rows.
    await eventually('nine rows', async () => (await table.locator('tbody tr').count()) === 9);
    assert.deepEqual(await table.locator('tbody tr td:nth-child(2)').allInnerTexts(), ['HOME', 'WASTE', 'INJECTOR 1', 'INJECTOR 2', 'VIAL 1', 'VIAL 2', 'VIAL 3', 'VIAL 4', 'VIAL 5']);
    assert.deepEqual(await table.locator('tbody tr').nth(4).locator('td').allInnerTexts(), ['5', 'VIAL 1', '1175', '1210', 'No position description']);

    await startEdit(t);
    await p.getByLabel('Syringe Coordinate VIAL 5').fill('');
    await p.getByText('Required').first().waitFor();
    await p.getByText('Please fill all required fields before saving').waitFor();
    assert.equal(await p.getByRole('button', { name: 'Save Encoder' }).isDisabled(), true);
    await p.getByLabel('Syringe Coordinate VIAL 5').fill('1880');
    await p.getByLabel('Description VIAL 5').fill('last row');
    await p.getByText('All fields are complete and ready to save').waitFor();
    await p.getByRole('button', { name: 'Save Encoder' }).click();
    await p.getByText('Absolute encoder settings saved successfully').waitFor();
    const [save] = await t.standin.log({ service: 'main', method: 'POST', path: SAVE });
    const body = save!.body as Record<string, unknown>[];
    assert.deepEqual(body.map((r) => r.position_name).slice(0, 3), ['HOME', 'WASTE', 'INJECTOR 1']);
    assert.deepEqual(body[8], {
      company_id: 'CMP00001', factory_id: 'FA000000001', factory_classification_id: 'C00001', user_id: 'USR00001',
      position_name: 'VIAL 5', position_description: 'LAST ROW', syringe_coordinate_position: 1880, needle_coordinate_position: 0,
    });
    await p.getByRole('button', { name: 'Edit Encoder' }).waitFor();
    await table.getByText('LAST ROW').waitFor();
  });

  test('a save with a refused element stays in edit mode with the values typed', async (t) => {
    await t.standin.answer('main', 'POST', SAVE, {
      json: [
        { position_name: 'HOME', error: { status: false, message: '' } },
        { position_name: 'WASTE', error: { status: true, message: 'WASTE coordinate beyond travel' } },
      ],
    });
    const p = await open(t);
    await startEdit(t);
    await p.getByLabel('Needle Coordinate WASTE').fill('99999');
    await p.getByRole('button', { name: 'Save Encoder' }).click();
    await p.getByText('WASTE coordinate beyond travel').waitFor();
    assert.equal(await p.getByLabel('Needle Coordinate WASTE').inputValue(), '99999');
    await t.standin.answer('main', 'POST', SAVE, { json: { data: 'saved', error: { code: 0, message: '' } } });
    await p.getByRole('button', { name: 'Save Encoder' }).click();
    await p.getByText('Unexpected response from server').waitFor();
    assert.equal(await p.getByLabel('Needle Coordinate WASTE').inputValue(), '99999');
  });

  test('a settings read answering 500 shows its notice and HOME and WASTE at 0', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getautosamplersetting`, { status: 500 });
    await t.open(PAGE, { session: { extra: STEP } });
    await (await watchNotices(t.page, { fromStart: true }))('Failed to load auto sampler settings');
    const table = t.page.getByRole('table', { name: 'Encoder positions' });
    await eventually('two rows', async () => (await table.locator('tbody tr').count()) === 2);
    assert.deepEqual(await table.locator('tbody tr').first().locator('td').allInnerTexts(), ['1', 'HOME', '0', '0', 'No position description']);
  });
});
