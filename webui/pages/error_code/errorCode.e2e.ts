// The error code list in Chromium against the stand-in: the type labels, an edit that keeps the
// locked type and picks a suggested mechanism, and an answer that is not JSON.
import assert from 'node:assert/strict';
import { describe, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const dialog = (t: E2E, title: string) => t.page.getByRole('dialog').filter({ hasText: title });

describe('error codes', () => {
  test('edit: the type stays locked, a suggested mechanism is taken, and the id is sent', async (t) => {
    await t.open('/error_code', { session: {} });
    await t.page.getByText('Showing 6 of 6 error codes').waitFor();
    assert.equal(await t.page.getByRole('row', { name: /ERR00005/ }).getByText('Unknown').count(), 1);
    assert.equal(await t.page.getByRole('row', { name: /ERR00006/ }).getByText('SENSOR FAULT', { exact: true }).count(), 1);
    assert.equal(await t.page.getByRole('row', { name: /ERR00001/ }).getByText('Python', { exact: true }).count(), 1);

    await t.standin.clearLog();
    await t.page.getByRole('row', { name: /ERR00002/ }).getByRole('button', { name: 'Edit Error Code' }).click();
    const edit = dialog(t, 'Edit Error Code');
    const [mechanisms] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/geterrormechanism` });
    assert.equal(mechanisms!.query, '');
    assert.equal(await edit.getByLabel('Error Type').isDisabled(), true);
    const mechanism = edit.getByLabel('Error Handle Mechanism *');
    await mechanism.fill('');
    await mechanism.pressSequentially('re');
    await t.page.getByRole('option', { name: 'RETRY' }).click();
    assert.equal(await mechanism.inputValue(), 'RETRY');
    await edit.getByRole('button', { name: 'Update Error Code' }).click();
    const confirm = dialog(t, 'Confirm Error Code Creation');
    await confirm.getByRole('button', { name: 'Confirm' }).click();
    await t.page.getByText('Success edit error code ERR00002').waitFor();
    const [save] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/saveerrorcode` });
    assert.deepEqual(save!.body, {
      error_type: 'ARDUINO ERROR',
      error_mechanism: 'RETRY',
      descriptions: 'MOTOR STALL DETECTED',
      message_to_user: 'PUMP STOPPED, CHECK THE TUBING',
      user_id: 'USR00001',
      error_id: 'ERR00002',
    });
  });

  test('a list answer that is not JSON shows its notice and an empty table', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/geterrorcode`, { text: '<html>gateway</html>', contentType: 'text/html' });
    await t.open('/error_code', { session: {} });
    await t.page.getByText('Server error: Failed to get data error code').waitFor();
    await t.page.getByText('Showing 0 of 0 error codes').waitFor();
  });
});
