// The solvent screens in Chromium against the stand-in: creation with its rules, view and edit,
// delete from the list, and a list read that fails.
import assert from 'node:assert/strict';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const LIST = `${M}/getsolvent`;
const CLASSIFICATIONS = `${M}/getsolventclassification`;

const path = (t: E2E) => new URL(t.page.url()).pathname;
const posts = (t: E2E, p: string) => t.standin.log({ service: 'main', method: 'POST', path: p });

describe('solvent screens', () => {
  test('create: a one-letter name and a 201-character description are refused, then the solvent is created', async (t) => {
    await t.open('/solvent/add', { session: {} });
    await t.page.getByText('Solvent Information').waitFor();
    const [read] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: CLASSIFICATIONS });
    // The client drops the path's empty leading entry ("?&keyword=") as it seals the query.
    assert.equal(read!.query, 'keyword=&page=1&limit=0', 'every classification at once');

    await t.page.getByRole('combobox', { name: 'Solvent Classification *' }).click();
    await t.page.getByRole('option', { name: 'SC00004 - NON BUFFER' }).click();
    const name = t.page.getByLabel('Solvent Name *');
    await name.pressSequentially('a');
    await t.page.getByLabel('Solvent Description *').click();
    await t.page.getByText('Solvent name must be at least 2 characters').waitFor();
    await t.page.getByRole('button', { name: 'Create Solvent' }).click();
    assert.equal(await t.page.getByText('Confirm Solvent Creation').count(), 0, 'no confirmation with a one-letter name');

    await name.press('End');
    await name.pressSequentially('cetone');
    assert.equal(await name.inputValue(), 'ACETONE');
    await t.page.getByLabel('Solvent Description *').fill('x'.repeat(201));
    await t.page.getByRole('button', { name: 'Create Solvent' }).click();
    await t.page.getByText('Description must be under 200 characters').waitFor();
    assert.equal(await t.page.getByText('Confirm Solvent Creation').count(), 0, 'no confirmation with 201 characters');

    await t.page.getByLabel('Solvent Description *').fill('for cleaning, kept in lower case');
    await t.page.getByRole('button', { name: 'Create Solvent' }).click();
    const dialog = t.page.getByRole('dialog');
    await dialog.getByText('Confirm Solvent Creation').waitFor();
    await dialog.getByText('NON BUFFER').waitFor();
    await dialog.getByRole('button', { name: 'Confirm' }).click();
    await t.page.getByText('Success add solvent SV00009').waitFor();
    await eventually('back on the list', async () => path(t) === '/solvent');
    const [add] = await posts(t, `${M}/addsolvent`);
    assert.deepEqual(add!.body, {
      solvent_name: 'ACETONE',
      solvent_description: 'for cleaning, kept in lower case',
      solvent_classification_id: 'SC00004',
      solvent_classification_name: 'NON BUFFER',
      user_id: 'USR00001',
    });
  });

  test('view and edit: the fields unlock, are upper-cased as typed, and any length is sent', async (t) => {
    await t.open('/solvent', { session: {} });
    const row = t.page.getByRole('row', { name: /SV00001/ });
    await row.getByRole('button', { name: 'View Details' }).click();
    await eventually('detail route', async () => path(t) === '/solvent/SV00001');
    await t.page.getByText('View Mode').waitFor();
    await t.page.getByText('Manage solvent information and classifications for SV00001').waitFor();
    const description = t.page.getByLabel('Solvent Description');
    await eventually('record shown', async () => (await description.inputValue()) === 'METHANOL FOR HPLC AND DISSOLUTION MEDIA');
    assert.equal(await description.isDisabled(), true);

    await t.page.getByRole('button', { name: 'Edit Solvent' }).click();
    await t.page.getByText('Edit Mode').waitFor();
    const long = 'lower case text '.repeat(14);
    await description.fill(long);
    await description.press('End');
    await description.pressSequentially('z');
    assert.equal(await description.inputValue(), `${long.toUpperCase()}Z`, 'upper-cased as typed');
    await t.page.getByRole('button', { name: 'Save Changes' }).click();
    const dialog = t.page.getByRole('dialog');
    await dialog.getByRole('heading', { name: 'Update Solvent' }).waitFor();
    await dialog.getByText('Updated Details:').waitFor();
    await dialog.getByRole('button', { name: 'Update' }).click();
    await t.page.getByText('Success edit solvent SV00001').waitFor();
    await t.page.getByText('View Mode').waitFor();
    const [edit] = await posts(t, `${M}/editsolvent`);
    const body = edit!.body as Record<string, string>;
    assert.equal(body.solvent_id, 'SV00001');
    assert.equal(body.solvent_description, `${long.toUpperCase()}Z`);
    assert.ok(body.solvent_description.length > 200, 'the detail page sends any length');
    assert.deepEqual([body.solvent_name, body.solvent_classification_id, body.solvent_classification_name, body.user_id], ['METHANOL', 'SC00001', 'ORGANIC SOLVENT', 'USR00001']);
  });

  test('delete from the list: one write after the confirmation, then page 1 is read again', async (t) => {
    await t.open('/solvent', { session: {} });
    await t.page.getByText('Showing 8 of 8 solvents').waitFor();
    await t.standin.clearLog();
    await t.page.getByRole('row', { name: /SV00006/ }).getByRole('button', { name: 'Delete Solvent' }).click();
    const dialog = t.page.getByRole('dialog');
    await dialog.getByText('You are about to delete the following solvent:').waitFor();
    await dialog.getByText('0.1 N HCL').waitFor();
    await dialog.getByRole('button', { name: 'Delete Solvent' }).click();
    await t.page.getByText('Success delete solvent').waitFor();
    await t.page.getByText('Showing 7 of 7 solvents').waitFor();
    assert.equal(await t.page.getByRole('row', { name: /SV00006/ }).count(), 0);
    const calls = (await t.standin.log({ service: 'main' })).filter((e) => e.path === LIST || e.path === `${M}/deletesolvent`);
    assert.deepEqual(calls.map((e) => [e.method, e.path]), [['POST', `${M}/deletesolvent`], ['GET', LIST]]);
    assert.deepEqual(calls[0]!.body, { solvent_id: 'SV00006' });
    assert.equal(calls[1]!.query, 'keyword=&page=1&limit=10');
  });

  test('a list read answered with 500 shows its notice and an empty table', async (t) => {
    await t.standin.answer('main', 'GET', LIST, { status: 500, json: { message: 'Internal Server Error' } });
    await t.open('/solvent', { session: {} });
    await t.page.getByText('Network error: Failed to get data solvent').waitFor();
    await t.page.getByText('No Solvents Found').waitFor();
    await t.page.getByText('Showing 0 of 0 solvents').waitFor();
  });
});
