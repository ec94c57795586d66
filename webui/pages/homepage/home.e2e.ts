// The shell's own routes in Chromium: home page by permission, full loads of routes with real
// ids, the error page, and the inactivity logout.
import assert from 'node:assert/strict';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';

const featureTitles = (t: E2E) => t.page.locator('[data-testid="feature-card"] h3').allTextContents();

async function path(t: E2E): Promise<string> {
  return new URL(t.page.url()).pathname;
}

describe('home page', () => {
  test('a signed-in session reaches the home page with the cards its permissions allow', async (t) => {
    await t.open('/', { session: { access: ['VIEW_COMPANIES', 'VIEW_QCTEMPLATE', 'VIEW_ROLE'], role: 'ADMIN' } });
    await eventually('home route', async () => (await path(t)) === '/homepage');
    await t.page.getByText('Dravelin Ostrik1 Automation Platform').waitFor();
    await eventually('feature cards', async () => (await featureTitles(t)).length === 2);
    assert.deepEqual(await featureTitles(t), ['Company Management', 'QC HPLC Template']);
    await t.page.getByText('v1.00.00', { exact: true }).waitFor();
    await t.page.getByText('v2.3.1', { exact: true }).waitFor();
    await t.page.getByText('Web App Version: v1.00.00').waitFor();
    assert.equal(await t.page.title(), 'Dravelin Ostrik1');
    const requests = await t.standin.log({ service: 'account' });
    assert.ok(requests.some((r) => r.path === '/auth/getdesktopappsversion'), 'desktop release asked');
    assert.ok(requests.some((r) => r.path === '/auth/getmobileappsversion'), 'mobile release asked');
    // The menu shows the granted entries only; the group's children come with it.
    const entries = await t.page.locator('nav[aria-label="Side menu"] [data-path]').evaluateAll((els) =>
      els.map((e) => e.getAttribute('data-path')),
    );
    assert.deepEqual(entries, ['/homepage', '/company', '/template']);
  });

  test('the window entry "/index.html" starts the interface on the home page', async (t) => {
    await t.open('/index.html', { session: {} });
    await eventually('home route', async () => (await path(t)) === '/homepage');
    await t.page.getByText('Available Features').waitFor();
  });
});

describe('full loads', () => {
  test('a reload of a route whose segment holds a real id shows that route', async (t) => {
    const route = '/factory/FA000000001/module';
    await t.open(route, { session: {} });
    await t.page.locator('nav[aria-label="Side menu"]').waitFor();
    assert.equal(await path(t), route);
    assert.equal(await t.page.getByText('This page could not be found').count(), 0);
    await t.page.reload();
    await t.page.locator('nav[aria-label="Side menu"]').waitFor();
    await t.page.waitForTimeout(300);
    assert.equal(await path(t), route);
    assert.equal(await t.page.getByText('This page could not be found').count(), 0);
    assert.notEqual(await t.page.title(), '404: This page could not be found');
    assert.equal(await t.page.getByText('Available Features').count(), 0, 'not forwarded to the home page');
  });

  test('an address that is no route shows the 404 page', async (t) => {
    await t.open('/no_such_route/FA000000001', { session: {} });
    await t.page.getByText('This page could not be found').waitFor();
    assert.equal(await t.page.title(), '404: This page could not be found');
  });

  test('without a session a full load of a route goes to sign-in', async (t) => {
    await t.open('/factory/FA000000001/module');
    await eventually('login route', async () => (await path(t)) === '/login');
  });
});

describe('inactivity logout', () => {
  test('thirty minutes without input return to /login with both storages empty', async (t) => {
    // Seeded by hand: the harness's seed would write the session again on the next load.
    await t.blank();
    await t.page.evaluate(() => {
      const user = { user_id: 'USR00001', username: 'admin', user_role: 'ADMIN', company_id: 'CMP00001', change_password_yn: 'N', terms_conditions_yn: 'Y' };
      localStorage.setItem('access_token', 'e2e-session-token');
      localStorage.setItem('token_expiry', String(Date.now() + 3 * 3600_000));
      localStorage.setItem('UserID', 'USR00001');
      localStorage.setItem('UserRole', 'ADMIN');
      localStorage.setItem('currentUserData', JSON.stringify(user));
      localStorage.setItem('access_list', JSON.stringify(['VIEW_COMPANIES']));
      localStorage.setItem('FactoryID', 'FA000000001');
      sessionStorage.setItem('draft', 'kept until logout');
    });
    await t.page.clock.install();
    await t.page.goto(`${t.baseUrl}/homepage`);
    await t.page.getByText('Available Features').waitFor();

    await t.page.clock.runFor('29:00');
    await t.page.mouse.move(200, 200);
    await t.page.mouse.move(220, 240);
    await t.page.clock.runFor('29:00');
    assert.equal(await path(t), '/homepage', 'input restarts the wait');

    await t.page.clock.runFor('01:01');
    await eventually('login route', async () => (await path(t)) === '/login', 10_000);
    const left = await t.page.evaluate(() => ({
      token: localStorage.getItem('access_token'),
      expiry: localStorage.getItem('token_expiry'),
      user: localStorage.getItem('currentUserData'),
      access: localStorage.getItem('access_list'),
      factory: localStorage.getItem('FactoryID'),
      session: sessionStorage.length,
    }));
    assert.deepEqual(left, { token: null, expiry: null, user: null, access: null, factory: null, session: 0 });
  });
});
