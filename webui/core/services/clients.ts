// Each module makes its own clients, once, when it loads.
import { EncryptingClient } from '../http/encryptingClient.ts';
import { TIMEOUT } from '../http/serviceUrls.ts';

export function serviceClient(baseURL: string, timeout: number = TIMEOUT): EncryptingClient {
  return EncryptingClient.create({ baseURL, timeout });
}
