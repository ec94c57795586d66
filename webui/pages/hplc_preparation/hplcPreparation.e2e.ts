// The mobile-phase preparation page in Chromium against the stand-ins: a container made waste
// loses "changeable", an emptied number goes out as "0", a failed save keeps the edits, and a
// refused container read shows the page's own text.
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { describe, test, watchNotices, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const PAGE = '/factory_classification/C00001/hplc_preparation';
const STEP = { ProcessTypeID: 'PT00022', ProcessTypeName: 'AUTO_PREPARATION_ANALYZE' };
const SAVE = `${M}/editprepsolventcontainer`;

async function open(t: E2E): Promise<Page> {
  await t.open(PAGE, { session: { extra: STEP } });
  await t.page.getByRole('table', { name: 'Preparation containers' }).getByRole('cell', { name: 'SC00002 - BUFFER' }).waitFor();
  return t.page;
}

async function makeWaste(p: Page, position: number): Promise<void> {
  const picker = p.getByRole('combobox', { name: `Solvent Classification of position ${position}` });
  await picker.fill('WASTE');
  await p.getByRole('option', { name: 'SC00005 - WASTE' }).click();
}

describe('mobile-phase preparation settings', () => {
  test('a buffer container made waste is no longer changeable; an emptied number is sent as "0"', async (t) => {
    const p = await open(t);
    await p.getByRole('heading', { name: 'Auto Preparation Analyze Settings' }).waitFor();
    assert.equal(await p.getByRole('button', { name: 'Add Preparation' }).isDisabled(), true);
    await p.getByRole('button', { name: 'Edit Containers' }).click();
    await p.getByText('All fields are required. Please fill in all fields before saving.').waitFor();
    const changeable = p.getByRole('combobox', { name: 'Changeable of position 2' });
    assert.equal(await changeable.getAttribute('aria-disabled'), null, 'a buffer may be changeable');
    await makeWaste(p, 2);
    await p.getByText('Non-buffer or waste solvents cannot be changeable').first().waitFor();
    assert.equal(await changeable.getAttribute('aria-disabled'), 'true');
    assert.equal(await changeable.innerText(), 'No', 'set to "N" with its classification');

    await p.getByLabel('Total Pump of position 1').fill('');
    await p.getByText('Required').first().waitFor();
    await t.standin.clearLog();
    // The read after the save replaces its notice at once.
    const shown = await watchNotices(p);
    await p.getByRole('button', { name: 'Save Containers' }).click();
    await shown('Success to save solvent containers');
    await p.getByRole('button', { name: 'Edit Containers' }).waitFor();
    const [req] = await t.standin.log({ service: 'main', method: 'POST', path: SAVE });
    const body = req!.body as { factory_classification_id: string; process_type_id: string; solvent_container: Record<string, unknown>[] };
    assert.equal(body.process_type_id, 'PT00022');
    assert.equal(body.solvent_container[0]!.total_pump, '0');
    assert.deepEqual(
      [body.solvent_container[1]!.solvent_classification_id, body.solvent_container[1]!.solvent_classification_name, body.solvent_container[1]!.changeableyn],
      ['SC00005', 'WASTE', 'N'],
    );
    await p.getByRole('table', { name: 'Preparation containers' }).getByRole('cell', { name: 'SC00005 - WASTE' }).waitFor();
  });

  test('a failed container save keeps the editor and its edits', async (t) => {
    await t.standin.answer('main', 'POST', SAVE, { text: 'not json', status: 502 });
    const p = await open(t);
    await p.getByRole('button', { name: 'Edit Containers' }).click();
    await p.getByLabel('Hose Length (mm) of position 3').fill('777');
    await p.getByRole('button', { name: 'Save Containers' }).click();
    await p.getByText('Failed to save solvent containers').waitFor();
    assert.equal(await p.getByLabel('Hose Length (mm) of position 3').inputValue(), '777');
  });

  test('a refused container read shows the page\'s text, not the answer\'s', async (t) => {
    // Answered after the page's other reads, so its notice is the one left standing.
    await t.standin.answer('main', 'GET', `${M}/getprepsolventcontainer`, { delayMs: 1500, json: { data: null, count: 3, error: { code: 1, message: 'db down' } } });
    await t.open(PAGE, { session: { extra: STEP } });
    await t.page.getByText('Server error: Failed to get data solvent containers').waitFor();
    assert.equal(await t.page.getByText('db down').count(), 0);
  });
});
