// The person of an account: the same fields, cases and trimming on every user form.
import type { ReactNode } from 'react';
import { Box } from '@mui/material';
import { TextInput, type FieldBinding } from '../../core/form/index.ts';
import { trimmed, type UserForm } from './userRules.ts';

export type PersonalKey = 'user_fullname' | 'username' | 'nip' | 'email' | 'phone_number';

export interface PersonalFieldsProps {
  field(key: PersonalKey): FieldBinding<string>;
  /** "Employee ID" or "NIP". */
  nipLabel: string;
  /** The password field of a new account. */
  password?: ReactNode;
}

export function PersonalFields({ field, nipLabel, password }: PersonalFieldsProps) {
  return (
    <Box sx={{ display: 'grid', gridTemplateColumns: { xs: '1fr', md: '1fr 1fr' }, gap: 2 }}>
      <TextInput field={field('user_fullname')} label="Full Name" upperCase />
      <TextInput field={field('username')} label="Username" clean={trimmed} />
      <TextInput field={field('nip')} label={nipLabel} upperCase />
      <TextInput field={field('email')} label="Email" clean={trimmed} />
      <TextInput field={field('phone_number')} label="Phone Number" />
      {password}
    </Box>
  );
}

/** The binding of a personal field from a form's own (`form.field`). */
export function personalOf<Form extends Pick<UserForm, PersonalKey>>(field: <K extends keyof Form>(key: K) => FieldBinding<Form[K]>): (key: PersonalKey) => FieldBinding<string> {
  return (key) => field(key) as FieldBinding<string>;
}
