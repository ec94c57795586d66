// The confirmations of the account forms, alike on the user pages and a company's user pages.
import { Box, Typography } from '@mui/material';
import type { ConfirmRequest, ConfirmValue } from '../../core/ui/confirm.tsx';
import { fieldText } from '../../core/ui/displayText.ts';
import type { PersonalKey } from './PersonalFields.tsx';
import { StatusChip } from './UserStatus.tsx';
import type { UserForm } from './userRules.ts';

type Confirm = Omit<ConfirmRequest, 'onConfirm'>;

export interface RegistrationNames {
  role: string;
  /** The factory's name (company users only). */
  factory?: string;
  intro?: string;
}

/** "Confirm User Registration": who is created, with which role (and factory), as an active user. */
export function registrationConfirm(v: UserForm, names: RegistrationNames): Confirm {
  const values: ConfirmValue[] = [
    { label: 'Full Name:', value: v.user_fullname },
    { label: 'Username:', value: v.username },
    { label: 'Email:', value: v.email },
    { label: 'Role:', value: names.role },
  ];
  if (names.factory !== undefined) values.push({ label: 'Factory:', value: names.factory });
  values.push({ label: 'Status:', value: <StatusChip active /> });
  return {
    title: 'Confirm User Registration',
    intro: names.intro,
    values,
    question: 'Are you sure you want to create this user account?',
    actionLabel: 'Confirm Registration',
  };
}

/** "Update User" before an account's change is saved. */
export function updateUserConfirm(userId: string): Confirm {
  return {
    title: 'Update User',
    intro: 'You are about to update user:',
    content: (
      <Box>
        <Typography sx={{ fontWeight: 'bold', mb: 1 }}>{userId}</Typography>
        <Typography>This will save all changes made to the user&apos;s information and access permissions.</Typography>
      </Box>
    ),
    actionLabel: 'Update',
  };
}

/** The person of an account as read, for a detail form. */
export function personalFormOf(record: Partial<Record<PersonalKey, unknown>>): Record<PersonalKey, string> {
  return {
    user_fullname: fieldText(record.user_fullname),
    username: fieldText(record.username),
    nip: fieldText(record.nip),
    email: fieldText(record.email),
    phone_number: fieldText(record.phone_number),
  };
}

/** The person of a form as sent: the name and the employee id are upper case, the rest as typed. */
export function personalBody(v: Record<PersonalKey, string>): Record<PersonalKey, string> {
  return {
    user_fullname: v.user_fullname.trim(),
    username: v.username.trim(),
    nip: v.nip.trim(),
    email: v.email.trim(),
    phone_number: v.phone_number.trim(),
  };
}
