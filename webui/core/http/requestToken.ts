// Request tokens: AES-256-GCM under a PBKDF2-HMAC-SHA-256 key, written as base64url without padding
// (12-byte nonce, ciphertext, 16-byte tag). The services derive the same key from the same settings.

const ITERATIONS = 100_000;
const NONCE_BYTES = 12;

const encoder = new TextEncoder();

export function deriveRequestKey(passphrase: string, salt: string): Promise<CryptoKey> {
  const subtle = globalThis.crypto.subtle;
  return subtle
    .importKey('raw', encoder.encode(passphrase), 'PBKDF2', false, ['deriveKey'])
    .then((base) =>
      subtle.deriveKey(
        { name: 'PBKDF2', hash: 'SHA-256', salt: encoder.encode(salt), iterations: ITERATIONS },
        base,
        { name: 'AES-GCM', length: 256 },
        false,
        ['encrypt', 'decrypt'],
      ),
    );
}

// Deriving costs 100,000 HMAC rounds; the key only depends on the settings, so it is made once.
const keyCache = new Map<string, Promise<CryptoKey>>();
let reuseKey = true;

/** Turns key reuse off or on; only the client benchmark compares the two. */
export function setKeyReuse(on: boolean): void {
  reuseKey = on;
  keyCache.clear();
}

export function requestKey(passphrase: string, salt: string): Promise<CryptoKey> {
  if (!reuseKey) return deriveRequestKey(passphrase, salt);
  const id = `${passphrase.length}:${passphrase}${salt}`;
  let key = keyCache.get(id);
  if (!key) {
    key = deriveRequestKey(passphrase, salt);
    keyCache.set(id, key);
    // A failed derivation must not stay cached: the next request tries again.
    key.catch(() => keyCache.delete(id));
  }
  return key;
}

export function toBase64Url(bytes: Uint8Array): string {
  let bin = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    bin += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return btoa(bin).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

export async function encryptToToken(text: string, key: CryptoKey): Promise<string> {
  const nonce = globalThis.crypto.getRandomValues(new Uint8Array(NONCE_BYTES));
  const sealed = await globalThis.crypto.subtle.encrypt(
    { name: 'AES-GCM', iv: nonce, tagLength: 128 },
    key,
    encoder.encode(text),
  );
  const out = new Uint8Array(NONCE_BYTES + sealed.byteLength);
  out.set(nonce, 0);
  out.set(new Uint8Array(sealed), NONCE_BYTES);
  return toBase64Url(out);
}
