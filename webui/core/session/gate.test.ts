import { describe, expect, it } from 'vitest';
import { decideGate, GateRunner, gateRouteClass, landingPath, MAX_GATE_RUNS, SESSION_EXPIRED_TEXT, type GateInput } from './gate.ts';

const NOW = 1_700_000_000_000;

function user(changePassword: string, terms: string): string {
  return JSON.stringify({
    user_id: 'U1',
    username: 'qc',
    user_role: 'ADMIN',
    company_id: 'C1',
    change_password_yn: changePassword,
    terms_conditions_yn: terms,
  });
}

const DONE = user('N', 'Y');
const PASSWORD = user('Y', 'N');
const TERMS = user('N', 'N');

type Row = [label: string, path: string, token: string | null, expiry: string | null, userData: string | null, expected: string];

// expected: "stay", or "<target>" plus " clear" when storage is cleared and " expired" with the notice.
const rows: Row[] = [
  // step 3: pre-sign-in routes only ever go home, and only with a whole valid session
  ['login, valid session, nothing pending', '/login', 't', `${NOW + 1}`, DONE, '/homepage'],
  ['login, expiry equal to now is no longer valid', '/login', 't', `${NOW}`, DONE, 'stay'],
  ['login, password change pending', '/login', 't', `${NOW + 1}`, PASSWORD, 'stay'],
  ['login, terms pending', '/sendOTP', 't', `${NOW + 1}`, TERMS, 'stay'],
  ['forgotPassword, no token', '/forgotPassword', null, null, null, 'stay'],
  ['login, expired session is not cleared', '/login', 't', `${NOW - 1}`, DONE, 'stay'],
  ['login, unparsable user data', '/login', 't', `${NOW + 1}`, '{oops', 'stay'],
  // step 4
  ['protected, no token', '/homepage', null, `${NOW + 1}`, DONE, '/login clear'],
  ['protected, empty token', '/company', '', `${NOW + 1}`, DONE, '/login clear'],
  ['first-login route, no token', '/termsConditions', null, null, null, '/login clear'],
  // step 5
  ['protected, expired', '/company', 't', `${NOW - 1}`, DONE, '/login clear expired'],
  ['protected, expiry equal to now is not yet expired', '/company', 't', `${NOW}`, DONE, 'stay'],
  ['protected, expiry missing counts as expired', '/company', 't', null, DONE, '/login clear expired'],
  ['protected, expiry not a number counts as expired', '/company', 't', 'soon', DONE, '/login clear expired'],
  ['protected, expiry with trailing text reads its digits', '/company', 't', `${NOW + 5}ms`, DONE, 'stay'],
  // step 6
  ['protected, no user data', '/company', 't', `${NOW + 1}`, null, '/login clear'],
  ['protected, unparsable user data', '/company', 't', `${NOW + 1}`, '{oops', '/login clear'],
  ['protected, user data not an object', '/company', 't', `${NOW + 1}`, '42', '/login clear'],
  // step 7
  ['protected, password pending', '/company', 't', `${NOW + 1}`, PASSWORD, '/authenticationChangePassword'],
  ['terms page, password pending', '/termsConditions', 't', `${NOW + 1}`, PASSWORD, '/authenticationChangePassword'],
  ['password page, password pending', '/authenticationChangePassword', 't', `${NOW + 1}`, PASSWORD, 'stay'],
  // step 8
  ['protected, terms pending', '/homepage', 't', `${NOW + 1}`, TERMS, '/termsConditions'],
  ['password page, only terms pending', '/authenticationChangePassword', 't', `${NOW + 1}`, TERMS, '/termsConditions'],
  ['terms page, terms pending', '/termsConditions', 't', `${NOW + 1}`, TERMS, 'stay'],
  // step 9
  ['terms page, nothing pending', '/termsConditions', 't', `${NOW + 1}`, DONE, '/homepage'],
  ['password page, nothing pending', '/authenticationChangePassword', 't', `${NOW + 1}`, DONE, '/homepage'],
  // step 10
  ['landing', '/', 't', `${NOW + 1}`, DONE, '/homepage'],
  ['empty path', '', 't', `${NOW + 1}`, DONE, '/homepage'],
  ['landing without a session goes to sign-in first', '/', null, null, null, '/login clear'],
  // protected routes that pass
  ['home', '/homepage', 't', `${NOW + 1}`, DONE, 'stay'],
  ['route with a real id', '/factory/FA0001/module', 't', `${NOW + 1}`, DONE, 'stay'],
  ['address that is no route', '/no/such/page', 't', `${NOW + 1}`, DONE, 'stay'],
];

