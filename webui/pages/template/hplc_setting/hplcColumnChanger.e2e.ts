// The HPLC column changer in Chromium against the stand-ins: the layout in its groups, a switch
// that swaps two columns (with its history), the barcode position check on the machine, a
// refused reset and history, a device control's failure and a setting read answering 500.
import assert from 'node:assert/strict';
import { describe, eventually, test, watchNotices, type E2E } from '../../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const PAGE = '/template/hplc_setting';
const COMMAND = '/manufacture/server/core/main/supportmechanism';
const EVENT = 'updatedata/supportmechanism';
const STEP = { ProcessTypeID: 'PT00025', ProcessTypeName: 'HPLC' };
const C18 = 'C18 ODS 250 X 4.6';
const header = (purpose: string) => `FA000000001,C00001,${purpose},COLUMN,20261231090000`;

async function open(t: E2E) {
  await t.open(PAGE, { session: { extra: STEP } });
  await t.page.getByText('Mapping Column Position').waitFor();
  await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getallloccolumnhplcposition` });
  await t.page.getByRole('status').waitFor({ state: 'hidden' });
  await t.standin.waitForRegistrations(1);
  return t.page;
}

async function enableEditing(t: E2E) {
  const p = t.page;
  await p.getByRole('button', { name: 'Change Column' }).click();
  await p.getByText('Are you sure you want to enable column mapping?').waitFor();
  await p.getByRole('button', { name: 'Confirm' }).click();
  await p.getByRole('button', { name: 'Editing Enabled' }).waitFor();
}

const barcodeCell = (t: E2E, position: number) => t.page.locator(`[data-barcode="${position}"]`);

describe('HPLC column changer', () => {
  test('groups of ceil(total / types), then a switch swaps the two columns and writes its history', async (t) => {
    const p = await open(t);
    const spans = () => p.locator('th[data-group]').evaluateAll((cells) => cells.map((c) => (c as HTMLTableCellElement).colSpan).join(','));
    await eventually('groups of 4, 4 and 2 positions', async () => (await spans()) === '4,4,2');
    await p.locator('th[data-group="1"]').getByText(C18).waitFor();
    await p.getByRole('table', { name: 'HPLC position configuration' }).getByRole('cell', { name: 'LEFT' }).waitFor();
    await barcodeCell(t, 2).getByText('880102').waitFor();
    assert.equal(await barcodeCell(t, 9).innerText(), 'No barcode');

    await enableEditing(t);
    await p.getByRole('button', { name: 'SWITCH 2' }).click();
    await p.getByText('Are you sure you want to switch this HPLC column?').waitFor();
    await p.getByText(`Column: 2 — ${C18}`).waitFor();
    await p.getByRole('button', { name: 'Confirm' }).click();
    const [cleared] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/resetbarcodeloccolumnsingle` });
    assert.deepEqual(cleared!.body, { company_id: 'CMP00001', factory_id: 'FA000000001', hplc_type_name: C18, hplc_position_num: 2, barcode: '880102', user_id: 'USR00001' });

    const dialog = p.getByRole('dialog', { name: `SWITCH ${C18} - COLUMN 2` });
    await dialog.getByText('880104').waitFor();
    await dialog.getByText('NEW!').waitFor();
    // The record mounted at position 4 goes to position 2; position 2's former column to 4.
    const row = dialog.getByRole('row').filter({ hasText: '880104' });
    await row.getByRole('button', { name: 'Choose' }).click();
    await row.getByRole('button', { name: 'CHOSEN' }).waitFor();
    const notices = await watchNotices(p);
    // A sixth label of the type moves to a second page; the choice made on the first is not on it.
    await dialog.getByRole('button', { name: 'Generate' }).click();
    await notices('Barcode generated and refreshed');
    await dialog.getByRole('button', { name: 'Go to next page' }).click();
    await dialog.getByText('880108').waitFor();
    await dialog.getByRole('button', { name: 'Save' }).click();
    await notices('Selected barcode not found');
    assert.equal((await t.standin.log({ service: 'main', method: 'POST', path: `${M}/updateloccolumnhplcfilling` })).length, 0);
    await dialog.getByRole('button', { name: 'Go to previous page' }).click();
    await row.getByRole('button', { name: 'CHOSEN' }).waitFor();
    await dialog.getByRole('button', { name: 'Save' }).click();
    await notices('Columns switched successfully');
    const [switched] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/updateloccolumnhplcfilling` });
    assert.deepEqual(switched!.body, { company_id: 'CMP00001', factory_id: 'FA000000001', hplc_type_name: C18, hplc_position_num: 2, barcode: '880104', user_id: 'USR00001' });
    const [entry] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/postloccolumnhplcfillinghistories` });
    assert.deepEqual(entry!.body, {
      factory_id: 'FA000000001', company_id: 'CMP00001', position_num: 2, previous_column_type: C18, column_type: C18,
      previous_column_barcode: '880102', column_barcode: '880104', created_by: 'USR00001',
    });
    await barcodeCell(t, 2).getByText('880104').waitFor();
    await barcodeCell(t, 4).getByText('880102').waitFor();
    // The history reloads with the new entry first.
    await p.getByRole('row').filter({ hasText: '880104' }).filter({ hasText: '880102' }).first().waitFor();
  });

  test('a scan reading "N/A" keeps "Next" disabled; a re-check where all match completes the mapping', async (t) => {
    const slots = Array.from({ length: 10 }, (_, i) => ({
      hplc_position_num: i + 1, hplc_type_id: 'HC00001', hplc_type_name: C18, barcode: String(900001 + i), barcode_image_base64: '',
    }));
    await t.standin.answer('main', 'GET', `${M}/getallloccolumnhplcposition`, { json: { data: slots, count: 10, error: { code: 0, message: '' } } });
    const p = await open(t);
    await enableEditing(t);
    await p.getByRole('button', { name: 'Next', exact: true }).click();
    const [scan] = await t.standin.waitForLog({ service: 'core', method: 'POST', path: COMMAND });
    assert.deepEqual((scan!.body as Record<string, unknown>).position_id, [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]);
    assert.deepEqual([(scan!.body as Record<string, unknown>).purpose, (scan!.body as Record<string, unknown>).objective], ['SCAN', 'COLUMN']);
    await p.getByText('Starting Barcode Position Check...').waitFor();

    const replies = (status: (i: number) => string) => slots.map((s, i) => ({ position_id: s.hplc_position_num, status: status(i), header_id: header('SCAN') }));
    // A reply of another factory's shape (no position, short header) changes nothing.
    await t.standin.emit(EVENT, [{ status: '900001', header_id: header('SCAN') }, { position_id: 1, status: '900001', header_id: 'X,Y' }]);
    await t.standin.emit(EVENT, replies((i) => (i === 2 ? 'N/A' : `LOT,${900001 + i},OK`)));
    const dialog = p.getByRole('dialog', { name: /HPLC Position Configuration/ });
    await dialog.getByText('⚠️ Barcode Position Mismatch Detected').waitFor();
    await dialog.getByRole('row').filter({ hasText: '900003' }).getByText('NOT_DETECTED').waitFor();
    assert.equal(await dialog.getByRole('button', { name: 'Next', exact: true }).isDisabled(), true);

    await dialog.getByRole('button', { name: 'Re-check' }).click();
    await t.standin.waitForLog({ service: 'core', method: 'POST', path: COMMAND }, 2);
    const notices = await watchNotices(p);
    await t.standin.emit(EVENT, replies((i) => String(900001 + i)));
    await notices('All barcodes are correctly positioned!');
    await dialog.getByText('✅ All Barcodes Correctly Positioned').waitFor();
    await dialog.getByRole('button', { name: 'Next', exact: true }).click();
    await p.getByText('Are you ready to complete the column mapping?').waitFor();
    await p.getByRole('button', { name: 'Complete' }).click();
    await p.getByRole('button', { name: 'Change Column' }).waitFor();
    // Completing sends no lock command.
    assert.equal((await t.standin.log({ service: 'core', method: 'POST', path: COMMAND })).length, 2);
  });

  test('a refused reset keeps the type and writes no history; a refused history post is shown', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/resetbarcodeloccolumn`, { json: { data: null, count: 0, error: { code: 1, message: 'Column type is in use' } } });
    await t.standin.answer('main', 'POST', `${M}/postloccolumnhplcfillinghistories`, { json: { data: 'Failed', count: 0, error: { code: 1, message: 'history refused' } } });
    const p = await open(t);
    await enableEditing(t);
    const group1 = p.locator('th[data-group="1"]');
    await group1.getByRole('button', { name: 'RESET' }).click();
    await p.getByText('Column type is in use').waitFor();
    await group1.getByText(C18).waitFor();
    assert.equal((await t.standin.log({ service: 'main', method: 'POST', path: `${M}/postloccolumnhplcfillinghistories` })).length, 0);

    // The third group gets a type and the second keeps its own, both saved within one debounce:
    // each group's slots are saved, the history posts are refused.
    const group2 = p.locator('th[data-group="2"]');
    const group3 = p.locator('th[data-group="3"]');
    await group3.getByRole('button', { name: 'Edit Column Type of group 3' }).click();
    await group3.getByRole('combobox').click();
    await p.getByRole('option', { name: 'PHENYL 150 X 3.9' }).click();
    await group2.getByRole('button', { name: 'Edit Column Type of group 2' }).click();
    const notices = await watchNotices(p);
    await group3.getByRole('button', { name: 'Save' }).click();
    await group2.getByRole('button', { name: 'Save' }).click();
    const saved = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/saveloccolumnhplcposition` }, 2);
    assert.deepEqual(
      saved.map((e) => (e.body as Record<string, unknown>[]).map((s) => [s.hplc_position_num, s.hplc_type_name])),
      [
        [[9, 'PHENYL 150 X 3.9'], [10, 'PHENYL 150 X 3.9']],
        [[5, 'C8 150 X 4.6'], [6, 'C8 150 X 4.6'], [7, 'C8 150 X 4.6'], [8, 'C8 150 X 4.6']],
      ],
    );
    assert.equal((saved[0]!.body as Record<string, unknown>[])[0]!.hplc_type_id, 'HC00003');
    await notices('Failed to save changes history');
    await group3.getByText('PHENYL 150 X 3.9').waitFor();
    await eventually('one history entry per position', async () => (await t.standin.log({ service: 'main', method: 'POST', path: `${M}/postloccolumnhplcfillinghistories` })).length === 6);
  });

  test('"TURN OFF UV" answered "ERROR" shows the failure with the status; lock replies switch editing', async (t) => {
    const p = await open(t);
    await p.getByRole('button', { name: 'TURN OFF UV' }).click();
    const [sent] = await t.standin.waitForLog({ service: 'core', method: 'POST', path: COMMAND });
    assert.deepEqual([(sent!.body as Record<string, unknown>).purpose, (sent!.body as Record<string, unknown>).position_id], ['TURN_OFF_UV', []]);
    await t.standin.emit(EVENT, { position_id: 0, status: 'ERROR', header_id: header('TURN_OFF_UV') });
    await p.getByText('Failed to turn off UV: ERROR').waitFor();
    await p.getByRole('status').waitFor({ state: 'hidden' });

    // The changer's own lock replies switch editing, though the page never sends them.
    await t.standin.emit(EVENT, { status: 'FILLED', header_id: header('OPEN_LOCK') });
    await p.getByRole('button', { name: 'Editing Enabled' }).waitFor();
    await t.standin.emit(EVENT, { position_id: 0, status: 'JAMMED', header_id: header('CLOSE_LOCK') });
    await p.getByText('Failed to complete mapping: JAMMED').waitFor();
    await t.standin.emit(EVENT, { position_id: 0, status: 'SUCCESS', header_id: header('CLOSE_LOCK') });
    await p.getByRole('button', { name: 'Change Column' }).waitFor();
  });

  test('a label prints in its own 6 by 3 cm window', async (t) => {
    const p = await open(t);
    await p.evaluate(() => {
      const w = window as unknown as { __printed: number; __titles: string[] };
      w.__printed = 0;
      w.__titles = [];
      const open = window.open.bind(window);
      window.open = (...args: Parameters<typeof window.open>) => {
        const popup = open(...args);
        if (popup) {
          popup.print = () => {
            w.__printed += 1;
            w.__titles.push(popup.document.title, popup.document.querySelector('.label .text')?.textContent ?? '');
          };
          popup.close = () => undefined;
        }
        return popup;
      };
    });
    await enableEditing(t);
    // Position 7 holds no column: its switch dialog opens at once.
    await p.getByRole('button', { name: 'SWITCH 7' }).click();
    const dialog = p.getByRole('dialog', { name: 'SWITCH C8 150 X 4.6 - COLUMN 7' });
    await dialog.getByRole('row').filter({ hasText: '880105' }).getByRole('button', { name: 'Print' }).click();
    await p.getByText('Please follow these instructions carefully before printing!').waitFor();
    await p.getByRole('dialog', { name: 'Printing Instructions' }).getByText('LEFT').waitFor();
    await p.getByRole('button', { name: 'I Understand - Print Now' }).click();
    await eventually('printed', () => p.evaluate(() => (window as unknown as { __printed: number }).__printed === 1));
    assert.deepEqual(await p.evaluate(() => (window as unknown as { __titles: string[] }).__titles), ['6×3.00cm Barcode', '880105']);
  });

  test('a setting read answering 500: its notice, no setting and the single position', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/gethplcsettingbyid`, { status: 500, json: { message: 'boom' } });
    await t.open(PAGE, { session: { extra: STEP } });
    const p = t.page;
    await (await watchNotices(p, { fromStart: true }))('Failed to fetch HPLC position data');
    await p.getByText('No HPLC position data available').waitFor();
    await p.getByText('⚠️ No HPLC Position Configuration').waitFor();
    await eventually('one group of position 1', async () => (await p.locator('[data-position]').allInnerTexts()).join(',') === 'Col 1');
  });
});
