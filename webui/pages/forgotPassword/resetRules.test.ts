import { describe, expect, it } from 'vitest';
import { canSubmitReset, otpDigits, resetProblem } from './resetRules.ts';

describe('code field', () => {
  it.each([
    ['123', '123'],
    ['123a', '123'],
    ['a1b2c3d4e5f6g7', '123456'],
    ['12 34-56', '123456'],
    ['١٢٣', ''],
    ['abc', ''],
  ])('%j keeps %j', (typed, kept) => {
    expect(otpDigits(typed)).toBe(kept);
  });
});

describe('reset checks in order', () => {
  it.each([
    [{ otp: '', newPassword: '', confirmPassword: '' }, 'Please enter 6-digit OTP'],
    [{ otp: '12345', newPassword: 'abcdef', confirmPassword: 'abcdef' }, 'Please enter 6-digit OTP'],
    [{ otp: '123456', newPassword: '', confirmPassword: 'abcdef' }, 'Please enter new password and confirmation'],
    [{ otp: '123456', newPassword: 'abcdef', confirmPassword: 'abcdeg' }, 'Passwords do not match'],
    [{ otp: '123456', newPassword: 'abc', confirmPassword: 'abcd' }, 'Passwords do not match'],
    [{ otp: '123456', newPassword: 'abcde', confirmPassword: 'abcde' }, 'Password must be at least 6 characters'],
    [{ otp: '123456', newPassword: 'abcdef', confirmPassword: 'abcdef' }, undefined],
  ])('%j -> %j', (form, want) => {
    expect(resetProblem(form)).toBe(want);
  });

  it('button needs six digits and both passwords', () => {
    expect(canSubmitReset({ otp: '123456', newPassword: 'a', confirmPassword: 'b' })).toBe(true);
    expect(canSubmitReset({ otp: '12345', newPassword: 'a', confirmPassword: 'b' })).toBe(false);
    expect(canSubmitReset({ otp: '123456', newPassword: 'a', confirmPassword: '' })).toBe(false);
  });
});
