// The lists the user pages read whole: every company and every role, for the names of the ids
// and the pickers (a role past the first page could otherwise never be shown or given).
import { useMemo } from 'react';
import { useChoices } from '../../core/form/index.ts';
import { readNotices } from '../../core/notices/index.ts';
import { AccountService, type Role } from '../../core/services/AccountService.ts';
import { CompanyService, type Company } from '../../core/services/CompanyService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { namesById } from '../../domain/user/names.ts';

const COMPANIES = readNotices('company', { success: undefined });
const ROLES = readNotices('role', { success: undefined, notFound: 'role not found', notFoundAsError: true });

export function useUserLists() {
  const companies = useChoices<Company>({
    load: () => CompanyService.getCompanies<Company>('', { page: 0, limit: 0 }, sessionStore.getItem(SessionKey.userId) ?? ''),
    notices: COMPANIES,
  });
  const roles = useChoices<Role>({ load: () => AccountService.getRoles('', '', '', { page: 0, limit: 0 }), notices: ROLES });
  const companyNames = useMemo(() => namesById(companies.options, (c) => c.company_id, (c) => c.company_name), [companies.options]);
  const roleNames = useMemo(() => namesById(roles.options, (r) => r.role_id, (r) => r.role_name), [roles.options]);
  return { companies, roles, companyNames, roleNames, loading: companies.loading || roles.loading };
}

export const companyLabel = (c: Company): string => `${displayText(c.company_id)} - ${displayText(c.company_name)}`;
export const roleLabel = (r: Role): string => displayText(r.role_name);
