// The sign-in sequence as plain steps over the service calls: connection check, version check,
// sign-in, session keys, access list. The page hook only draws what they report.
import type { AxiosResponse } from 'axios';
import type { SignInAnswer, SignInRequest, VersionRecord } from '../../core/services/AuthService.ts';
import { readConnection, readList, readOne } from '../../core/services/envelope.ts';
import { SessionKey, type StorageKey } from '../../core/session/keys.ts';
import { isAccepted, refusalNotice, sessionEntries, signInBody, type LocalFactoryId } from './signInAnswer.ts';
import { checkVersionRecord, type VersionDialog } from './versionRules.ts';

type Call<A extends unknown[] = []> = (...args: A) => Promise<AxiosResponse<unknown>>;

/** The calls the sequence makes (`AuthService`'s, or fakes in tests). */
export interface SignInCalls {
  checkConnection: Call;
  checkVersion: Call;
  login: Call<[SignInRequest]>;
  getAccessList: Call<[string]>;
}

export type ConnectionStatus = 'checking' | 'connected' | 'disconnected';

export type CheckOutcome =
  /** Sign in may go on. */
  | { kind: 'go' }
  /** The service cannot be reached: the error notices to show, in order. */
  | { kind: 'offline'; notices: string[] }
  /** The latest release stops the user with its dialog. */
  | { kind: 'update'; dialog: VersionDialog };

export interface CheckProgress {
  connection(status: ConnectionStatus): void;
  message(text: string): void;
}

/** The connection check, then the version check. */
export async function checkBeforeSignIn(calls: SignInCalls, now: Date, progress: CheckProgress): Promise<CheckOutcome> {
  progress.message('Checking connection...');
  progress.connection('checking');
  const connection = await readConnection(attempt(calls.checkConnection));
  if (!connection.ok) {
    progress.connection('disconnected');
    const first = connection.reason === 'network' ? 'Network error: No internet connection' : connection.message || 'No internet connection';
    return { kind: 'offline', notices: [first, 'Cannot connect to server. Please check your internet connection.'] };
  }
  progress.connection('connected');
  progress.message('Checking for updates...');
  // The version service being down, or answering with no record, never blocks sign-in.
  const version = await readList<VersionRecord>(attempt(calls.checkVersion));
  const row = version.rows[0];
  const verdict = checkVersionRecord(row && typeof row === 'object' ? row : undefined, now);
  return verdict.kind === 'dialog' ? { kind: 'update', dialog: verdict.dialog } : { kind: 'go' };
}

export interface SignInInput {
  username: string;
  password: string;
  deviceId: string | undefined;
  localFactoryId: LocalFactoryId;
}

export type SignInOutcome = { kind: 'failed'; notice: string } | { kind: 'signedIn'; answer: SignInAnswer };

/** Where the keys go (`sessionStore`, or a map in tests). */
export interface KeyStore {
  setItem(key: StorageKey, value: string): unknown;
  getItem(key: StorageKey): string | null;
}

/**
 * Signs in with the local factory id: a refused answer writes no key; an accepted one writes the
 * session keys in order, then the access list (the keys stay when that call fails).
 */
export async function signInWithFactory(input: SignInInput, calls: SignInCalls, store: KeyStore, token: (answer: AxiosResponse<unknown>) => string): Promise<SignInOutcome> {
  if (!input.deviceId) return { kind: 'failed', notice: 'Device ID not found. Please refresh the page.' };
  let headerToken = '';
  const read = await readOne<SignInAnswer | null>(
    attempt(() => calls.login(signInBody(input.username, input.password, input.localFactoryId, input.deviceId!))).then((res) => {
      headerToken = token(res);
      return res;
    }),
    { anyCode: true },
  );
  if (!read.ok) return { kind: 'failed', notice: 'Network error: Login failed' };
  const answer = read.value;
  if (!answer || typeof answer !== 'object') return { kind: 'failed', notice: read.message || 'Invalid response from server' };
  if (!isAccepted(answer)) return { kind: 'failed', notice: refusalNotice(read.message, answer) };

  for (const [key, value] of sessionEntries(answer, headerToken, input.username)) store.setItem(key, value);
  const access = await readOne<unknown>(attempt(() => calls.getAccessList(store.getItem(SessionKey.accessToken) ?? '')), { anyCode: true });
  if (!access.ok) return { kind: 'failed', notice: 'Network error: Login failed' };
  if (access.value !== undefined) store.setItem(SessionKey.accessList, JSON.stringify(access.value));
  return { kind: 'signedIn', answer };
}

/** A call that throws before it returns a promise counts as a failed call. */
function attempt(call: Call): Promise<AxiosResponse<unknown>> {
  try {
    return call();
  } catch (error) {
    return Promise.reject(error);
  }
}
