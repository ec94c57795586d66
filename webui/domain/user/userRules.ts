// The account form's values and rules, shared by the registration pages and the user details of
// both the user pages and a company's user pages.
import { minLength, required, type FormRuleSet, type Rule } from '../../core/form/index.ts';
import { fieldText } from '../../core/ui/displayText.ts';

/** What the account forms hold; ids with the names shown for them. */
export interface UserForm {
  user_fullname: string;
  username: string;
  nip: string;
  email: string;
  phone_number: string;
  user_password: string;
  company_id: string;
  company_name: string;
  role_id: string;
  role_name: string;
  factory_id: string;
  factory_name: string;
}

export const EMPTY_USER: UserForm = {
  user_fullname: '',
  username: '',
  nip: '',
  email: '',
  phone_number: '',
  user_password: '',
  company_id: '',
  company_name: '',
  role_id: '',
  role_name: '',
  factory_id: '',
  factory_name: '',
};

export const PASSWORD_MIN = 6;

/** Text, an at sign, text, a dot and text, without spaces anywhere. */
export function isEmail(text: string): boolean {
  return /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(text);
}

export const INVALID_EMAIL = 'Invalid email format';

/** The address rule of the detail pages: any text that is not an address. */
export const emailFormat: Rule = (value) => (isEmail(fieldText(value)) ? null : INVALID_EMAIL);

/** The registration's address rule: an empty address is left to `required`. */
const emailWhenTyped: Rule = (value) => (fieldText(value) === '' ? null : emailFormat(value, undefined));

/** Usernames and addresses are kept without blanks at their ends as they are typed. */
export const trimmed = (text: string): string => text.trim();

const PERSONAL: FormRuleSet<UserForm> = {
  user_fullname: [required('Full name is required'), minLength(2, 'Full name must be at least 2 characters')],
  username: [required('Username is required'), minLength(3, 'Username must be at least 3 characters')],
  email: [required('Email is required'), emailWhenTyped],
  user_password: [required('Password is required'), minLength(PASSWORD_MIN, 'Password must be at least 6 characters')],
};

/** A new account on the user pages: a company and a role. */
export const REGISTRATION_RULES: FormRuleSet<UserForm> = {
  ...PERSONAL,
  company_id: [required('Company is required')],
  role_id: [required('Role is required')],
};

/** A new user of a company: a client role and one of its factories. */
export const COMPANY_USER_RULES: FormRuleSet<UserForm> = {
  ...PERSONAL,
  role_id: [required('Role is required')],
  factory_id: [required('Factory is required')],
};

/** Changing an account: only the address is checked as it is typed. */
export const EDIT_RULES: FormRuleSet<Pick<UserForm, 'email'>> = { email: [emailFormat] };
