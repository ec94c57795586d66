// The roles: search, paged table, add in a dialog that stays open for the next role, delete.
import { useNavigate } from 'react-router-dom';
import { Chip } from '@mui/material';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { Perm } from '../../core/access/permissions.ts';
import { RecordDialog, SelectInput, TextInput, useRecordDialog } from '../../core/form/index.ts';
import {
  actionsCol,
  col,
  DeleteRowButton,
  ListPage,
  readNotices,
  RowAction,
  useDeleteConfirm,
  useListController,
  ValueChip,
  writeNotices,
  type ListPageTexts,
  type WriteNotices,
} from '../../core/list/index.ts';
import { AccountService, type Role } from '../../core/services/AccountService.ts';
import { HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { createRoleBody, EMPTY_ROLE, FACTORY_CHECK_OPTIONS, factoryCheckWord, type RoleForm } from './roleForm.ts';

const TEXTS: ListPageTexts = {
  title: 'Role',
  description: 'Manage and configure user roles and their permissions',
  searchPlaceholder: 'Search by Role ID, Name...',
  plural: 'roles',
  spinnerTitle: 'Loading Role...',
  spinnerMessage: 'Please wait while we process your request',
  empty: { title: 'No Roles Found', noneLine: 'No roles available in the system' },
};

const READ = readNotices('role', { notFound: 'role not found', notFoundAsError: true });
const CREATE = writeNotices('role', 'add');
const DELETE: WriteNotices = {
  success: 'Success delete role',
  serverError: 'Server error: Failed to delete role',
  networkError: 'Network error: Failed to delete role',
  failureFrom: 'data',
};

export default function RoleListPage() {
  const navigate = useNavigate();
  const userId = sessionStore.getItem(SessionKey.userId) ?? '';
  const list = useListController<Role>({
    load: (q) => AccountService.getRoles('', '', q.keyword, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.tens,
  });
  // The dialog stays open for the next role; a success empties it, a refusal keeps what was typed.
  const add = useRecordDialog<RoleForm, Role>({
    empty: EMPTY_ROLE,
    list,
    canSubmit: (v) => v.role_name.trim() !== '',
    confirm: (v) => ({
      title: 'Confirm Role Creation',
      intro: 'You are about to create a new role with the following details:',
      values: [
        { label: 'Role Name:', value: v.role_name },
        { label: 'Factory Check:', value: v.need_check_factory === 'Y' ? 'Required' : 'Not Required' },
      ],
      question: 'Are you sure you want to create this role?',
      actionLabel: 'Confirm',
    }),
    save: (v) => AccountService.saveRole(createRoleBody(v, userId)),
    notices: CREATE,
    keepOpenAfterSave: true,
    onSaved: () => add.form.reset(),
  });
  const del = useDeleteConfirm<Role>({
    list,
    call: (row) => AccountService.deleteRole({ role_id: displayText(row.role_id, '') }),
    notices: DELETE,
    texts: (row) => ({
      kind: 'role',
      actionLabel: 'Delete Role',
      values: [
        { label: 'Role ID: ', value: displayText(row.role_id) },
        { label: 'Role Name: ', value: displayText(row.role_name) },
      ],
    }),
  });
  const view = (row: Role) => {
    const id = displayText(row.role_id, '');
    sessionStore.setItem(HandOverKey.roleId, id);
    void navigate(`/role/${encodeURIComponent(id)}`);
  };

  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_ROLE}
      texts={TEXTS}
      rowKey={(row) => displayText(row.role_id)}
      add={{ label: 'Add New Role', firstLabel: 'Add First Role', access: Perm.SETTING_ROLE, onAdd: add.openNew }}
      confirms={[del.confirm]}
      columns={[
        col<Role>('role_id', 'Role ID', (id) => <ValueChip value={id} />),
        col<Role>('role_name', 'Role Name'),
        col<Role>('need_check_factory', 'Factory Check Required', (flag) => (
          <Chip size="small" label={factoryCheckWord(flag)} color={flag === 'Y' ? 'warning' : 'default'} />
        )),
        actionsCol<Role>(
          (row) => (
            <>
              <RowAction label="View Role Details" icon={<VisibilityIcon />} onClick={() => view(row)} />
              <DeleteRowButton del={del} row={row} label="Delete Role" />
            </>
          ),
          { access: Perm.SETTING_ROLE },
        ),
      ]}
    >
      <RecordDialog dialog={add} title="Add New Role" subtitle="Create a new user role with specific permissions" submitLabel="Create Role">
        <TextInput field={add.form.field('role_name')} label="Role Name *" placeholder="Enter role name" upperCase />
        <SelectInput field={add.form.field('need_check_factory')} label="Factory Check Required" options={FACTORY_CHECK_OPTIONS} />
      </RecordDialog>
    </ListPage>
  );
}
