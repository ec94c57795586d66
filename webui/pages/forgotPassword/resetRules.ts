// Checks of the reset form and the one-time code field.

export const OTP_LENGTH = 6;
export const RESEND_SECONDS = 30;

/** Keeps only the digits of what was typed or pasted, at most the first six. */
export function otpDigits(input: string): string {
  return input.replace(/[^0-9]/g, '').slice(0, OTP_LENGTH);
}

export interface ResetForm {
  otp: string;
  newPassword: string;
  confirmPassword: string;
}

/** First failing check as its notice, in the page's order, or nothing. */
export function resetProblem(f: ResetForm): string | undefined {
  if (f.otp.length !== OTP_LENGTH) return 'Please enter 6-digit OTP';
  if (f.newPassword === '' || f.confirmPassword === '') return 'Please enter new password and confirmation';
  if (f.newPassword !== f.confirmPassword) return 'Passwords do not match';
  if (f.newPassword.length < 6) return 'Password must be at least 6 characters';
  return undefined;
}

export function canSubmitReset(f: ResetForm): boolean {
  return f.otp.length === OTP_LENGTH && f.newPassword !== '' && f.confirmPassword !== '';
}
