import { describe, expect, it } from 'vitest';
import { readList } from '../../core/services/envelope.ts';
import { fakeAnswer } from '../../core/list/fakeAnswer.ts';
import {
  isAccepted,
  localFactoryFrom,
  refusalNotice,
  routeAfterSignIn,
  sessionEntries,
  signInBody,
  type SignInAnswer,
} from './signInAnswer.ts';

describe('local factory id forms', () => {
  it.each([
    ['a row gives its id', { error: { code: 0 }, data: [{ factory_id: 'F0001' }] }, 'F0001'],
    ['no row gives nothing', { error: { code: 0 }, data: [] }, undefined],
    ['an error code gives the empty list', { error: { code: 1 }, data: [{ factory_id: 'F0001' }] }, []],
    ['an answer without a code gives the empty list', { data: [{ factory_id: 'F0001' }] }, []],
    ['a row of the wrong shape gives nothing', { error: { code: 0 }, data: ['F0001'] }, undefined],
  ])('%s', async (_n, body, want) => {
    expect(localFactoryFrom(await readList(Promise.resolve(fakeAnswer(body))))).toEqual(want);
  });

  it('sign-in body carries the three forms as JSON', () => {
    const json = (id: Parameters<typeof signInBody>[2]) => JSON.parse(JSON.stringify(signInBody('u', 'p', id, 'D1')));
    expect(json('F1')).toEqual({ username: 'u', password: 'p', local_factory_id: 'F1', device_id: 'D1' });
    expect(json([])).toEqual({ username: 'u', password: 'p', local_factory_id: [], device_id: 'D1' });
    expect(json(undefined)).toEqual({ username: 'u', password: 'p', device_id: 'D1' });
  });
});

const answer: SignInAnswer = {
  token_expired_at: 1_900_000_000,
  userid: 'U00001',
  userrole: 'ADMIN',
  company_id: 'C001',
  allowed_factory: [{ factory_id: 'F1', factory_name: 'ONE' }],
  assigned_factory: { factory_id: 'F1', factory_name: 'ONE', classification_id: 'K1', classification_name: 'KLS' },
  status: 'TRUE',
  need_change_password: 'N',
  need_terms_conditions: 'Y',
};

describe('session keys', () => {
  it('are written in order with the optional factory keys', () => {
    const entries = sessionEntries(answer, 'tok', 'Admin ');
    expect(entries.map(([k]) => k)).toEqual([
      'access_token', 'token_expiry', 'UserID', 'UserRole', 'CompanyID', 'Username', 'ListFactory',
      'FactoryID', 'FactoryName', 'FactoryClassificationID', 'FactoryClassificationName',
      'assigned_factory', 'loginResponseData', 'currentUserData',
    ]);
    const map = new Map(entries);
    expect(map.get('token_expiry')).toBe('1900000000000');
    expect(map.get('Username')).toBe('Admin ');
    expect(JSON.parse(map.get('currentUserData')!)).toEqual({
      user_id: 'U00001', username: 'Admin ', user_role: 'ADMIN', company_id: 'C001',
      change_password_yn: 'N', terms_conditions_yn: 'Y',
    });
  });

  it('leave out the factory keys the answer does not carry', () => {
    const { allowed_factory: _a, assigned_factory: _b, ...bare } = answer;
    const keys = sessionEntries(bare, 'tok', 'u').map(([k]) => k);
    expect(keys).not.toContain('ListFactory');
    expect(keys).not.toContain('FactoryID');
    expect(keys).not.toContain('assigned_factory');
  });

  it.each([
    ['TRUE', true], ['NEED_SETTING', true], ['FALSE', false], ['true', false], [undefined, false],
  ])('status %s accepted: %s', (status, want) => {
    expect(isAccepted({ ...answer, status })).toBe(want);
  });

  it('refusal text falls back from the error message to the record message', () => {
    expect(refusalNotice('Wrong password', { message: 'x' })).toBe('Wrong password');
    expect(refusalNotice('', { message: 'User locked' })).toBe('User locked');
    expect(refusalNotice(undefined, undefined)).toBe('Login failed');
  });
});

describe('route after sign-in', () => {
  it.each([
    ['Y', 'N', '/authenticationChangePassword', 'Redirecting to password change...'],
    ['Y', 'Y', '/authenticationChangePassword', 'Redirecting to password change...'],
    ['N', 'N', '/termsConditions', 'Loading terms and conditions...'],
    ['N', 'Y', '/homepage', 'Loading your dashboard...'],
  ])('change %s terms %s -> %s', (cp, tc, path, first) => {
    const r = routeAfterSignIn({ need_change_password: cp, need_terms_conditions: tc });
    expect(r.path).toBe(path);
    expect(r.firstMessage).toBe(first);
  });
});
