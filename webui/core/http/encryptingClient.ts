// The one HTTP client every service module sends through. Before a request leaves, its path (with
// the query) becomes a request token and a JSON body becomes { payload: token }; answers come back
// as the services sent them. Where the page cannot encrypt, the service is asked to; where that
// fails too, the request goes out plain, which the services also accept.
import axios, {
  AxiosHeaders,
  type AxiosInstance,
  type AxiosRequestConfig,
  type AxiosResponse,
  type CreateAxiosDefaults,
} from 'axios';
import { settings } from '../../settings.ts';
import { encryptToToken, requestKey } from './requestToken.ts';
import { MAIN_BACKEND_URL } from './serviceUrls.ts';

export type QueryValue = string | number | boolean | null | undefined;
export type QueryParams = Readonly<Record<string, QueryValue>>;

/** Options of one request: axios' own, with `params` limited to flat query values. */
export interface RequestOptions extends Omit<AxiosRequestConfig, 'url' | 'method' | 'data' | 'baseURL' | 'params'> {
  params?: QueryParams;
}

type Verb = 'get' | 'post' | 'put' | 'patch' | 'delete';
type BodyVerb = Exclude<Verb, 'get'>;

export interface EncryptingClient extends Omit<AxiosInstance, Verb | 'create'> {
  get<T = unknown>(url: string, options?: RequestOptions): Promise<AxiosResponse<T>>;
  post<T = unknown>(url: string, body?: object, options?: RequestOptions): Promise<AxiosResponse<T>>;
  put<T = unknown>(url: string, body?: object, options?: RequestOptions): Promise<AxiosResponse<T>>;
  patch<T = unknown>(url: string, body?: object, options?: RequestOptions): Promise<AxiosResponse<T>>;
  delete<T = unknown>(url: string, body?: object, options?: RequestOptions): Promise<AxiosResponse<T>>;
  /** A new client with its own base URL and time-out; it encrypts like this one. */
  create(options?: CreateAxiosDefaults): EncryptingClient;
}

const ENCRYPTED_HEADER = 'X-Encrypted-Endpoint';
const PLACEHOLDER_ORIGIN = 'http://placeholder.invalid';

interface Sealed {
  value: string;
  encrypted: boolean;
}

/**
 * The URL a GET goes to: the caller's query, then `params` in their order, written again in form
 * encoding ("+" for a space). Empty entries drop out, and so does a "?" with nothing behind it.
 */
export function buildGetUrl(url: string, params?: QueryParams): string {
  const cut = url.indexOf('?');
  const path = cut < 0 ? url : url.slice(0, cut);
  const query = new URLSearchParams(cut < 0 ? '' : url.slice(cut + 1));
  for (const [name, value] of Object.entries(params ?? {})) {
    if (value === undefined) continue;
    query.append(name, value === null ? '' : String(value));
  }
  const text = query.toString();
  return text ? `${path}?${text}` : path;
}

// Decided per encryption: the page may lose its secure context (e.g. opened over plain HTTP).
function secureMode(): boolean {
  return globalThis.isSecureContext !== false && globalThis.crypto?.subtle !== undefined;
}

const trimSlashes = (url: string) => url.replace(/\/+$/, '');

async function askService(baseURL: string, route: string, text: string): Promise<string | null> {
  try {
    const res = await globalThis.fetch(`${trimSlashes(baseURL) || MAIN_BACKEND_URL}${route}`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ data: text, key: settings.encryptionPassphrase }),
    });
    if (!res.ok) return null;
    const answer: unknown = await res.json();
    const token = (answer as { encrypted?: unknown } | null)?.encrypted;
    return typeof token === 'string' && token !== '' ? token : null;
  } catch {
    return null;
  }
}

async function seal(text: string, baseURL: string, route: '/api/encrypt-endpoint' | '/api/encrypt'): Promise<Sealed> {
  if (secureMode()) {
    const key = await requestKey(settings.encryptionPassphrase, settings.encryptionSalt);
    return { value: await encryptToToken(text, key), encrypted: true };
  }
  const token = await askService(baseURL, route, text);
  return token === null ? { value: text, encrypted: false } : { value: token, encrypted: true };
}

