// The HPLC settings page in Chromium against the stand-ins: the column layout in its groups, the
// encoder's first save (add) and the next (update), a failed save, and a classification without one.
import assert from 'node:assert/strict';
import { describe, eventually, test, watchNotices, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const PAGE = '/factory_classification/C00001/hplc_setting';
const STEP = { ProcessTypeID: 'PT00025', ProcessTypeName: 'HPLC' };

async function open(t: E2E) {
  await t.open(PAGE, { session: { extra: STEP } });
  await t.page.getByText('Column Position Mapping').waitFor();
  // While the page's spinner is up the rest of the page is hidden from role queries and a click
  // lands on its backdrop: the page is used once its first reads have gone out and come back.
  for (const read of ['gethplcsettingbyid', 'getcolumnhplcmappingpositions', 'getallloccolumnhplcposition']) await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/${read}` });
  await t.page.getByRole('status').waitFor({ state: 'hidden' });
  return t.page;
}

describe('HPLC settings', () => {
  test('layout in groups, then the first encoder save adds and the next updates', async (t) => {
    const p = await open(t);
    const mapping = p.getByRole('table', { name: 'Column position mapping' });
    assert.deepEqual(await mapping.locator('[data-column]').allInnerTexts(), 'ABCDEFGHIJ'.split(''));
    await mapping.locator('[data-group="3"]').getByText('COLUMN TYPE 3').waitFor();
    const spans = () => mapping.locator('[data-group]').evaluateAll((cells) => cells.map((c) => (c as HTMLTableCellElement).colSpan).join(','));
    await eventually('groups of 4, 3 and 3 columns', async () => (await spans()) === '4,3,3');
    // Named by the first of its positions that has a column; the third group's positions have none.
    await mapping.locator('[data-group="1"]').getByText('C18 ODS 250 X 4.6').waitFor();
    assert.notEqual(await mapping.locator('[data-group="2"]').innerText(), 'COLUMN TYPE 2', 'its fifth position has a column');

    const encoder = p.getByRole('table', { name: 'Encoder positions' });
    await encoder.getByRole('cell', { name: 'J', exact: true }).waitFor();
    await p.getByRole('button', { name: 'Edit Encoder' }).click();
    await p.getByText('All encoder positions will default to 0 if left empty.').waitFor();
    await p.getByLabel('Analyze Position A').fill('120');
    await p.getByLabel('Cleaning Position B').fill('');
    await t.standin.clearLog();
    await p.getByRole('button', { name: 'Save Encoder' }).click();
    await p.getByText('Encoder coordinates saved successfully').waitFor();
    const [add] = await t.standin.log({ service: 'main', method: 'POST', path: `${M}/addcolumnhplcmappingposition` });
    const rows = add!.body as Record<string, unknown>[];
    assert.equal(rows.length, 10);
    assert.deepEqual(rows.slice(0, 2), [
      { analyze_coordinate_position: 120, cleaning_coordinate_position: 0, column_num: 'A', factory_classification_id: 'C00001', order_num: 1 },
      { analyze_coordinate_position: 0, cleaning_coordinate_position: 0, column_num: 'B', factory_classification_id: 'C00001', order_num: 2 },
    ]);

    await p.getByRole('button', { name: 'Edit Encoder' }).click();
    await p.getByLabel('Cleaning Position J').fill('75');
    await p.getByRole('button', { name: 'Save Encoder' }).click();
    await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/updatecolumnhplcmappingposition` });
    assert.equal((await t.standin.log({ service: 'main', method: 'POST', path: `${M}/addcolumnhplcmappingposition` })).length, 1, 'added once');
  });

  test('a failed encoder save keeps editing with the values typed', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/addcolumnhplcmappingposition`, { status: 500, json: { message: 'boom' } });
    const p = await open(t);
    await p.getByRole('button', { name: 'Edit Encoder' }).click();
    await p.getByLabel('Analyze Position C').fill('33');
    await p.getByRole('button', { name: 'Save Encoder' }).click();
    await p.getByText('Failed to save absolute encoder coordinates').waitFor();
    assert.equal(await p.getByLabel('Analyze Position C').inputValue(), '33');
  });

  test('a classification without a setting: the information notice and "Add Settings"', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/gethplcsettingbyid`, { json: { data: null, count: 0, error: { code: 0, message: '' } } });
    await t.open(PAGE, { session: { extra: STEP } });
    const p = t.page;
    // The page's other reads may answer later and replace the notice at once.
    await (await watchNotices(p, { fromStart: true }))('No HPLC settings found');
    await p.getByText('No HPLC settings data available').waitFor();
    assert.equal(await p.getByRole('button', { name: 'Add Settings' }).isDisabled(), false);
    assert.equal(await p.getByRole('button', { name: 'Edit Settings' }).isDisabled(), true);
    assert.equal(await p.getByText('Column Position Mapping').count(), 0);
  });
});
