// The HPLC-preparation calibration page in Chromium against the stand-ins: a solvent chosen for one
// container and cancelled, then chosen and saved; a container that is not changeable; a failed save;
// failed reads.
import assert from 'node:assert/strict';
import { describe, eventually, test, watchNotices, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const PAGE = '/factory/FA000000001/hplc_preparation_calibration';
const STEP = { ProcessTypeID: 'PT00022', ProcessTypeName: 'AUTO_PREPARATION_ANALYZE' };

async function open(t: E2E) {
  await t.open(PAGE, { session: { extra: STEP } });
  await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getprepsolventcontainerdetail` });
  await t.page.getByRole('status').waitFor({ state: 'hidden' });
  return t.page;
}

const solventCell = (t: E2E, row: number) => t.page.getByRole('table', { name: 'Preparation containers' }).locator('tbody tr').nth(row).locator('td').nth(2);

async function choose(t: E2E, row: number, solvent: string) {
  const p = t.page;
  await p.getByRole('button', { name: 'Choose', exact: true }).nth(row).click();
  const dialog = p.getByRole('dialog').filter({ hasText: 'Choose Solvent' });
  await dialog.getByText(solvent).waitFor();
  await dialog.getByRole('row', { name: new RegExp(solvent) }).getByRole('button', { name: 'Choose' }).click();
  await dialog.waitFor({ state: 'hidden' });
}

describe('HPLC-preparation calibration', () => {
  test('a solvent chosen for one container, then "Cancel"; chosen again and saved', async (t) => {
    const p = await open(t);
    await p.getByRole('heading', { name: 'Auto Preparation Analyze Calibrations' }).waitFor();
    await p.getByRole('button', { name: 'Edit Containers' }).click();
    // Only the buffer container (position 2) may change its solvent.
    assert.equal(await p.getByRole('button', { name: 'Choose', exact: true }).nth(0).isDisabled(), true);
    await choose(t, 1, 'SV00004 - ACETATE BUFFER PH 4.5');
    const [read] = await t.standin.log({ service: 'main', method: 'GET', path: `${M}/getsolventbyclassificationid` });
    assert.equal(read!.query, 'solvent_classification_id=SC00002&keyword=&page=1&limit=5');
    assert.equal(await p.getByLabel('Specific Solvent 2').inputValue(), 'SV00004 - ACETATE BUFFER PH 4.5');
    assert.equal(await p.getByLabel('Specific Solvent 1').inputValue(), 'SV00001 - METHANOL');
    await p.getByRole('button', { name: 'Cancel' }).click();
    await eventually('the loaded solvent back', async () => (await solventCell(t, 1).innerText()) === 'SV00003 - PHOSPHATE BUFFER PH 6.8');

    await p.getByRole('button', { name: 'Edit Containers' }).click();
    await choose(t, 1, 'SV00004 - ACETATE BUFFER PH 4.5');
    await p.getByRole('button', { name: 'Save Containers' }).click();
    await p.getByText('Success to save solvent containers').waitFor();
    const [save] = await t.standin.log({ service: 'main', method: 'POST', path: `${M}/editprepsolventcontainerdetail` });
    const body = save!.body as { solvent_container: Record<string, unknown>[] } & Record<string, unknown>;
    assert.deepEqual([body.company_id, body.factory_id, body.factory_classification_id, body.process_type_id], ['CMP00001', 'FA000000001', 'C00001', 'PT00022']);
    assert.deepEqual(body.solvent_container.map((c) => c.solvent_id), ['SV00001', 'SV00004', 'SV00005', 'SV00008']);
    await p.getByRole('button', { name: 'Edit Containers' }).waitFor();
    await eventually('the saved solvent shown', async () => (await solventCell(t, 1).innerText()) === 'SV00004 - ACETATE BUFFER PH 4.5');
  });

  test('a failed save stays in edit mode with the chosen solvent', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/editprepsolventcontainerdetail`, { json: { data: 'no', count: 0, error: { code: 1, message: 'refused' } } });
    const p = await open(t);
    await p.getByRole('button', { name: 'Edit Containers' }).click();
    await choose(t, 1, 'SV00004 - ACETATE BUFFER PH 4.5');
    await p.getByRole('button', { name: 'Save Containers' }).click();
    await p.getByText('Server error: Failed to save solvent containers').waitFor();
    assert.equal(await p.getByLabel('Specific Solvent 2').inputValue(), 'SV00004 - ACETATE BUFFER PH 4.5');
  });

  test('a specification read answering 500 and a container read answering no JSON: their notices and empty tables', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getautopreparation`, { status: 500 });
    await t.standin.answer('main', 'GET', `${M}/getprepsolventcontainerdetail`, { text: 'not json' });
    await t.open(PAGE, { session: { extra: STEP } });
    const seen = await watchNotices(t.page, { fromStart: true });
    await seen('Server error: Failed to get data preparation specification');
    await seen('Server error: Failed to get data solvent containers');
    await t.page.getByRole('status').waitFor({ state: 'hidden' });
    await t.page.getByText('No HPLC preparation data available').waitFor();
    assert.equal(await t.page.getByRole('table', { name: 'Preparation containers' }).getByRole('button', { name: 'Choose', exact: true }).count(), 0);
    await t.page.getByRole('heading', { name: 'Auto Preparation Analyze Calibrations' }).waitFor();
  });
});