/** The path value and whether it went encrypted; never throws, the plain text is the fallback. */
async function sealPath(text: string, baseURL: string): Promise<Sealed> {
  try {
    let path = text;
    let query = '';
    try {
      const parsed = new URL(text, PLACEHOLDER_ORIGIN);
      path = parsed.pathname;
      query = parsed.search;
    } catch {
      // unparsable: the whole text is the path
    }
    const remote = trimSlashes(settings.remoteAccountBaseUrl);
    if (remote !== '' && trimSlashes(baseURL) === remote && path.startsWith('/manufacture/')) {
      // The account service routes /manufacture/ by its plain prefix: only the last segment is hidden.
      const cut = path.lastIndexOf('/');
      const segment = await seal(path.slice(cut + 1), baseURL, '/api/encrypt-endpoint');
      return { value: `${path.slice(0, cut)}/${segment.value}${query}`, encrypted: segment.encrypted };
    }
    return await seal(text, baseURL, '/api/encrypt-endpoint');
  } catch {
    return { value: text, encrypted: false };
  }
}

function mergedHeaders(headers: RequestOptions['headers']): AxiosHeaders {
  const out = new AxiosHeaders(headers as ConstructorParameters<typeof AxiosHeaders>[0]);
  out.set('Content-Type', 'application/json');
  out.delete(ENCRYPTED_HEADER);
  return out;
}

async function sendGet<T>(inner: AxiosInstance, url: string, options: RequestOptions = {}): Promise<AxiosResponse<T>> {
  const { params, headers, ...rest } = options;
  const path = await sealPath(buildGetUrl(url, params), inner.defaults.baseURL ?? '');
  const merged = mergedHeaders(headers);
  if (path.encrypted) merged.set(ENCRYPTED_HEADER, 'true');
  return inner.request<T>({ ...rest, method: 'get', url: path.value, headers: merged });
}

async function sendWithBody<T>(
  inner: AxiosInstance,
  method: BodyVerb,
  url: string,
  body: object | undefined,
  options: RequestOptions = {},
): Promise<AxiosResponse<T>> {
  const { headers, ...rest } = options;
  const baseURL = inner.defaults.baseURL ?? '';
  const path = await sealPath(url, baseURL);
  // A failure of the page's own crypto while sealing the body fails the request, as it should.
  const sealedBody = await seal(JSON.stringify(body ?? {}), baseURL, '/api/encrypt');
  const merged = mergedHeaders(headers);
  if (path.encrypted && sealedBody.encrypted) {
    merged.set(ENCRYPTED_HEADER, 'true');
    return inner.request<T>({ ...rest, method, url: path.value, data: { payload: sealedBody.value }, headers: merged });
  }
  return inner.request<T>({ ...rest, method, url, data: body, headers: merged });
}

function wrap(inner: AxiosInstance): EncryptingClient {
  const own: Pick<EncryptingClient, Verb | 'create'> = {
    get: (url, options) => sendGet(inner, url, options),
    post: (url, body, options) => sendWithBody(inner, 'post', url, body, options),
    put: (url, body, options) => sendWithBody(inner, 'put', url, body, options),
    patch: (url, body, options) => sendWithBody(inner, 'patch', url, body, options),
    delete: (url, body, options) => sendWithBody(inner, 'delete', url, body, options),
    create: (options) => wrap(axios.create(options)),
  };
  // Everything but the verbs and create stays the underlying client's own (defaults, interceptors...).
  return new Proxy(inner, {
    get(target, prop, receiver) {
      if (typeof prop === 'string' && Object.hasOwn(own, prop)) return own[prop as keyof typeof own];
      return Reflect.get(target, prop, receiver);
    },
  }) as unknown as EncryptingClient;
}

/** The client without a base URL; service modules call `EncryptingClient.create(...)` on it. */
export const EncryptingClient: EncryptingClient = wrap(axios.create());

export const create = (options?: CreateAxiosDefaults): EncryptingClient => EncryptingClient.create(options);
