// The auto-sampler settings page in Chromium against the stand-ins: the vial grid, the encoder
// positions with a save the service refuses for one position, the setting's save rule with the
// rows following its counts, and an answer without its results.
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { describe, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const PAGE = '/factory_classification/C00001/autosampler_setting';
const STEP = { ProcessTypeID: 'PT00024', ProcessTypeName: 'AUTOSAMPLING' };
const UPSERT = `${M}/upsertautosamplermappingpositions`;

async function open(t: E2E): Promise<Page> {
  await t.open(PAGE, { session: { extra: STEP } });
  await t.page.getByRole('cell', { name: '0.25 ML' }).waitFor();
  return t.page;
}

const positionNames = (p: Page) => p.getByRole('table', { name: 'Encoder positions' }).locator('tbody tr td:nth-child(2)').allInnerTexts();

describe('auto-sampler settings', () => {
  test('grid and encoder: a position the service refuses keeps editing with its message, then all are saved in capitals', async (t) => {
    const p = await open(t);
    const grid = p.getByRole('grid', { name: 'Vial positions' });
    assert.equal(await grid.getByRole('gridcell').count(), 40);
    assert.equal(await grid.getByRole('gridcell', { name: 'A6 Active' }).count(), 1);
    assert.equal(await grid.getByRole('gridcell', { name: 'A7 Empty' }).count(), 1);

    await p.getByRole('tab', { name: 'Absolute Encoder Positions' }).click();
    assert.deepEqual(await positionNames(p), ['HOME', 'WASTE', 'INJECTOR 1', 'INJECTOR 2', 'VIAL 1', 'VIAL 2', 'VIAL 3', 'VIAL 4', 'VIAL 5']);
    await t.standin.clearLog();
    await p.getByRole('button', { name: 'Edit Encoder' }).click();
    await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getautosamplermappingpositions` });
    const description = p.getByLabel('Description INJECTOR 1');
    await description.fill('left valve');
    assert.equal(await description.inputValue(), 'LEFT VALVE');
    await p.getByLabel('Needle Coordinate VIAL 2').fill('60000');
    await p.getByLabel('Needle Coordinate HOME').fill('');
    await p.getByText('Please fill all required fields before saving').waitFor();
    assert.equal(await p.getByRole('button', { name: 'Save Encoder' }).isDisabled(), true);
    await p.getByLabel('Needle Coordinate HOME').fill('5');
    await p.getByText('All fields are complete and ready to save').waitFor();
    await p.getByRole('button', { name: 'Save Encoder' }).click();
    await p.getByText('VIAL 2: coordinate beyond the travel of 50000').waitFor();
    assert.equal(await p.getByLabel('Needle Coordinate VIAL 2').inputValue(), '60000', 'still editing, as typed');

    await p.getByLabel('Needle Coordinate VIAL 2').fill('1200');
    await p.getByRole('button', { name: 'Save Encoder' }).click();
    await p.getByText('Absolute encoder settings saved successfully').waitFor();
    await p.getByRole('cell', { name: 'LEFT VALVE' }).waitFor();
    const sent = await t.standin.log({ service: 'main', method: 'POST', path: UPSERT });
    const body = sent[1]!.body as Record<string, unknown>[];
    assert.deepEqual(body.map((r) => [r.order_num, r.position_name]), [[1, 'HOME'], [2, 'WASTE'], [3, 'INJECTOR 1'], [4, 'INJECTOR 2'], [5, 'VIAL 1'], [6, 'VIAL 2'], [7, 'VIAL 3'], [8, 'VIAL 4'], [9, 'VIAL 5']]);
    assert.deepEqual(body[2], {
      order_num: 3, position_name: 'INJECTOR 1', factory_classification_id: 'C00001', process_type_id: 'PT00024', syringe_coordinate_position: 350, needle_coordinate_position: 900,
      position_description: 'LEFT VALVE', sample_loop_volume_ml: 0.02,
    });
    assert.equal('sample_loop_volume_ml' in body[0]!, false, 'loop volumes for injectors only');
  });

  test('settings: an active count above its total blocks the save; the rows follow the injectors and come back on "Cancel"', async (t) => {
    const p = await open(t);
    await p.getByRole('tab', { name: 'Absolute Encoder Positions' }).click();
    await p.getByRole('button', { name: 'Edit Settings' }).click();
    await p.getByLabel('Total Column Active').fill('9');
    assert.equal(await p.getByRole('button', { name: 'Save Settings' }).isDisabled(), true);
    await p.getByLabel('Total Column Active').fill('8');
    await p.getByLabel('Total Injector').fill('3');
    assert.deepEqual((await positionNames(p)).slice(2, 6), ['INJECTOR 1', 'INJECTOR 2', 'INJECTOR 3', 'VIAL 1']);
    assert.equal(await p.getByRole('button', { name: 'Edit Encoder' }).isDisabled(), true, 'no encoder edit meanwhile');
    await p.getByRole('button', { name: 'Cancel' }).click();
    assert.equal((await positionNames(p)).length, 9);

    await p.getByRole('button', { name: 'Edit Settings' }).click();
    await p.getByLabel('Total Row Vial').fill('6');
    await p.getByRole('button', { name: 'Save Settings' }).click();
    const confirm = p.getByRole('dialog').filter({ hasText: 'Confirm Settings Update' });
    await confirm.getByText('Please ensure all settings are correct before proceeding.').waitFor();
    await t.standin.clearLog();
    await confirm.getByRole('button', { name: 'Confirm' }).click();
    await p.getByText('Auto sampler settings updated successfully').waitFor();
    const [req] = await t.standin.log({ service: 'main', method: 'POST', path: `${M}/editautosamplersetting` });
    assert.deepEqual(req!.body, {
      factory_classification_id: 'C00001', process_type_id: 'PT00024', total_column_vial: 8, total_row_vial: 6, total_column_active: 6, total_row_active: 5,
      total_injector: 2, syringe_capacity: 0.25, user_id: 'USR00001',
    });
    await p.getByRole('cell', { name: 'VIAL 6' }).waitFor();
  });

  test('an encoder answer without its results is reported, and the edits stay', async (t) => {
    await t.standin.answer('main', 'POST', UPSERT, { json: { data: null, count: 0, error: { code: 0, message: '' } } });
    const p = await open(t);
    await p.getByRole('tab', { name: 'Absolute Encoder Positions' }).click();
    await p.getByRole('button', { name: 'Edit Encoder' }).click();
    await p.getByLabel('Description WASTE').fill('drain');
    await p.getByRole('button', { name: 'Save Encoder' }).click();
    await p.getByText('Unexpected response from server').waitFor();
    assert.equal(await p.getByLabel('Description WASTE').inputValue(), 'DRAIN');
  });
});
