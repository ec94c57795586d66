// The permission modules: each is one permission id kept as a record. Add in a dialog that stays
// open for the next module; delete.
import { Perm } from '../../core/access/permissions.ts';
import { RecordDialog, TextInput, useRecordDialog } from '../../core/form/index.ts';
import {
  actionsCol,
  col,
  DeleteRowButton,
  ListPage,
  readNotices,
  useDeleteConfirm,
  useListController,
  type ListPageTexts,
  type WriteNotices,
} from '../../core/list/index.ts';
import { AccountService, type PermissionModule } from '../../core/services/AccountService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { moduleName } from './permissionModule.ts';

const TEXTS: ListPageTexts = {
  title: 'System Modules',
  description: 'Manage and configure system modules and their permissions',
  searchPlaceholder: 'Search by Module Name...',
  plural: 'modules',
  spinnerTitle: 'Loading Module...',
  spinnerMessage: 'Please wait while we process your request',
  empty: { title: 'No Modules Found', noneLine: 'No modules available in the system' },
};

const READ = readNotices('modules', { notFound: 'Module not found', notFoundAsError: true });
const CREATE: WriteNotices = {
  success: 'Success to add data module',
  serverError: 'Server error: Failed to add data module',
  networkError: 'Network error: Failed to add data Module',
  failureFrom: 'data',
};
const DELETE: WriteNotices = {
  success: 'Success to delete module',
  serverError: 'Server error: Failed to delete module',
  networkError: 'Network error: Failed to delete module',
  failureFrom: 'data',
};

export default function PermissionModuleListPage() {
  const userId = sessionStore.getItem(SessionKey.userId) ?? '';
  const list = useListController<PermissionModule>({
    load: (q) => AccountService.getModules(q.keyword, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.tens,
  });
  // The dialog stays open for the next module; a success empties it, a refusal keeps what was typed.
  const add = useRecordDialog<{ module_name: string }, PermissionModule>({
    empty: { module_name: '' },
    list,
    canSubmit: (v) => v.module_name.trim() !== '',
    confirm: (v) => ({
      title: 'Confirm Module Creation',
      intro: 'You are about to create a new module with the following details:',
      values: [{ label: 'Module Name: ', value: moduleName(v.module_name) }],
      question: 'Are you sure you want to create this module?',
      actionLabel: 'Confirm',
    }),
    save: (v) => AccountService.saveModule({ module_name: moduleName(v.module_name), user_id: userId }),
    notices: CREATE,
    keepOpenAfterSave: true,
    onSaved: () => add.form.reset(),
  });
  const del = useDeleteConfirm<PermissionModule>({
    list,
    call: (row) => AccountService.deleteModule({ module_name: fieldText(row.module_name) }),
    notices: DELETE,
    texts: (row) => ({ kind: 'module', actionLabel: 'Delete Module', values: [{ label: 'Module Name: ', value: displayText(row.module_name) }] }),
  });

  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_MODULES}
      texts={TEXTS}
      rowKey={(row) => displayText(row.module_name)}
      add={{ label: 'Add New Module', firstLabel: 'Add First Module', access: Perm.SETTING_MODULES, onAdd: add.openNew }}
      confirms={[del.confirm]}
      columns={[
        col<PermissionModule>('module_name', 'Module Name'),
        actionsCol<PermissionModule>((row) => <DeleteRowButton del={del} row={row} label="Delete Module" />, { access: Perm.SETTING_MODULES }),
      ]}
    >
      <RecordDialog dialog={add} title="Add New Module" subtitle="Create a new system module" submitLabel="Create Module">
        <TextInput field={add.form.field('module_name')} label="Module Name *" placeholder="Enter module name" upperCase />
      </RecordDialog>
    </ListPage>
  );
}
