// Addresses the one-time code may be sent to: local@domain.tld with no blanks and one "@".
const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

export function isValidEmail(address: string): boolean {
  return EMAIL.test(address);
}

/** Notice for an address that may not be sent, or nothing when it may. */
export function emailProblem(address: string): string | undefined {
  if (address === '') return 'Please enter your email';
  if (!isValidEmail(address)) return 'Please enter a valid email address';
  return undefined;
}
