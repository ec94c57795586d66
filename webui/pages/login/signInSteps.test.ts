import { describe, expect, it, vi } from 'vitest';
import type { AxiosResponse } from 'axios';
import { fakeAnswer } from '../../core/list/fakeAnswer.ts';
import { checkBeforeSignIn, signInWithFactory, type CheckOutcome, type SignInCalls } from './signInSteps.ts';

type Reply = () => Promise<AxiosResponse<unknown>>;
const body = (b: unknown): Reply => () => Promise.resolve(fakeAnswer(b));
const down: Reply = () => Promise.reject(new Error('Network Error'));
const CONNECTED = body({ error_code: 200, message: { status: 'success' } });
const CURRENT = body({ data: [{ version: '1.00.00' }], error: { code: 0, message: '' } });

function calls(over: Partial<Record<keyof SignInCalls, Reply>>): SignInCalls {
  return { checkConnection: CONNECTED, checkVersion: CURRENT, login: down, getAccessList: down, ...over } as SignInCalls;
}

describe('checks before sign-in', () => {
  const OFFLINE = 'Cannot connect to server. Please check your internet connection.';
  it.each<[string, Partial<Record<keyof SignInCalls, Reply>>, CheckOutcome['kind'], string[] | undefined, string]>([
    ['connection call fails', { checkConnection: down }, 'offline', ['Network error: No internet connection', OFFLINE], 'disconnected'],
    ['connection refused with its text', { checkConnection: body({ error_code: 500, error_message: 'Service down' }) }, 'offline', ['Service down', OFFLINE], 'disconnected'],
    ['connection refused without text', { checkConnection: body({ error_code: 500 }) }, 'offline', ['No internet connection', OFFLINE], 'disconnected'],
    ['the current version goes on', {}, 'go', undefined, 'connected'],
    ['a version call that fails goes on', { checkVersion: down }, 'go', undefined, 'connected'],
    ['a version answer that is no envelope goes on', { checkVersion: body('<html>') }, 'go', undefined, 'connected'],
    ['a version row under an error code goes on', { checkVersion: body({ data: [{ version: '0.99.00', force_update: 'Y' }], error: { code: 1, message: '' } }) }, 'go', undefined, 'connected'],
    ['a forced newer version stops', { checkVersion: body({ data: [{ version: '1.01.00', force_update: 'y' }], error: { code: 0, message: '' } }) }, 'update', undefined, 'connected'],
  ])('%s', async (_, over, kind, notices, lastStatus) => {
    const statuses: string[] = [];
    const outcome = await checkBeforeSignIn(calls(over), new Date(), { connection: (s) => statuses.push(s), message: () => undefined });
    expect(outcome.kind).toBe(kind);
    if (outcome.kind === 'offline') expect(outcome.notices).toEqual(notices);
    if (outcome.kind === 'update') expect(outcome.dialog).toMatchObject({ forced: true, title: 'Update Required' });
    expect(statuses).toEqual(['checking', lastStatus]);
  });
});

const ACCEPTED = { token_expired_at: 1_900_000_000, userid: 'U1', userrole: 'ADMIN', company_id: 'C1', status: 'NEED_SETTING' };
const signedIn = (record: unknown, message = '') => body({ data: record, error: { code: 0, message } });
const ACCESS = body({ data: ['VIEW_USER'], error: { code: 0, message: '' } });

function memoryStore() {
  const map = new Map<string, string>();
  return { map, setItem: (k: string, v: string) => map.set(k, v), getItem: (k: string) => map.get(k) ?? null };
}

describe('sign-in with the local factory', () => {
  it.each<[string, string | undefined, Partial<Record<keyof SignInCalls, Reply>>, string]>([
    ['no device id', undefined, { login: signedIn(ACCEPTED) }, 'Device ID not found. Please refresh the page.'],
    ['the call fails', 'D1', { login: down }, 'Network error: Login failed'],
    ['no data, with a message', 'D1', { login: body({ error: { code: 1, message: 'Unknown user' } }) }, 'Unknown user'],
    ['no data, no message', 'D1', { login: body({ error: { code: 1, message: '' } }) }, 'Invalid response from server'],
    ['a body that is no envelope', 'D1', { login: body('<html>') }, 'Invalid response from server'],
    ['refused, envelope text first', 'D1', { login: body({ data: { status: 'FALSE', message: 'Locked' }, error: { code: 1, message: 'Wrong password' } }) }, 'Wrong password'],
    ['refused, then the record text', 'D1', { login: signedIn({ status: 'FALSE', message: 'Locked' }) }, 'Locked'],
    ['refused without a text, even with a token', 'D1', { login: signedIn({ status: 'NO', token: 'x' }) }, 'Login failed'],
  ])('%s: "%s" and no key written', async (_, deviceId, over, notice) => {
    const store = memoryStore();
    const outcome = await signInWithFactory({ username: 'u', password: 'p', deviceId, localFactoryId: [] }, calls(over), store, () => 'tok');
    expect(outcome).toEqual({ kind: 'failed', notice });
    expect(store.map.size).toBe(0);
  });

  it('an accepted answer writes the keys, then reads the access list with the header token', async () => {
    const store = memoryStore();
    const access = vi.fn(ACCESS);
    const login = vi.fn(signedIn(ACCEPTED));
    const outcome = await signInWithFactory({ username: 'Admin', password: 'pw', deviceId: 'D1', localFactoryId: [] }, calls({ login, getAccessList: access }), store, () => 'tok-1');
    expect(outcome).toEqual({ kind: 'signedIn', answer: ACCEPTED });
    expect(login).toHaveBeenCalledWith({ username: 'Admin', password: 'pw', local_factory_id: [], device_id: 'D1' });
    expect(access).toHaveBeenCalledWith('tok-1');
    expect(store.map.get('access_token')).toBe('tok-1');
    expect(store.map.get('UserID')).toBe('U1');
    expect(store.map.get('access_list')).toBe('["VIEW_USER"]');
  });

  it('a failed access list keeps the written keys', async () => {
    const store = memoryStore();
    const outcome = await signInWithFactory({ username: 'u', password: 'p', deviceId: 'D1', localFactoryId: 'F1' }, calls({ login: signedIn(ACCEPTED), getAccessList: down }), store, () => 'tok');
    expect(outcome).toEqual({ kind: 'failed', notice: 'Network error: Login failed' });
    expect(store.map.get('UserID')).toBe('U1');
    expect(store.map.has('access_list')).toBe(false);
  });
});
