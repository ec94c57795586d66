// The service type list in Chromium against the stand-in: the port rules of the add dialog, the
// page guard (the menu entry's id), and an answer of the wrong shape.
import assert from 'node:assert/strict';
import { Perm } from '../../core/access/permissions.ts';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const dialog = (t: E2E, title: string) => t.page.getByRole('dialog').filter({ hasText: title });

describe('service types', () => {
  test('add: a TCP port above the main port is refused, "-" is ignored, and the ports go as numbers', async (t) => {
    await t.open('/service', { session: {} });
    await t.page.getByText('Showing 4 of 4 services').waitFor();
    await t.page.getByRole('button', { name: 'Add New Service' }).click();
    const add = dialog(t, 'Add New Service');
    await add.getByLabel('Service Name *').pressSequentially('balance');
    await add.getByLabel('Service PORT *').pressSequentially('5-0');
    assert.equal(await add.getByLabel('Service PORT *').inputValue(), '50');
    await add.getByLabel('Service PORT TCP *').pressSequentially('51');
    await add.getByText('TCP port cannot be greater than main port').waitFor();
    const create = add.getByRole('button', { name: 'Create Service' });
    assert.equal(await create.isDisabled(), true);
    await add.getByLabel('Service PORT TCP *').fill('9');
    await add.getByLabel('Service PORT *').fill('10');
    assert.equal(await add.getByText('TCP port cannot be greater than main port').count(), 0, 'compared as numbers');
    await create.click();
    await dialog(t, 'Confirm Service Creation').getByRole('button', { name: 'Confirm' }).click();
    await t.page.getByText('Success add service SRV00005').waitFor();
    const [save] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/saveservicetype` });
    assert.deepEqual(save!.body, { service: 'BALANCE', port: 10, port_tcp: 9, user_id: 'USR00001' });
  });

  test('without VIEW_ARDUINO the page leaves for /403', async (t) => {
    await t.open('/service', { session: { access: Object.values(Perm).filter((p) => p !== Perm.VIEW_ARDUINO) } });
    await eventually('forbidden', async () => new URL(t.page.url()).pathname === '/403');
  });

  test('a list answer of the wrong shape shows an empty table', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getservicetype`, { json: { rows: [{ service_id: 'X' }] } });
    await t.open('/service', { session: {} });
    await t.page.getByText('Server error: Failed to get data services').waitFor();
    await t.page.getByText('Showing 0 of 0 services').waitFor();
  });
});
