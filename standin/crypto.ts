// Request tokens as the services read them: base64url (no padding) of a 12-byte nonce, the
// AES-256-GCM ciphertext and its 16-byte tag, under a PBKDF2-HMAC-SHA-256 key (100,000 rounds).
import { createCipheriv, createDecipheriv, pbkdf2Sync, randomBytes } from 'node:crypto';

const ITERATIONS = 100_000;
const NONCE_BYTES = 12;
const TAG_BYTES = 16;

export class TokenError extends Error {}

const keys = new Map<string, Buffer>();

/** The shared key; derived once per passphrase and salt (each derivation costs ~50 ms). */
export function requestKey(passphrase: string, salt: string): Buffer {
  const id = `${passphrase.length}:${passphrase}${salt}`;
  let key = keys.get(id);
  if (!key) {
    key = pbkdf2Sync(Buffer.from(passphrase, 'utf8'), Buffer.from(salt, 'utf8'), ITERATIONS, 32, 'sha256');
    keys.set(id, key);
  }
  return key;
}

export function encryptToken(text: string, key: Buffer): string {
  const nonce = randomBytes(NONCE_BYTES);
  const cipher = createCipheriv('aes-256-gcm', key, nonce, { authTagLength: TAG_BYTES });
  const sealed = Buffer.concat([cipher.update(text, 'utf8'), cipher.final()]);
  return Buffer.concat([nonce, sealed, cipher.getAuthTag()]).toString('base64url');
}

const TOKEN_CHARS = /^[A-Za-z0-9_-]+$/;

/** The UTF-8 text of a token; throws TokenError when it is malformed or its tag fails. */
export function decryptToken(token: string, key: Buffer): string {
  // Buffer's base64url decoder skips stray characters; a token must not hold any.
  if (!TOKEN_CHARS.test(token) || token.length % 4 === 1) throw new TokenError('token is not base64url');
  const bytes = Buffer.from(token, 'base64url');
  if (bytes.length < NONCE_BYTES + TAG_BYTES) throw new TokenError('token too short');
  const nonce = bytes.subarray(0, NONCE_BYTES);
  const tag = bytes.subarray(bytes.length - TAG_BYTES);
  const sealed = bytes.subarray(NONCE_BYTES, bytes.length - TAG_BYTES);
  const decipher = createDecipheriv('aes-256-gcm', key, nonce, { authTagLength: TAG_BYTES });
  decipher.setAuthTag(tag);
  let plain: Buffer;
  try {
    plain = Buffer.concat([decipher.update(sealed), decipher.final()]);
  } catch {
    throw new TokenError('token tag check failed');
  }
  const text = new TextDecoder('utf-8', { fatal: true });
  try {
    return text.decode(plain);
  } catch {
    throw new TokenError('token is not UTF-8');
  }
}
