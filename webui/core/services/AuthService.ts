// Remote account service, /auth/ family: sign-in, checks, release records, one-time codes, terms.
import { LONG_TIMEOUT, REMOTE_ACCOUNT_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ConnectionEnvelope, Envelope, ListEnvelope } from './envelope.ts';
import { query } from './paging.ts';
import type { FactoryChoice } from '../session/keys.ts';

const remote = serviceClient(REMOTE_ACCOUNT_URL, LONG_TIMEOUT);

export interface VersionRecord {
  version?: string;
  force_update?: string;
  link?: string;
  created_at?: string;
}

export type { FactoryChoice };

export interface SignInRequest {
  username: string;
  password: string;
  /** A factory id, the empty list when none is known; left out when the backend had no row. */
  local_factory_id?: string | [];
  device_id: string;
}

/** `data` of the sign-in answer. */
export interface SignInAnswer {
  token_expired_at?: number | string;
  userid?: string | number;
  userrole?: string;
  company_id?: string | number;
  /** Entries as the service sends them: a field may be missing. */
  allowed_factory?: Partial<FactoryChoice>[];
  assigned_factory?: Partial<FactoryChoice>;
  status?: string;
  need_change_password?: string;
  need_terms_conditions?: string;
  message?: string;
  [field: string]: unknown;
}

/** Element 0 of the release calls' `data`. */
export interface AppRelease {
  app_name?: string;
  logo_url?: string;
  version?: string;
  link?: string;
  release_note?: string;
  qr_code_base64?: string;
  release_date?: string;
  created_at?: string;
  force_update?: string;
  update_available?: boolean | string;
}

export interface ResetPasswordRequest {
  email?: string;
  otp: string;
  new_password: string;
}

export interface AcceptTermsRequest {
  company_id: string;
  user_role: string;
  user_id: string;
}

export const AuthService = {
  checkConnection(): Answer<ConnectionEnvelope> {
    return remote.get('/auth/checkconnection');
  },
  checkVersion(): Answer<ListEnvelope<VersionRecord>> {
    return remote.get('/auth/getversion');
  },
  /** The session token comes back in the answer header `token`. */
  login(body: SignInRequest): Answer<Envelope<SignInAnswer>> {
    return remote.post('/auth/login', body);
  },
  /** `accessToken` is the stored token, sent as is (no scheme word). */
  getAccessList(accessToken: string): Answer<ListEnvelope<string>> {
    return remote.get('/auth/getuseraccesslist', { headers: { Authorization: accessToken } });
  },
  sendOtp(email: string): Answer<Envelope<unknown>> {
    return remote.get(`/auth/sendotp${query([['email', email]])}`);
  },
  resetPassword(body: ResetPasswordRequest): Answer<Envelope<unknown>> {
    return remote.post('/auth/resetpassword', body);
  },
  /** `accessToken`, when given, goes along as `Authorization` (bare token), as the access-list call does. */
  acceptTerms(body: AcceptTermsRequest, accessToken?: string): Answer<Envelope<unknown>> {
    return remote.post('/auth/acceptterms', body, accessToken ? { headers: { Authorization: accessToken } } : undefined);
  },
  getDesktopAppsVersion(): Answer<ListEnvelope<AppRelease>> {
    return remote.get('/auth/getdesktopappsversion');
  },
  getMobileAppsVersion(): Answer<ListEnvelope<AppRelease>> {
    return remote.get('/auth/getmobileappsversion');
  },
};
