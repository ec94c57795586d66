// One user of the company: the person, the factory and the client role, edited after a
// confirmation, and the operator's reset of the password.
import { useMemo } from 'react';
import { useParams } from 'react-router-dom';
import { Box } from '@mui/material';
import { Perm } from '../../../core/access/permissions.ts';
import { useDetailCard } from '../../../core/detail/index.ts';
import { ChoiceInput, DetailPage, SelectInput, useChoices, useDetailForm } from '../../../core/form/index.ts';
import { readNotices, type WriteNotices } from '../../../core/notices/index.ts';
import { AccountService, type ClientRole, type CompanyUser } from '../../../core/services/AccountService.ts';
import { CompanyService, type Company } from '../../../core/services/CompanyService.ts';
import { HandOverKey, SessionKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { displayText, fieldText } from '../../../core/ui/displayText.ts';
import { nameOf, namesById } from '../../../domain/user/names.ts';
import { PersonalFields, personalOf, type PersonalKey } from '../../../domain/user/PersonalFields.tsx';
import { ResetPassword } from '../../../domain/user/ResetPassword.tsx';
import { personalBody, personalFormOf, updateUserConfirm } from '../../../domain/user/userConfirms.tsx';
import { StatusChip } from '../../../domain/user/UserStatus.tsx';
import { EDIT_RULES } from '../../../domain/user/userRules.ts';
import { useClientRoles } from '../clientRoles.ts';
import { factoryChoices, factoryOptions, ownFactories, useLimitedFactories } from './factories.ts';

interface CompanyUserForm extends Record<PersonalKey, string> {
  role_id: string;
  factory_id: string;
}

const LOAD = {
  success: 'Success get data user details',
  serverError: 'Server error: Failed to get user details',
  networkError: 'Network error: Failed to get data user details',
};
const SAVE: WriteNotices = {
  success: 'Success edit user',
  serverError: 'Server error: Failed to edit user',
  networkError: 'Network error: Failed to edit data user',
  failureFrom: 'data',
};
const COMPANIES = readNotices('company', { success: undefined });
const SPINNER = 'Loading User Detail...';

const toForm = (u: CompanyUser): CompanyUserForm => ({
  ...personalFormOf(u),
  role_id: fieldText(u.role_id),
  factory_id: ownFactories(u)[0]?.factory_id ?? '',
});

export default function CompanyUserDetailPage() {
  const params = useParams();
  const companyId = sessionStore.getItem(SessionKey.companyId) ?? params.companyID ?? '';
  const userId = sessionStore.getItem(HandOverKey.userDetailId) ?? params.userID ?? '';
  const operator = sessionStore.getItem(SessionKey.userId) ?? '';
  const roles = useClientRoles();
  const companies = useChoices<Company>({ load: () => CompanyService.getCompanies<Company>('', { page: 0, limit: 0 }, operator), notices: COMPANIES });
  const factories = useLimitedFactories(companyId);
  const companyNames = useMemo(() => namesById(companies.options, (c) => c.company_id, (c) => c.company_name), [companies.options]);

  const detail = useDetailCard<CompanyUser, CompanyUserForm>({
    load: () => AccountService.getUserCompanyByUserID(companyId, userId),
    toForm,
    notices: LOAD,
    save: (f, u) =>
      AccountService.editUserCompany({
        company_id: companyId,
        user_id: userId,
        ...personalBody(f),
        is_active: fieldText(u.is_active),
        role_id: f.role_id,
        company_name: fieldText(u.company_name) || nameOf(companyNames, companyId),
        factory_id: f.factory_id,
        updated_by: operator,
      }),
    saveNotices: SAVE,
    onSaved: () => factories.reload(),
    checkBeforeSave: (): boolean => fields.rules.checkAll(),
    confirmSave: () => updateUserConfirm(userId),
  });
  const fields = useDetailForm<CompanyUser, CompanyUserForm>(detail, EDIT_RULES);
  // "Cancel" reads the user and the factories again.
  const card = {
    ...detail,
    cancelEdit: () => {
      detail.cancelEdit();
      factories.reload();
    },
  };
  const choices = detail.record ? factoryChoices(factories.options, ownFactories(detail.record)) : factories.options;

  return (
    <DetailPage
      guard={Perm.VIEW_COMPANYUSER}
      detail={card}
      backTo={`/company/${encodeURIComponent(companyId)}`}
      editAccess={Perm.SETTING_COMPANYUSER}
      headerActions={<ResetPassword userId={userId} access={Perm.SETTING_COMPANYUSER} spinnerTitle={SPINNER} />}
      texts={{
        back: 'Back to Company Users',
        title: 'User Details',
        description: `Manage user information and permissions for ${userId}`,
        card: 'Personal Information',
        edit: 'Edit User',
        spinnerTitle: SPINNER,
      }}
      moreCards={[
        {
          title: 'Factory Access',
          content: (
            <SelectInput
              field={fields.field('factory_id')}
              label="Factory"
              placeholder={factories.loading ? 'Loading factories...' : 'Select a factory'}
              options={factoryOptions(choices)}
            />
          ),
        },
        {
          title: 'Role & Status',
          action: detail.record && <StatusChip active={detail.record.is_active === 'Y'} />,
          content: (
            <ChoiceInput<ClientRole>
              field={fields.field('role_id')}
              label="Role"
              options={roles.options}
              loading={roles.loading}
              optionKey={(r) => r.role_id}
              optionLabel={(r) => displayText(r.role_name)}
              shown={displayText(detail.record?.role_name, fieldText(detail.form?.role_id))}
            />
          ),
        },
      ]}
    >
      <Box>
        <PersonalFields field={personalOf(fields.field)} nipLabel="NIP" />
      </Box>
    </DetailPage>
  );
}
