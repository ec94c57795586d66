// One account: the person, company and role, the factories it may work in (chosen in a paged
// tick picker over the factories of the company in the form), saved after a confirmation, and
// the operator's reset of the password.
import { useState } from 'react';
import { useParams } from 'react-router-dom';
import { Button } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import DeleteIcon from '@mui/icons-material/Delete';
import { Perm } from '../../core/access/permissions.ts';
import { useDetailCard, type DetailCardController } from '../../core/detail/index.ts';
import { ChoiceInput, DetailPage, useDetailForm } from '../../core/form/index.ts';
import { actionsCol, col, readNotices, RowAction, TickPickerDialog, useListController, useTicks, ValueChip, type WriteNotices } from '../../core/list/index.ts';
import { AccountService, type Role, type User, type UserFactory } from '../../core/services/AccountService.ts';
import type { Company } from '../../core/services/CompanyService.ts';
import { FactoryService } from '../../core/services/FactoryService.ts';
import { HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { notify } from '../../core/ui/notify.tsx';
import { PageSizes } from '../../core/ui/paging.ts';
import { StaticTable } from '../../core/ui/StaticTable.tsx';
import { nameOf } from '../../domain/user/names.ts';
import { PersonalFields, personalOf } from '../../domain/user/PersonalFields.tsx';
import { ResetPassword } from '../../domain/user/ResetPassword.tsx';
import { personalBody, updateUserConfirm } from '../../domain/user/userConfirms.tsx';
import { EDIT_RULES } from '../../domain/user/userRules.ts';
import { toUserForm, withCompany, type UserDetailForm } from './userDetail.ts';
import { companyLabel, roleLabel, useUserLists } from './userLists.ts';

const LOAD = {
  success: 'Success get data user details',
  serverError: 'Server error: Failed to get user details',
  networkError: 'Network error: Failed to get data user details',
};
const SAVE: WriteNotices = {
  success: 'Success edit user',
  serverError: 'Server error: Failed to edit user',
  networkError: 'Network error: Failed to edit user',
  failureFrom: 'data',
};
const FACTORIES = readNotices('factory', { success: undefined, notFound: 'factory not found', notFoundAsError: true });
const SPINNER = 'Loading User Detail...';

const factoryKey = (f: UserFactory) => fieldText(f.factory_id);

export default function UserDetailPage() {
  const params = useParams();
  const userId = sessionStore.getItem(HandOverKey.userDetailId) ?? params.userID ?? '';
  const operator = sessionStore.getItem(SessionKey.userId) ?? '';
  const lists = useUserLists();

  const detail: DetailCardController<User, UserDetailForm> = useDetailCard<User, UserDetailForm>({
    load: () => AccountService.getUserByID(userId),
    toForm: toUserForm,
    notices: LOAD,
    save: (f, u) =>
      AccountService.editUser({
        user_id: userId,
        ...personalBody(f),
        is_active: fieldText(u.is_active),
        company_id: f.company_id,
        role_id: f.role_id,
        company_name: f.company_name || nameOf(lists.companyNames, f.company_id),
        factory_details: f.factories.map((x) => ({ factory_id: x.factory_id, factory_name: x.factory_name })),
        updated_by: operator,
      }),
    saveNotices: SAVE,
    checkBeforeSave: () => fields.rules.checkAll(),
    confirmSave: () => updateUserConfirm(userId),
  });
  const fields = useDetailForm<User, UserDetailForm>(detail, EDIT_RULES);
  const assigned = detail.form?.factories ?? [];

  // The picker lists the factories of the company chosen in the form.
  const picker = useListController<UserFactory>({
    load: (q) => FactoryService.getFactoriesByCompany<UserFactory>(detail.form?.company_id ?? '', q.keyword, { page: q.page, limit: q.limit }),
    notices: FACTORIES,
    pageSizes: PageSizes.fives,
    autoLoad: false,
  });
  const ticks = useTicks<UserFactory>(factoryKey);
  const [picking, setPicking] = useState(false);
  const openPicker = () => {
    ticks.set(assigned);
    picker.reloadFirstPage();
    setPicking(true);
  };
  const assign = (chosen: UserFactory[]) => {
    detail.setForm((f) => ({ ...f, factories: chosen.map((x) => ({ factory_id: fieldText(x.factory_id), factory_name: fieldText(x.factory_name) })) }));
    setPicking(false);
  };
  const remove = (factory: UserFactory) => {
    detail.setForm((f) => ({ ...f, factories: f.factories.filter((x) => factoryKey(x) !== factoryKey(factory)) }));
    notify('success', 'Factory deleted successfully');
  };

  return (
    <DetailPage
      guard={Perm.VIEW_USER}
      detail={detail}
      backTo="/user"
      editAccess={Perm.SETTING_USER}
      headerActions={<ResetPassword userId={userId} access={Perm.SETTING_USER} spinnerTitle={SPINNER} />}
      texts={{
        back: 'Back to Users',
        title: 'User Details',
        description: `Manage user information and permissions for ${userId}`,
        card: 'Personal Information',
        edit: 'Edit User',
        spinnerTitle: SPINNER,
      }}
      moreCards={[
        {
          title: 'Company Information',
          content: (
            <ChoiceInput<Company>
              field={fields.field('company_id')}
              label="Company"
              placeholder="Select Company"
              options={lists.companies.options}
              loading={lists.companies.loading}
              optionKey={(c) => c.company_id}
              optionLabel={companyLabel}
              onPick={(c) => detail.setForm((f) => withCompany(f, c))}
              shown={detail.form ? `${detail.form.company_id} - ${detail.form.company_name}` : ''}
            />
          ),
        },
        {
          title: 'Role & Status',
          content: (
            <ChoiceInput<Role>
              field={fields.field('role_id')}
              label="Role"
              placeholder="Select Role"
              options={lists.roles.options}
              loading={lists.roles.loading}
              optionKey={(r) => r.role_id}
              optionLabel={roleLabel}
              shown={detail.form?.role_id}
            />
          ),
        },
        {
          title: 'Factory Access',
          action: detail.editing && (
            <Button variant="contained" startIcon={<AddIcon />} onClick={openPicker}>
              Add Factory
            </Button>
          ),
          content: (
            <StaticTable<UserFactory>
              rows={assigned}
              rowKey={factoryKey}
              empty={{ title: 'No factories assigned to this user' }}
              columns={[
                col<UserFactory>('factory_id', 'Factory ID', (id) => <ValueChip value={id} />),
                col<UserFactory>('factory_name', 'Factory Name'),
                ...(detail.editing
                  ? [actionsCol<UserFactory>((f) => <RowAction label="Remove Factory" icon={<DeleteIcon />} color="error" onClick={() => remove(f)} />, { label: 'Action' })]
                  : []),
              ]}
            />
          ),
        },
      ]}
    >
      <PersonalFields field={personalOf(fields.field)} nipLabel="Employee ID" />
      <TickPickerDialog<UserFactory>
        open={picking}
        list={picker}
        ticks={ticks}
        rowKey={factoryKey}
        allowNone
        columns={[col<UserFactory>('factory_id', 'Factory ID'), col<UserFactory>('factory_name', 'Factory Name')]}
        texts={{
          title: 'Add Factory Access',
          subtitle: 'Select factories to assign to this user',
          searchTitle: 'Search Factories',
          searchPlaceholder: 'Search by factory name...',
          empty: { title: 'No factories found' },
          confirm: () => 'Add Selected Factories',
        }}
        onConfirm={assign}
        onCancel={() => setPicking(false)}
      />
    </DetailPage>
  );
}
