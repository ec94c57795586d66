// The dissolution filling details page in Chromium against the stand-ins: the lock cycle with its
// done words ("FILLED" fails here, "ON" opens), history before solvent, a flush and refill whose
// history save is refused and then repeated, and a failed container read.
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { describe, test, watchNotices, type E2E } from '../../../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const COMMAND = '/manufacture/server/core/main/supportmechanism';
const EVENT = 'updatedata/supportmechanism';
const ROUTE = '/template/dissolution_setting/dissolution_filling_details';
const KEYS = { ProcessTypeID: 'PT00021', ProcessTypeName: 'DISSOLUTION', PositionID: '1' };
const header = (purpose: string) => `FA000000001,C00001,${purpose},CONTAINERS,20250101120000`;
const reply = (purpose: string, status: string, position: unknown = 1) => ({ position_id: position, status, header_id: header(purpose) });

async function open(t: E2E): Promise<Page> {
  await t.open(ROUTE, { session: { extra: KEYS } });
  const p = t.page;
  await p.getByRole('heading', { name: 'DISSOLUTION FILLING DETAILS' }).waitFor();
  await t.standin.waitForRegistrations(1);
  const [check] = await t.standin.waitForLog({ service: 'core', method: 'POST', path: COMMAND });
  assert.deepEqual([(check!.body as Record<string, unknown>).purpose, (check!.body as Record<string, unknown>).position_id], ['CHECK_LEVEL', [1]]);
  return p;
}

const sendsOf = async (t: E2E, n: number) => (await t.standin.waitForLog({ service: 'core', method: 'POST', path: COMMAND }, n)).map((e) => (e.body as Record<string, unknown>).purpose);

