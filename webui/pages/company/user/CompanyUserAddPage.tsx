// A new user of the company: the person, a service-generated password, one of the company's
// factories that still take users, and a client role.
import { useEffect, useMemo } from 'react';
import { useNavigate, useParams } from 'react-router-dom';
import { Stack, Typography } from '@mui/material';
import { Perm } from '../../../core/access/permissions.ts';
import { CreatePage, SelectInput, TextInput, useChoices, useForm } from '../../../core/form/index.ts';
import { readNotices, type WriteNotices } from '../../../core/notices/index.ts';
import { AccountService } from '../../../core/services/AccountService.ts';
import { CompanyService, type Company } from '../../../core/services/CompanyService.ts';
import { SessionKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { displayText, fieldText } from '../../../core/ui/displayText.ts';
import { nameOf, namesById } from '../../../domain/user/names.ts';
import { PasswordField } from '../../../domain/user/PasswordField.tsx';
import { PersonalFields, personalOf } from '../../../domain/user/PersonalFields.tsx';
import { personalBody, registrationConfirm } from '../../../domain/user/userConfirms.tsx';
import { COMPANY_USER_RULES, EMPTY_USER } from '../../../domain/user/userRules.ts';
import { useClientRoles } from '../clientRoles.ts';
import { factoryOptions, useLimitedFactories } from './factories.ts';

const COMPANIES = readNotices('company', { success: undefined });
const CREATE: WriteNotices = {
  success: 'Success add user',
  serverError: 'Server error: Failed to add user',
  networkError: 'Network error: Failed to add user',
  failureFrom: 'data',
};

export default function CompanyUserAddPage() {
  const navigate = useNavigate();
  const params = useParams();
  const companyId = params.companyID ?? sessionStore.getItem(SessionKey.companyId) ?? '';
  const operator = sessionStore.getItem(SessionKey.userId) ?? '';
  const back = `/company/${encodeURIComponent(companyId)}`;
  const form = useForm(EMPTY_USER, COMPANY_USER_RULES);
  const companies = useChoices<Company>({ load: () => CompanyService.getCompanies<Company>('', { page: 0, limit: 0 }, operator), notices: COMPANIES });
  const roles = useClientRoles();
  const factories = useLimitedFactories(companyId);
  const companyName = useMemo(() => nameOf(namesById(companies.options, (c) => c.company_id, (c) => c.company_name), companyId), [companies.options, companyId]);
  const roleNames = useMemo(() => namesById(roles.options, (r) => r.role_id, (r) => r.role_name), [roles.options]);
  const factoryNames = useMemo(() => namesById(factories.options, (f) => f.factory_id, (f) => f.factory_name), [factories.options]);

  // One factory left and none chosen: it is the choice.
  const { setField } = form;
  const only = factories.options.length === 1 ? fieldText(factories.options[0]!.factory_id) : '';
  const chosen = form.values.factory_id;
  useEffect(() => {
    if (only !== '' && chosen === '') setField('factory_id', only);
  }, [only, chosen, setField]);

  return (
    <CreatePage
      guard={Perm.SETTING_COMPANYUSER}
      form={form}
      backTo={back}
      texts={{
        back: 'Back to Company',
        title: 'Add New User',
        description: 'Create a new user account for this company',
        card: 'Personal Information',
        create: 'Add User',
        reset: 'Cancel',
        spinnerTitle: 'Creating User Account',
        spinnerMessage: 'Please wait while we register the new user...',
      }}
      onReset={() => void navigate(back)}
      invalidNotice="Please correct the errors in the form"
      confirm={(v) =>
        registrationConfirm(v, {
          intro: 'Please review the user details before proceeding:',
          role: nameOf(roleNames, v.role_id),
          factory: nameOf(factoryNames, v.factory_id),
        })
      }
      save={(v) =>
        AccountService.addUserCompany({
          company_id: companyId,
          factory_id: v.factory_id,
          role_id: v.role_id,
          ...personalBody(v),
          user_password: v.user_password,
          user_id: operator,
        })
      }
      notices={CREATE}
      moreCards={[
        {
          title: 'Company Information',
          content: <TextInput field={{ value: `${companyId} - ${companyName}`, onChange: () => undefined }} label="Company" locked />,
        },
        {
          title: 'Factory Assignment',
          content: (
            <Stack spacing={1}>
              <SelectInput field={form.field('factory_id')} label="Factory" placeholder="Select a factory" options={factoryOptions(factories.options)} />
              <Typography variant="body2" color="error">
                *Factories with machine sets already assigned to 3 users will not appear in this list.
              </Typography>
            </Stack>
          ),
        },
        {
          title: 'Role & Status',
          content: (
            <SelectInput
              field={form.field('role_id')}
              label="Role"
              placeholder="Select a role"
              options={roles.options.map((r) => ({ value: fieldText(r.role_id), label: displayText(r.role_name) }))}
            />
          ),
        },
      ]}
    >
      <PersonalFields field={personalOf(form.field)} nipLabel="Employee ID" password={<PasswordField field={form.field('user_password')} />} />
    </CreatePage>
  );
}
