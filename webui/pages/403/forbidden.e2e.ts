import assert from 'node:assert/strict';
import { eventually, test } from '../../../tests/e2e/harness.ts';

test('a user without the page\'s VIEW_ id gets "Access Forbidden", and "Go Home" follows the role', async (t) => {
  await t.open('/factory_setting', { session: { role: 'CLIENT_ADMIN', access: ['VIEW_COMPANIES'] } });
  await t.page.getByText('Access Forbidden').waitFor();
  assert.equal(new URL(t.page.url()).pathname, '/403');
  await t.page.getByText('Error Code: 403_FORBIDDEN_ACCESS • Unauthorized resource access attempt').waitFor();
  await t.page.getByRole('button', { name: 'Go Home' }).click();
  await eventually('home route', () => new URL(t.page.url()).pathname === '/homepage');
});
