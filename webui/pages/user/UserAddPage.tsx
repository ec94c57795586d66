// A new account: the person, a service-generated password, the company and the role.
import { Perm } from '../../core/access/permissions.ts';
import { ChoiceInput, CreatePage, useForm } from '../../core/form/index.ts';
import type { WriteNotices } from '../../core/notices/index.ts';
import { AccountService, type Role } from '../../core/services/AccountService.ts';
import type { Company } from '../../core/services/CompanyService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { PasswordField } from '../../domain/user/PasswordField.tsx';
import { PersonalFields, personalOf } from '../../domain/user/PersonalFields.tsx';
import { personalBody, registrationConfirm } from '../../domain/user/userConfirms.tsx';
import { EMPTY_USER, REGISTRATION_RULES } from '../../domain/user/userRules.ts';
import { companyLabel, roleLabel, useUserLists } from './userLists.ts';

const REGISTER: WriteNotices = {
  success: 'Success register user',
  serverError: 'Server error: Failed to register user',
  networkError: 'Network error: Failed to register user',
  failureFrom: 'data',
};

export default function UserAddPage() {
  const lists = useUserLists();
  const form = useForm(EMPTY_USER, REGISTRATION_RULES);
  return (
    <CreatePage
      guard={Perm.SETTING_USER}
      form={form}
      backTo="/user"
      texts={{
        back: 'Back to Users',
        title: 'Register New User',
        description: 'Create a new user account with appropriate permissions and access',
        card: 'Personal Information',
        create: 'Register User',
        spinnerTitle: 'Creating User Account',
        spinnerMessage: 'Please wait while we register the new user...',
      }}
      confirm={(v) => registrationConfirm(v, { role: v.role_name })}
      save={(v) =>
        AccountService.registerUser({
          company_id: v.company_id,
          user_id: sessionStore.getItem(SessionKey.userId) ?? '',
          ...personalBody(v),
          is_active: 'Y',
          role_id: v.role_id,
          user_password: v.user_password,
        })
      }
      notices={REGISTER}
      moreCards={[
        {
          title: 'Company Information',
          content: (
            <ChoiceInput<Company>
              field={form.field('company_id')}
              label="Company"
              placeholder="Select Company"
              options={lists.companies.options}
              loading={lists.companies.loading}
              optionKey={(c) => c.company_id}
              optionLabel={companyLabel}
              onPick={(c) => form.setValues((v) => ({ ...v, company_id: fieldText(c.company_id), company_name: fieldText(c.company_name) }))}
            />
          ),
        },
        {
          title: 'Role & Status',
          content: (
            <ChoiceInput<Role>
              field={form.field('role_id')}
              label="Role"
              placeholder="Select Role"
              options={lists.roles.options}
              loading={lists.roles.loading}
              optionKey={(r) => r.role_id}
              optionLabel={roleLabel}
              onPick={(r) => form.setValues((v) => ({ ...v, role_id: fieldText(r.role_id), role_name: fieldText(r.role_name) }))}
            />
          ),
        },
      ]}
    >
      <PersonalFields field={personalOf(form.field)} nipLabel="Employee ID" password={<PasswordField field={form.field('user_password')} />} />
    </CreatePage>
  );
}
