// An account's detail form: the person, company, role and the factories it may work in.
import type { Company } from '../../core/services/CompanyService.ts';
import type { User, UserFactory } from '../../core/services/AccountService.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import type { PersonalKey } from '../../domain/user/PersonalFields.tsx';
import { personalFormOf } from '../../domain/user/userConfirms.tsx';

export interface UserDetailForm extends Record<PersonalKey, string> {
  company_id: string;
  company_name: string;
  role_id: string;
  factories: UserFactory[];
}

export function factoriesOf(value: unknown): UserFactory[] {
  if (!Array.isArray(value)) return [];
  return value
    .filter((f): f is UserFactory => f !== null && typeof f === 'object' && fieldText((f as UserFactory).factory_id) !== '')
    .map((f) => ({ factory_id: fieldText(f.factory_id), factory_name: fieldText(f.factory_name) }));
}

export const toUserForm = (u: User): UserDetailForm => ({
  ...personalFormOf(u),
  company_id: fieldText(u.company_id),
  company_name: fieldText(u.company_name),
  role_id: fieldText(u.role_id),
  factories: factoriesOf(u.user_factory),
});

/**
 * Another company: the factories given so far belong to the old one, so none stays assigned
 * (the picker then lists the new company's).
 */
export function withCompany(form: UserDetailForm, company: Company): UserDetailForm {
  const id = fieldText(company.company_id);
  if (id === form.company_id) return form;
  return { ...form, company_id: id, company_name: fieldText(company.company_name), factories: [] };
}
