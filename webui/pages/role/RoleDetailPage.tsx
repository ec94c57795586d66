// One role: its name and factory check, and the permission modules it grants, chosen in a
// paged tick picker; everything is saved together after a confirmation.
import { useState } from 'react';
import { Box, Button, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import DeleteIcon from '@mui/icons-material/Delete';
import { useParams } from 'react-router-dom';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { useDetailCard } from '../../core/detail/index.ts';
import { DetailPage, SelectInput, TextInput, useDetailForm } from '../../core/form/index.ts';
import { actionsCol, col, readNotices, RowAction, TickPickerDialog, useListController, useTicks, type WriteNotices } from '../../core/list/index.ts';
import { AccountService, type PermissionModule, type RoleDetail } from '../../core/services/AccountService.ts';
import { HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { notify } from '../../core/ui/notify.tsx';
import { PageSizes } from '../../core/ui/paging.ts';
import { StaticTable } from '../../core/ui/StaticTable.tsx';
import { editRoleBody, FACTORY_CHECK_OPTIONS, type RoleForm } from './roleForm.ts';

interface RoleDetailForm extends RoleForm {
  modules: PermissionModule[];
}

const LOAD = {
  success: 'Success get data role details',
  serverError: 'Server error: Failed to get role details',
  networkError: 'Network error: Failed to get data role details',
};
const SAVE: WriteNotices = {
  success: 'Success edit data role',
  serverError: 'Server error: Failed to edit data role',
  networkError: 'Failed to edit data role',
  failureFrom: 'data',
};
const PICKER = readNotices('module', { success: undefined, notFound: 'Module not found', notFoundAsError: true, networkError: 'Failed to search data module' });

const moduleKey = (m: PermissionModule) => fieldText(m.module_name);

function modulesOf(value: unknown): PermissionModule[] {
  return Array.isArray(value) ? value.filter((m): m is PermissionModule => m !== null && typeof m === 'object' && fieldText((m as PermissionModule).module_name) !== '') : [];
}

const toForm = (r: RoleDetail): RoleDetailForm => ({
  role_name: fieldText(r.role?.role_name),
  need_check_factory: r.role?.need_check_factory === 'Y' ? 'Y' : 'N',
  modules: modulesOf(r.role_module),
});

export default function RoleDetailPage() {
  const params = useParams();
  const roleId = sessionStore.getItem(HandOverKey.roleId) ?? params.roleID ?? '';
  const userId = sessionStore.getItem(SessionKey.userId) ?? '';
  const detail = useDetailCard<RoleDetail, RoleDetailForm>({
    load: () => AccountService.getRoleByID(roleId),
    toForm,
    notices: LOAD,
    save: (f) => AccountService.saveRole(editRoleBody(roleId, f, f.modules, userId)),
    saveNotices: SAVE,
    canSave: (f) => f.role_name.trim() !== '',
    confirmSave: (f) => ({
      title: 'Update Role',
      intro: 'You are about to update role:',
      content: (
        <Box>
          <Typography sx={{ fontWeight: 'bold', mb: 1 }}>{roleId}</Typography>
          <Typography>This will save all changes made to the role&apos;s permissions and access controls.</Typography>
        </Box>
      ),
      actionLabel: 'Update',
      actionDisabled: f.role_name.trim() === '',
    }),
  });
  const fields = useDetailForm(detail);
  const modules = detail.form?.modules ?? [];

  const picker = useListController<PermissionModule>({
    load: (q) => AccountService.getModules(q.keyword, { page: q.page, limit: q.limit }),
    notices: PICKER,
    pageSizes: PageSizes.fives,
    searchResetsLimit: true,
  });
  const ticks = useTicks<PermissionModule>(moduleKey);
  const [picking, setPicking] = useState(false);
  const openPicker = () => {
    ticks.set(modules);
    picker.reload();
    setPicking(true);
  };
  const assign = (chosen: PermissionModule[]) => {
    detail.setForm((f) => ({ ...f, modules: chosen }));
    setPicking(false);
    notify('success', 'Module added successfully');
  };
  const remove = (m: PermissionModule) => {
    detail.setForm((f) => ({ ...f, modules: f.modules.filter((x) => moduleKey(x) !== moduleKey(m)) }));
    notify('success', 'Module removed successfully');
  };
  const mayChange = detail.editing && hasAccess(Perm.SETTING_ROLE);

  return (
    <DetailPage
      guard={Perm.VIEW_ROLE}
      detail={detail}
      backTo="/role"
      backAsIcon
      editAccess={Perm.SETTING_ROLE}
      texts={{
        back: 'Back to Users',
        title: 'Role Details',
        description: `Manage role permissions and access controls for ${roleId}`,
        card: 'Role Information',
        edit: 'Edit Role',
        editTooltip: 'Edit Role Details',
        spinnerTitle: 'Loading Role Detail...',
      }}
      moreCards={[
        {
          title: 'Module Access',
          action: mayChange && (
            <Button variant="contained" startIcon={<AddIcon />} onClick={openPicker}>
              Add Module
            </Button>
          ),
          content: (
            <StaticTable<PermissionModule>
              rows={modules}
              rowKey={moduleKey}
              empty={{ title: 'No modules assigned to this role' }}
              columns={[
                col<PermissionModule>('module_name', 'Module Name'),
                ...(mayChange
                  ? [actionsCol<PermissionModule>((m) => <RowAction label="Remove Module" icon={<DeleteIcon />} color="error" onClick={() => remove(m)} />)]
                  : []),
              ]}
            />
          ),
        },
      ]}
    >
      <TextInput field={fields.field('role_name')} label="Role Name" placeholder="Enter role name" upperCase />
      <SelectInput field={fields.field('need_check_factory')} label="Factory Check Required" options={FACTORY_CHECK_OPTIONS} />
      <TickPickerDialog<PermissionModule>
        open={picking}
        list={picker}
        ticks={ticks}
        rowKey={moduleKey}
        columns={[col<PermissionModule>('module_name', 'Module Name')]}
        texts={{
          title: 'Add Module to Role',
          subtitle: `Select modules to assign to ${roleId}`,
          searchTitle: 'Search Module',
          searchPlaceholder: 'Search by module name...',
          empty: { title: 'No modules found' },
          confirm: () => 'Add Selected Module',
        }}
        onConfirm={assign}
        onCancel={() => setPicking(false)}
      />
    </DetailPage>
  );
}
