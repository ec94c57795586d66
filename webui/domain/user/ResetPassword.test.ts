import { describe, expect, it } from 'vitest';
import { fakeAnswer } from '../../core/list/fakeAnswer.ts';
import { writeResult } from '../../core/services/envelope.ts';
import { failedWrites } from '../../core/testing/badAnswers.ts';
import { RESET_NOTICES } from './ResetPassword.tsx';
import { generatedPasswordOf } from './PasswordField.tsx';

describe('the operator reset reads its own success code', () => {
  it.each<[string, unknown, boolean, string]>([
    ['code 200, status false', { data: 'Tmp9xQ2w', error: { code: 200, message: 'Password reset', status: false } }, true, 'Tmp9xQ2w'],
    ['code 200 without a status', { data: 'Tmp9xQ2w', error: { code: 200, message: '' } }, true, 'Tmp9xQ2w'],
    ['code 200, status true', { data: 'Tmp9xQ2w', error: { code: 200, message: 'Reset refused', status: true } }, false, 'Reset refused'],
    ['code 0 (the other calls\' success)', { data: 'Tmp9xQ2w', error: { code: 0, message: '' } }, false, 'Server error: Failed to reset password'],
    ['a refusal with its message', { data: null, error: { code: 1, message: 'Your current password is incorrect' } }, false, 'Your current password is incorrect'],
  ])('%s', async (_, body, ok, text) => {
    const result = await writeResult(Promise.resolve(fakeAnswer(body)), RESET_NOTICES);
    expect([result.ok, result.text]).toEqual([ok, text]);
  });

  it.each(failedWrites.map((b) => [b.name, b] as const))('%s fails', async (_, bad) => {
    expect((await writeResult(bad.call(), RESET_NOTICES)).ok).toBe(false);
  });
});

describe('the generated password', () => {
  it.each<[unknown, string]>([
    [{ data: null, error: { code: 0, message: '' }, generated_password: 'Ab3$kLm9Qr2!' }, 'Ab3$kLm9Qr2!'],
    [{ data: { generated_password: 'nested' }, error: { code: 0, message: '' } }, ''],
    [{ generated_password: 12345678 }, ''],
    ['<html>', ''],
    [null, ''],
  ])('%j gives %j', (body, password) => {
    expect(generatedPasswordOf(body)).toBe(password);
  });
});