describe('dissolution filling details', () => {
  test('"FILLED" fails the lid here and stays the level; "ON" opens it; the history goes before the solvent', async (t) => {
    const p = await open(t);
    const notices = await watchNotices(p);
    await t.standin.emit(EVENT, [reply('CHECK_LEVEL', 'FILLED', 2), reply('CHECK_LEVEL', 'filled')]);
    await notices('Status updated successfully');
    await p.getByText('FILLED', { exact: true }).waitFor();

    await p.getByRole('button', { name: 'Change or Fill Solvent' }).click();
    const form = p.getByRole('dialog', { name: 'CHANGE OR FILL SOLVENT' });
    await form.getByRole('button', { name: 'Choose' }).click();
    const picker = p.getByRole('dialog', { name: 'Choose New Solvent' });
    await picker.getByRole('row', { name: /PURIFIED WATER/ }).getByRole('button', { name: 'Choose' }).click();
    await form.getByRole('button', { name: 'Next' }).click();
    const warning = p.getByRole('dialog', { name: 'Warning' });
    await warning.getByText('This action cannot be undone. Are you sure you want to change or fill the solvent?').waitFor();
    await warning.getByRole('button', { name: 'Yes' }).click();
    await warning.getByText('Please wait...').waitFor();
    assert.deepEqual(await sendsOf(t, 2), ['CHECK_LEVEL', 'OPEN_LOCK']);
    await t.standin.emit(EVENT, reply('OPEN_LOCK', 'FILLED'));
    await notices('Failed to open lid: FILLED');
    await warning.getByRole('button', { name: 'Close' }).click();
    assert.equal(await p.getByText('FILLED', { exact: true }).count(), 1, 'the stored level stays after a lock reply');

    await form.getByRole('button', { name: 'Next' }).click();
    await warning.getByRole('button', { name: 'Yes' }).click();
    await t.standin.emit(EVENT, reply('OPEN_LOCK', 'ON'));
    const steps = p.getByRole('dialog', { name: 'SOLVENT CHANGE/FILL INSTRUCTIONS' });
    await steps.getByRole('button', { name: 'Finish' }).click();
    await t.standin.emit(EVENT, reply('CLOSE_LOCK', 'SUCCESS'));
    await notices('Solvent changed successfully');
    const writes = (await t.standin.log({ service: 'main', method: 'POST' })).map((e) => e.path);
    assert.deepEqual(writes, [`${M}/postprepsolventcontainerhistoriesbypositionid`, `${M}/updatesolventdissolutioncontainerposition`]);
    await p.getByText('PURIFIED WATER').first().waitFor();
  });

  test('a refused filling history stops before the solvent is changed', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/postprepsolventcontainerhistoriesbypositionid`, { json: { data: 'Failed', count: 0, error: { code: 1, message: 'refused' } } });
    const p = await open(t);
    const notices = await watchNotices(p);
    await t.standin.emit(EVENT, reply('CHECK_LEVEL', 'FULL'));
    await p.getByRole('button', { name: 'Change or Fill Solvent' }).click();
    const form = p.getByRole('dialog', { name: 'CHANGE OR FILL SOLVENT' });
    await form.getByRole('button', { name: 'Choose' }).click();
    await p.getByRole('dialog', { name: 'Choose New Solvent' }).getByRole('row', { name: /METHANOL/ }).getByRole('button', { name: 'Choose' }).click();
    await form.getByRole('button', { name: 'Next' }).click();
    await p.getByRole('dialog', { name: 'Warning' }).getByRole('button', { name: 'Yes' }).click();
    await t.standin.emit(EVENT, reply('OPEN_LOCK', 'SUCCESS'));
    await p.getByRole('dialog', { name: 'SOLVENT CHANGE/FILL INSTRUCTIONS' }).getByRole('button', { name: 'Finish' }).click();
    await t.standin.emit(EVENT, reply('CLOSE_LOCK', 'ON'));
    await notices('Failed to log history - please try again');
    const writes = (await t.standin.log({ service: 'main', method: 'POST' })).map((e) => e.path);
    assert.deepEqual(writes, [`${M}/postprepsolventcontainerhistoriesbypositionid`], 'no solvent change after a refused history');
  });

  test('a refill whose history save is refused keeps the dialog; "Try Again" saves it and the dialog closes', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/postmflushrefillcontainerhistories`, { json: { data: 'Failed', count: 0, error: { code: 1, message: 'refused' } } });
    const p = await open(t);
    await t.standin.emit(EVENT, reply('CHECK_LEVEL', 'FULL'));
    await p.getByRole('tab', { name: 'Vessel Container' }).click();
    await p.getByRole('button', { name: 'Flush and Refill Containers' }).click();
    const dialog = p.getByRole('dialog', { name: 'FLUSH CONTAINERS' });
    await dialog.getByText('This will flush the containers. Do you want to proceed?').waitFor();
    await dialog.getByRole('button', { name: 'Flush Containers' }).click();
    await dialog.getByText('Flushing containers...').first().waitFor();
    await t.standin.emit(EVENT, reply('FLUSH_CONTAINER', 'SUCCESS'));
    const refill = p.getByRole('dialog', { name: 'REFILL CONTAINERS' });
    await refill.getByText('READY TO REFILL').waitFor();
    await refill.getByRole('button', { name: 'Refill Containers' }).click();
    await t.standin.emit(EVENT, reply('REFILL_CONTAINER', 'ON'));
    await refill.getByText('Failed to save history - please try again').waitFor();
    await p.waitForTimeout(2500);
    assert.equal(await refill.isVisible(), true, 'a failed save keeps the dialog');
    await t.standin.answer('main', 'POST', `${M}/postmflushrefillcontainerhistories`, null);
    await refill.getByRole('button', { name: 'Try Again' }).click();
    await p.getByRole('dialog', { name: 'COMPLETED SUCCESSFULLY' }).waitFor();
    assert.deepEqual(await sendsOf(t, 3), ['CHECK_LEVEL', 'FLUSH_CONTAINER', 'REFILL_CONTAINER'], 'the save was repeated, not the refill');
    await p.getByRole('dialog').waitFor({ state: 'detached', timeout: 5000 });
    await p.getByRole('cell', { name: 'LOG00030' }).waitFor();
  });

  test('a container read answering 500 shows its notice and the empty table', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getsolventfillingbypositionid`, { status: 500, json: { message: 'down' } });
    await t.open(ROUTE, { session: { extra: KEYS } });
    const p = t.page;
    const notices = await watchNotices(p, { fromStart: true });
    await notices('Failed to get data dissolution filling');
    await p.getByText('No Filling Data Found').waitFor();
  });
});
