import { AxiosError, type AxiosResponse } from 'axios';
import { describe, expect, it } from 'vitest';
import { readFile } from './envelope.ts';

const config = { headers: {} } as AxiosResponse['config'];
const answer = (data: unknown, status = 200) => Promise.resolve({ data, status, statusText: '', headers: {}, config } as AxiosResponse);
const bytes = (text: string) => new TextEncoder().encode(text);

describe('readFile', () => {
  it.each([
    ['a PDF as an ArrayBuffer', answer(bytes('%PDF-1.4\n...').buffer), true],
    ['a PDF as a byte view', answer(bytes('%PDF-1.7')), true],
    ['a JSON envelope as bytes', answer(bytes('{"data":null,"error":{"code":1,"message":"x"}}').buffer), false],
    ['an HTML error page', answer(bytes('<html>Bad Gateway</html>').buffer), false],
    ['an empty body', answer(new ArrayBuffer(0)), false],
    ['a body shorter than the signature', answer(bytes('%PD').buffer), false],
    ['a parsed object', answer({ data: 'x' }), false],
    ['a PDF with a non-success status', answer(bytes('%PDF-1.4').buffer, 302), false],
  ])('%s', async (_name, call, ok) => {
    const r = await readFile(call, '%PDF-');
    expect(r.ok).toBe(ok);
    if (r.ok) expect(new TextDecoder().decode(r.bytes.slice(0, 5))).toBe('%PDF-');
    else expect(r.reason).toBe('content');
  });

  it('a failed call is a network failure', async () => {
    const r = await readFile(Promise.reject(new AxiosError('Request failed with status code 500', AxiosError.ERR_BAD_RESPONSE)), '%PDF-');
    expect(r).toMatchObject({ ok: false, reason: 'network' });
  });
});
