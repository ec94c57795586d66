// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { decryptToken, encryptToken, requestKey, TokenError } from './crypto.ts';

const key = requestKey('dmVsbG9yYW4tZGV2LXRlc3QtcGFzc3BocmFzZS0zMmI=', 'devsalt-abc');

describe('request tokens', () => {
  it('round-trips UTF-8 text exactly, with fresh nonces', () => {
    const text = '/auth/login?x=Ä ✓ 水&y=';
    const a = encryptToken(text, key);
    expect(decryptToken(a, key)).toBe(text);
    expect(encryptToken(text, key)).not.toBe(a);
    expect(a).toMatch(/^[A-Za-z0-9_-]+$/);
    // 12-byte nonce + ciphertext + 16-byte tag
    expect(Buffer.from(a, 'base64url').length).toBe(12 + Buffer.byteLength(text) + 16);
  });

  it('derives the key the page derives (PBKDF2-HMAC-SHA-256, 100,000 rounds) once', async () => {
    const subtle = globalThis.crypto.subtle;
    const enc = new TextEncoder();
    const base = await subtle.importKey('raw', enc.encode('dmVsbG9yYW4tZGV2LXRlc3QtcGFzc3BocmFzZS0zMmI='), 'PBKDF2', false, ['deriveBits']);
    const bits = await subtle.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt: enc.encode('devsalt-abc'), iterations: 100_000 }, base, 256);
    expect(Buffer.from(bits).equals(key)).toBe(true);
    expect(requestKey('dmVsbG9yYW4tZGV2LXRlc3QtcGFzc3BocmFzZS0zMmI=', 'devsalt-abc')).toBe(key);
  });

  const good = encryptToken('/manufacture/master/getmunit', key);
  const bytes = Buffer.from(good, 'base64url');
  const flip = (at: number) => {
    const b = Buffer.from(bytes);
    b[at] = b[at]! ^ 0x80;
    return b.toString('base64url');
  };
  it.each([
    ['a changed nonce byte', flip(0)],
    ['a changed ciphertext byte', flip(12)],
    ['a changed tag byte', flip(bytes.length - 1)],
    ['a token cut short', good.slice(0, 20)],
    ['standard Base64 characters', `${good.slice(0, -1)}+`],
    ['padding', `${good}=`],
    ['another key', encryptToken('/x', requestKey('other', 'devsalt-abc'))],
    ['nothing', ''],
  ])('refuses %s', (_name, token) => {
    expect(() => decryptToken(token, key)).toThrow(TokenError);
  });
});
