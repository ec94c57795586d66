// Rules a new password must meet before the change is sent.

export function changePasswordProblem(newPassword: string, confirmPassword: string): string | undefined {
  if (newPassword === '' || confirmPassword === '') return 'Please fill in both password fields';
  if (newPassword !== confirmPassword) return 'New password and confirm password do not match';
  const length = Array.from(newPassword).length;
  if (length < 6 || length > 100) return 'Password must be between 6 and 100 characters';
  if (!/[A-Za-z]/.test(newPassword) || !/[0-9]/.test(newPassword)) {
    return 'Password must include both letters and numbers';
  }
  return undefined;
}