function describeDecision(input: GateInput): string {
  const d = decideGate(input);
  if (d.action === 'stay') return 'stay';
  return [d.to, d.clearStorage ? 'clear' : '', d.notice === SESSION_EXPIRED_TEXT ? 'expired' : '']
    .filter(Boolean)
    .join(' ');
}

describe('session gate decision', () => {
  it.each(rows)('%s', (_label, path, token, expiryText, userDataText, expected) => {
    expect(describeDecision({ path, token, expiryText, userDataText, now: NOW })).toBe(expected);
  });

  it.each([
    ['/login', 'preSignIn'],
    ['/forgotPassword', 'preSignIn'],
    ['/sendOTP', 'preSignIn'],
    ['/authenticationChangePassword', 'firstLogin'],
    ['/termsConditions', 'firstLogin'],
    ['/login/extra', 'protected'],
    ['/403', 'protected'],
  ])('%s is a %s route', (path, cls) => {
    expect(gateRouteClass(path)).toBe(cls);
  });
});

// The page a full load ends on: the start loads its bundles before the first draw.
describe('landing path, following the redirects', () => {
  it.each([
    ['entry page without a session', '/', null, null, null, '/login'],
    ['entry page with an expired session', '/', 't', `${NOW - 1}`, DONE, '/login'],
    ['entry page with a session', '/', 't', `${NOW + 1}`, DONE, '/homepage'],
    ['entry page, password change pending', '/', 't', `${NOW + 1}`, PASSWORD, '/authenticationChangePassword'],
    ['entry page, terms pending', '/', 't', `${NOW + 1}`, TERMS, '/termsConditions'],
    ['sign-in with a valid session', '/login', 't', `${NOW + 1}`, DONE, '/homepage'],
    ['a page that passes', '/factory/FA0001/module', 't', `${NOW + 1}`, DONE, '/factory/FA0001/module'],
  ] satisfies Row[])('%s', (_label, path, token, expiryText, userDataText, expected) => {
    expect(landingPath({ path, token, expiryText, userDataText, now: NOW })).toBe(expected);
  });
});

describe('gate runner', () => {
  const expired: GateInput = { path: '/company', token: 't', expiryText: '1', userDataText: DONE, now: NOW };
  const valid: GateInput = { ...expired, expiryText: `${NOW + 1}` };

  it('does nothing while a redirect is under way, until the route changes', () => {
    const runner = new GateRunner();
    expect(runner.run(expired)).toMatchObject({ action: 'redirect', to: '/login' });
    expect(runner.run(expired)).toBeNull();
    expect(runner.run({ ...valid, path: '/homepage' })).toEqual({ action: 'stay' });
  });

  it('stops after five runs on one route and starts again on the next', () => {
    const runner = new GateRunner();
    for (let i = 0; i < MAX_GATE_RUNS; i += 1) {
      expect(runner.run(expired), `run ${i + 1}`).not.toBeNull();
      runner.settle();
    }
    expect(runner.run(expired)).toBeNull();
    expect(runner.stoppedOn('/company')).toBe(true);
    expect(runner.stoppedOn('/homepage')).toBe(false);
    expect(runner.run({ ...expired, path: '/user' })).toMatchObject({ action: 'redirect' });
  });

  it('counts runs that let the route through too', () => {
    const runner = new GateRunner();
    for (let i = 0; i < MAX_GATE_RUNS; i += 1) expect(runner.run(valid)).toEqual({ action: 'stay' });
    expect(runner.run(valid)).toBeNull();
  });
});
