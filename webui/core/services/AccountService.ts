// Accounts: the remote /manufacture/auth/ family (users, roles, links, password change) and, on the
// local main backend, this computer's device id and installed factory.
import { LONG_TIMEOUT, MAIN_BACKEND_URL, REMOTE_ACCOUNT_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope } from './envelope.ts';

const remote = serviceClient(REMOTE_ACCOUNT_URL);
const local = serviceClient(MAIN_BACKEND_URL, LONG_TIMEOUT);

export interface LocalDeviceId {
  device_id?: string;
}

export interface LocalFactory {
  factory_id?: string;
  [field: string]: unknown;
}

export interface ChangePasswordRequest {
  user_id: string;
  user_password: string;
  updated_by: string;
}

export const AccountService = {
  getLocalDeviceId(): Answer<Envelope<LocalDeviceId>> {
    return local.get('/manufacture/master/getlocaldeviceid');
  },
  getLocalFactory(): Answer<ListEnvelope<LocalFactory>> {
    return local.get('/manufacture/master/getlocalfactory');
  },
  /** `accessToken`, when given, goes along as `Authorization` (bare token), as the access-list call does. */
  changePassword(body: ChangePasswordRequest, accessToken?: string): Answer<Envelope<unknown>> {
    return remote.post('/manufacture/auth/changepassword', body, {
      headers: accessToken ? { 'Content-Type': 'application/json', Authorization: accessToken } : { 'Content-Type': 'application/json' },
    });
  },
};
