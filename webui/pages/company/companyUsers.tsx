// A company's users as its detail tab and its user list draw them: the client roles' names, the
// status switch and the way to a user.
import { useMemo } from 'react';
import { useNavigate } from 'react-router-dom';
import { Perm } from '../../core/access/permissions.ts';
import { useListController, type ReadNotices } from '../../core/list/index.ts';
import { AccountService, type CompanyUser } from '../../core/services/AccountService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { namesById } from '../../domain/user/names.ts';
import { userColumns } from '../../domain/user/userColumns.tsx';
import { useStatusSwitch } from '../../domain/user/UserStatus.tsx';
import { useClientRoles } from './clientRoles.ts';

/** Where a company user's details are. */
export function companyUserPath(companyId: string, userId: string): string {
  return `/company/${encodeURIComponent(companyId)}/user/${encodeURIComponent(userId)}`;
}

export function useCompanyUserTable(companyId: string, pageSizes: readonly number[], notices: ReadNotices) {
  const navigate = useNavigate();
  const roles = useClientRoles();
  const list = useListController<CompanyUser>({
    load: (q) => AccountService.getUserCompany(companyId, q.keyword, { page: q.page, limit: q.limit }),
    notices,
    pageSizes,
  });
  const status = useStatusSwitch<CompanyUser>(list.setRows, companyId);
  const roleNames = useMemo(() => namesById(roles.options, (r) => r.role_id, (r) => r.role_name), [roles.options]);
  const columns = userColumns<CompanyUser>({
    roleNames,
    nipLabel: 'NIP',
    setting: Perm.SETTING_COMPANYUSER,
    activeWithoutSetting: 'chip',
    status,
    onView: (row) => {
      const userId = fieldText(row.user_id);
      sessionStore.setItem(HandOverKey.userDetailId, userId);
      void navigate(companyUserPath(companyId, userId));
    },
  });
  return { list, columns, status, busy: list.loading || roles.loading };
}
