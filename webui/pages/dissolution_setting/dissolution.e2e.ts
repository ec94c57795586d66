// The dissolution settings, add and edit pages in Chromium against the stand-ins: a container save
// that the service refuses for one row, the add page's rules, the edit page's summary, a failed read.
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { describe, eventually, test, watchNotices, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const BASE = '/factory_classification/C00001/dissolution_setting';
const STEP = { ProcessTypeID: 'PT00021', ProcessTypeName: 'DISSOLUTION' };
const MASTER = 'MS00101';

const path = (t: E2E) => new URL(t.page.url()).pathname;
const posts = (t: E2E, p: string) => t.standin.log({ service: 'main', method: 'POST', path: p });
const dialog = (p: Page, title: string) => p.getByRole('dialog').filter({ hasText: title });

async function openSettings(t: E2E): Promise<Page> {
  await t.open(BASE, { session: { extra: STEP } });
  await t.page.getByRole('cell', { name: MASTER }).waitFor();
  // The tabs read once the setting is known, behind the page's spinner: a click made while that
  // spinner opens lands on its backdrop, so the page is used only once it has come and gone.
  for (const read of ['getrevolverdissolutionsetting', 'dissolutioncontainerposition']) await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/${read}` });
  await t.page.getByRole('status').waitFor({ state: 'hidden' });
  return t.page;
}

describe('dissolution settings', () => {
  test('containers: a save refused for one row keeps editing with that position named, then every row is saved', async (t) => {
    const p = await openSettings(t);
    assert.equal(await p.evaluate(() => localStorage.getItem('MasterID')), MASTER, 'the setting id is handed over');
    assert.equal(await p.getByRole('button', { name: 'Add Settings' }).isDisabled(), true, 'one setting per classification');
    assert.equal(await p.getByRole('button', { name: 'Edit Settings' }).isDisabled(), false);
    await p.getByRole('cell', { name: '45', exact: true }).waitFor();

    await p.getByRole('tab', { name: 'Dissolution Container Position' }).click();
    const table = p.getByRole('table', { name: 'Container positions' });
    await table.getByRole('cell', { name: /^SV00002 - / }).waitFor();
    await p.getByRole('button', { name: 'Edit Containers' }).click();
    const max2 = p.getByLabel('Max Capacity (ml) of position 2');
    await max2.fill('100');
    await t.standin.clearLog();
    await p.getByRole('button', { name: 'Save Containers' }).click();

    await p.getByText('Failed to save container positions: position 2 (Max capacity is below min capacity)').waitFor();
    assert.equal(await p.getByRole('button', { name: 'Save Containers' }).isVisible(), true, 'still editing');
    assert.equal(await max2.inputValue(), '100', 'the rows stay as typed');
    assert.equal(await table.locator('tr[data-tone="error"]').count(), 1, 'the refused row is marked');
    const [first] = await posts(t, `${M}/upsertdissolutioncontainerposition`);
    const sent = first!.body as { factory_classification_id: string; master_id: string; container_positions: Record<string, unknown>[] };
    assert.equal(sent.master_id, MASTER);
    assert.equal(sent.container_positions.length, 4);
    assert.deepEqual(sent.container_positions[1], {
      position_id: 2, solvent_id: 'SV00002', solvent_name: 'ACETONITRILE', changeable_yn: 'N', container_shape: 'Rectangle',
      container_length: 200, container_width: 150, container_height: 300, min_capacity: 500, max_capacity: 100,
    });

    await max2.fill('6000');
    await p.getByRole('button', { name: 'Save Containers' }).click();
    await p.getByText('Container positions saved successfully').waitFor();
    await p.getByRole('button', { name: 'Edit Containers' }).waitFor();
    await table.getByRole('cell', { name: '6000' }).waitFor();
    assert.equal((await posts(t, `${M}/upsertdissolutioncontainerposition`)).length, 2);
  });

  test('a blank container is refused before any call; "Choose Solvent" and a shape fill it', async (t) => {
    // Three stored rows of four containers: the editor adds the fourth blank.
    const stored = [1, 2, 3].map((i) => ({ position_id: i, solvent_id: `SV0000${i}`, solvent_name: `SOLVENT ${i}`, changeable_yn: i === 1, container_shape: 'Cube', container_length: 1, container_width: 1, container_height: 1, min_capacity: 1, max_capacity: 2 }));
    await t.standin.answer('main', 'GET', `${M}/dissolutioncontainerposition`, { json: { data: stored, count: 3, error: { code: 0, message: '' } } });
    const p = await openSettings(t);
    await p.getByRole('tab', { name: 'Dissolution Container Position' }).click();
    const table = p.getByRole('table', { name: 'Container positions' });
    await table.getByRole('cell', { name: 'SV00001 - SOLVENT 1' }).waitFor();
    assert.deepEqual(await table.locator('tbody tr td:nth-child(3)').allInnerTexts(), ['Yes', 'No', 'No'], 'true reads as Yes');
    await p.getByRole('button', { name: 'Edit Containers' }).click();
    await p.getByText('No solvent selected').waitFor();
    await t.standin.clearLog();
    await p.getByRole('button', { name: 'Save Containers' }).click();
    await p.getByText('Please fill all required fields (Solvent and Container Shape)').last().waitFor();
    assert.equal((await posts(t, `${M}/upsertdissolutioncontainerposition`)).length, 0, 'nothing sent');

    await p.getByRole('button', { name: 'Choose solvent of position 4' }).click();
    const chooser = dialog(p, 'Choose Solvent');
    const [read] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getmsolventbyid` });
    assert.deepEqual(read!.params, [['solvent_id', ''], ['page', '1'], ['limit', '5']]);
    await chooser.getByRole('cell', { name: 'PURIFIED WATER' }).waitFor();
    await chooser.getByPlaceholder('Search by Solvent ID or Name...').fill('water');
    assert.equal(await chooser.getByRole('cell', { name: 'METHANOL' }).count(), 0, 'narrowed as typed');
    await chooser.getByRole('row', { name: /PURIFIED WATER/ }).getByRole('button', { name: 'Choose' }).click();
    await p.getByText('Solvent PURIFIED WATER selected').waitFor();
    await p.getByText('SV00005 - PURIFIED WATER').waitFor();
    await p.getByRole('combobox', { name: 'Container Shape of position 4' }).click();
    await p.getByRole('option', { name: 'Cylinder' }).click();
    await p.getByRole('button', { name: 'Save Containers' }).click();
    await p.getByText('Container positions saved successfully').waitFor();
    const [req] = await posts(t, `${M}/upsertdissolutioncontainerposition`);
    const rows = (req!.body as { container_positions: Record<string, unknown>[] }).container_positions;
    assert.deepEqual(rows[0]!.changeable_yn, 'Y');
    assert.deepEqual(rows[3], {
      position_id: 4, solvent_id: 'SV00005', solvent_name: 'PURIFIED WATER', changeable_yn: 'N', container_shape: 'Cylinder',
      container_length: 0, container_width: 0, container_height: 0, min_capacity: 0, max_capacity: 0,
    });
  });

  test('change filter asks first; the auto filter is inserted while none is stored, then edited', async (t) => {
    // A classification whose filter is not stored yet.
    await t.standin.answer('main', 'GET', `${M}/getmdissolutionfiltersetting`, { times: 1, json: { data: [], count: 0, error: { code: 0, message: '' } } });
    await t.standin.answer('main', 'POST', `${M}/insertmdissolutionfiltersetting`, { times: 1, json: { data: 'Success insert auto filter setting', count: 0, error: { code: 0, message: '' } } });
    const p = await openSettings(t);
    await p.getByRole('button', { name: 'Change Filter' }).click();
    const filter = dialog(p, 'Change Filter Mechanism');
    await filter.getByLabel('Sample ID (Sample Number)').check();
    await filter.getByRole('button', { name: 'Save Filter' }).click();
    const confirm = dialog(p, 'Confirm Save');
    await confirm.getByText('Are you sure you want to save the filter setting "Sample ID"?').waitFor();
    await confirm.getByRole('button', { name: 'Confirm' }).click();
    await p.getByText('Filter "Sample ID" saved successfully').waitFor();
    await p.getByRole('cell', { name: 'Sample ID' }).waitFor();
    const [change] = await posts(t, `${M}/editchangefilterbydissolutionsetting`);
    assert.deepEqual(change!.body, { factory_classification_id: 'C00001', change_filter_by: 'Sample ID', master_id: MASTER });

    // None stored: every field "Not set"; an empty one stops the save.
    assert.equal(await p.locator('[role="tabpanel"]:not([hidden])').getByText('Not set').count(), 7);
    await p.getByRole('button', { name: 'Edit Filter' }).click();
    await p.getByLabel('Total Capacity').fill('10');
    await p.getByRole('button', { name: 'Save Filter' }).click();
    await p.getByText('Please fill all fields', { exact: true }).waitFor();
    for (const [label, value] of [['Top Sensor Position', '120'], ['Bottom Sensor Position', '0'], ['Start Coordinate Female', '1'], ['End Coordinate Female', '2'], ['Start Coordinate Male', '3'], ['End Coordinate Male', '4']]) {
      await p.getByLabel(label!).fill(value!);
    }
    await p.getByRole('button', { name: 'Save Filter' }).click();
    await p.getByText('Auto filter settings saved successfully').waitFor();
    const [insert] = await posts(t, `${M}/insertmdissolutionfiltersetting`);
    assert.deepEqual(insert!.body, {
      factory_classification_id: 'C00001', user_id: 'USR00001', total_capacity: 10, top_sensor_position: 120, bottom_sensor_position: 0,
      start_female_filter_position: 1, end_female_filter_position: 2, start_male_filter_position: 3, end_male_filter_position: 4,
    });
    await p.getByRole('button', { name: 'Edit Filter' }).click();
    await p.getByLabel('Total Capacity').fill('11');
    await p.getByRole('button', { name: 'Save Filter' }).click();
    await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/editmdissolutionfiltersetting` });
  });

  test('add page: messages on leaving a field and as it changes, a refused create keeps the values, then a create', async (t) => {
    await t.open(`${BASE}/add`, { session: { extra: STEP } });
    const p = t.page;
    const create = p.getByRole('button', { name: 'Create Dissolution Setting' });
    const hose = p.getByLabel('Hose Length *');
    await hose.click();
    await hose.blur();
    await p.getByText('hose length m is required').waitFor();
    const vessel = p.getByLabel('Total Vessel *');
    await vessel.fill('0');
    await vessel.blur();
    await p.getByText('Must be greater than 0').waitFor();
    await vessel.fill('150');
    await p.getByText('Value too large').waitFor();
    await vessel.fill('6x');
    assert.equal(await vessel.inputValue(), '6', 'digits only');

    await p.getByLabel('Vessel Capacity *').fill('900');
    await hose.fill('850');
    await p.getByLabel('Hose Diameter *').fill('3');
    await p.getByLabel('Total Revolver *').fill('2');
    await p.getByLabel('Total Holes per Revolver *').fill('12');
    await p.getByLabel('Total Solvent Container *').fill('4');
    assert.equal(await create.isDisabled(), true, 'no mixer type yet');
    await p.getByRole('combobox', { name: 'Mixer Type *' }).click();
    await p.getByRole('option', { name: 'Basket' }).click();
    await create.click();
    const confirm = dialog(p, 'Confirm Dissolution Setting');
    await confirm.getByText('850 mm').waitFor();
    await t.standin.clearLog();
    await confirm.getByRole('button', { name: 'Confirm' }).click();
    // The classification has its setting already: the service refuses.
    await p.getByText('Dissolution setting already exists').waitFor();
    assert.equal(path(t), `${BASE}/add`);
    assert.equal(await hose.inputValue(), '850', 'nothing typed is lost');
    const [req] = await posts(t, `${M}/savedissolutionsetting`);
    assert.deepEqual(req!.body, {
      factory_classification_id: 'C00001', process_type_id: 'PT00021', total_vessel: 6, vessel_capacity_ml: 900, hose_length_m: 850, hose_diameter_m: 3,
      total_revolver: 2, total_holes_per_revolver: 12, total_solvent_container: 4, mixer_type: 'Basket', change_filter_by: 'Group Process', user_id: 'USR00001',
    });

    await t.standin.answer('main', 'POST', `${M}/savedissolutionsetting`, { json: { data: 'Success save dissolution setting', count: 0, error: { code: 0, message: '' } } });
    await create.click();
    await dialog(p, 'Confirm Dissolution Setting').getByRole('button', { name: 'Confirm' }).click();
    await p.getByText('Dissolution added successfully').waitFor();
    await eventually('back on the settings page', () => path(t) === BASE);
  });

  test('edit page: "Save Changes" waits for a change, and the summary shows every field old and new', async (t) => {
    await t.open(`${BASE}/edit`, { session: { extra: { ...STEP, MasterID: MASTER } } });
    const p = t.page;
    await p.getByText('Master: MS00101').waitFor();
    const hose = p.getByLabel('Hose Length *');
    await eventually('loaded values', async () => (await hose.inputValue()) === '850');
    const save = p.getByRole('button', { name: 'Save Changes' });
    assert.equal(await save.isDisabled(), true, 'nothing changed yet');
    await hose.fill('');
    await hose.blur();
    await p.getByText('Hose length is required').waitFor();
    await hose.fill('900');
    await save.click();
    const confirm = dialog(p, 'Confirm Dissolution Setting Update');
    await confirm.getByText('Changes Summary').waitFor();
    const line = confirm.locator('[data-summary-line="Hose Length M:"] span');
    assert.deepEqual(await line.allInnerTexts(), ['Hose Length M:', '850', '→', '900']);
    assert.equal(await line.nth(1).evaluate((e) => getComputedStyle(e).textDecorationLine), 'line-through', 'the old value struck through');
    assert.equal(await confirm.locator('[data-summary-line]').count(), 8, 'every loaded field');
    await t.standin.clearLog();
    await confirm.getByRole('button', { name: 'Confirm' }).click();
    await p.getByText('Dissolution updated successfully').waitFor();
    await eventually('back on the settings page', () => path(t) === BASE);
    const [req] = await posts(t, `${M}/editdissolutionsetting`);
    assert.deepEqual(req!.body, {
      factory_classification_id: 'C00001', process_type_id: 'PT00021', master_id: MASTER, total_vessel: '6', vessel_capacity_ml: '900', hose_length_m: '900',
      hose_diameter_m: '3', total_revolver: '2', total_holes_per_revolver: '12', total_solvent_container: '4', mixer_type: 'Paddle Type', user_id: 'USR00001',
    });
  });

  test('a settings read answered with 500 shows its notice and the empty table', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getdissolutionsetting`, { status: 500, json: { message: 'Internal Server Error' } });
    await t.open(BASE, { session: { extra: STEP } });
    // The specification's read may answer later and replace the notice at once.
    await (await watchNotices(t.page, { fromStart: true }))('Failed to get data dissolution filter changes');
    await t.page.getByText('No dissolution settings data available').waitFor();
    assert.equal(await t.page.getByRole('button', { name: 'Add Settings' }).isDisabled(), false);
  });
});
