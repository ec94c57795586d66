import { describe, expect, it } from 'vitest';
import { fieldError, formErrors } from '../../core/form/index.ts';
import { COMPANY_USER_RULES, EDIT_RULES, EMPTY_USER, isEmail, REGISTRATION_RULES, type UserForm } from './userRules.ts';

describe('e-mail address', () => {
  it.each<[string, boolean]>([
    ['a@b.co', true],
    ['first.last@sub.example.id', true],
    ['a b@c.de', false],
    ['a@b', false],
    ['a@b.', false],
    ['@b.co', false],
    ['a@.co', false],
    ['a@b.co ', false],
    ['', false],
  ])('%j is an address: %s', (text, ok) => {
    expect(isEmail(text)).toBe(ok);
  });

  it('the detail pages call any other text invalid, the empty one too', () => {
    expect(fieldError(EDIT_RULES, 'email', { email: '' })).toBe('Invalid email format');
    expect(fieldError(EDIT_RULES, 'email', { email: 'a@b.co' })).toBeUndefined();
  });
});

const filled: UserForm = {
  ...EMPTY_USER,
  user_fullname: 'EKO',
  username: 'eko',
  email: 'eko@velloran.test',
  user_password: 'abcdef',
  company_id: 'CMP00001',
  role_id: 'RL00001',
  factory_id: 'FA000000001',
};

describe('registration rules', () => {
  it.each<[string, Partial<UserForm>, keyof UserForm, string | undefined]>([
    ['a password of 6 passes', {}, 'user_password', undefined],
    ['a password of 5 is refused', { user_password: 'abcde' }, 'user_password', 'Password must be at least 6 characters'],
    ['no password', { user_password: '' }, 'user_password', 'Password is required'],
    ['a username of 2 is refused', { username: 'ek' }, 'username', 'Username must be at least 3 characters'],
    ['a username of blanks only', { username: '   ' }, 'username', 'Username is required'],
    ['a full name of blanks only', { user_fullname: '  ' }, 'user_fullname', 'Full name is required'],
    ['a one-letter full name', { user_fullname: 'E' }, 'user_fullname', 'Full name must be at least 2 characters'],
    ['no e-mail', { email: '' }, 'email', 'Email is required'],
    ['an e-mail without a dot', { email: 'eko@velloran' }, 'email', 'Invalid email format'],
    ['no company', { company_id: '' }, 'company_id', 'Company is required'],
    ['no role', { role_id: '' }, 'role_id', 'Role is required'],
  ])('%s', (_, over, key, message) => {
    expect(fieldError(REGISTRATION_RULES, key, { ...filled, ...over })).toBe(message);
  });

  it('a company user needs a factory and no company pick; the filled form breaks nothing', () => {
    expect(formErrors(COMPANY_USER_RULES, { ...filled, company_id: '', factory_id: '' })).toEqual({ factory_id: 'Factory is required' });
    expect(formErrors(REGISTRATION_RULES, filled)).toEqual({});
  });
});
