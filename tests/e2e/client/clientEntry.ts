// Test entry: puts the interface's real request client and token helpers on the page, so cases
// can drive them against the stand-in services.
import { create } from '../../../webui/core/http/encryptingClient.ts';
import { DEVICE_CORE_URL, INSTRUMENT_URL, MAIN_BACKEND_URL, REMOTE_ACCOUNT_URL } from '../../../webui/core/http/serviceUrls.ts';
import { encryptToToken, requestKey } from '../../../webui/core/http/requestToken.ts';
import { settings } from '../../../webui/settings.ts';

const clients = {
  main: create({ baseURL: MAIN_BACKEND_URL, timeout: 10_000 }),
  core: create({ baseURL: DEVICE_CORE_URL, timeout: 10_000 }),
  instrument: create({ baseURL: INSTRUMENT_URL, timeout: 10_000 }),
  account: create({ baseURL: REMOTE_ACCOUNT_URL, timeout: 10_000 }),
};

async function token(text: string): Promise<string> {
  return encryptToToken(text, await requestKey(settings.encryptionPassphrase, settings.encryptionSalt));
}

/** Makes the page look insecure to the client, so it takes the fallback road. */
function hideSubtle(): void {
  Object.defineProperty(globalThis.crypto, 'subtle', { value: undefined, configurable: true });
}

/** The HTTP status of a call, or -1 when no answer came. */
function status(p: Promise<{ status: number }>): Promise<number> {
  return p.then(
    (r) => r.status,
    (e: { response?: { status: number } }) => e.response?.status ?? -1,
  );
}

const api = { clients, token, hideSubtle, status, baseUrls: { main: MAIN_BACKEND_URL, core: DEVICE_CORE_URL, instrument: INSTRUMENT_URL, account: REMOTE_ACCOUNT_URL } };

export type ClientApi = typeof api;

(globalThis as unknown as { __client: ClientApi }).__client = api;
