import { describe, expect, it } from 'vitest';
import { changePasswordProblem } from './passwordRules.ts';

describe('new password rules in order', () => {
  it.each([
    ['empty new', '', 'abc123', 'Please fill in both password fields'],
    ['empty confirmation', 'abc123', '', 'Please fill in both password fields'],
    ['different', 'abc123', 'abc124', 'New password and confirm password do not match'],
    ['five characters', 'abc12', 'abc12', 'Password must be between 6 and 100 characters'],
    ['101 characters', 'a1'.repeat(50) + 'b', 'a1'.repeat(50) + 'b', 'Password must be between 6 and 100 characters'],
    ['six letters', 'abcdef', 'abcdef', 'Password must include both letters and numbers'],
    ['six digits', '123456', '123456', 'Password must include both letters and numbers'],
    ['non-ASCII letters do not count', 'ééééé1', 'ééééé1', 'Password must include both letters and numbers'],
    ['mixed six', 'ab12cd', 'ab12cd', undefined],
    ['100 characters', 'a1'.repeat(50), 'a1'.repeat(50), undefined],
  ])('%s', (_n, pw, confirm, want) => {
    expect(changePasswordProblem(pw, confirm)).toBe(want);
  });
});
