// Every account of the platform: search, paged table with company and role names, the status
// switch and the way to an account.
import { useNavigate } from 'react-router-dom';
import { Perm } from '../../core/access/permissions.ts';
import { ListPage, readNotices, useListController, type ListPageTexts } from '../../core/list/index.ts';
import { AccountService, type User } from '../../core/services/AccountService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { userColumns } from '../../domain/user/userColumns.tsx';
import { useStatusSwitch } from '../../domain/user/UserStatus.tsx';
import { useUserLists } from './userLists.ts';

const TEXTS: ListPageTexts = {
  title: 'User',
  description: 'Manage and monitor all system users and their permissions',
  searchPlaceholder: 'Search by User ID, or Username...',
  plural: 'users',
  spinnerTitle: 'Loading Users',
  spinnerMessage: 'Please wait while we fetch the user data...',
  empty: { title: 'No Users Found', noneLine: 'No users available in the system' },
};

const READ = readNotices('users', { notFound: 'User not found', notFoundAsError: true });

export default function UserListPage() {
  const navigate = useNavigate();
  const lists = useUserLists();
  // An empty company id: the users of every company.
  const list = useListController<User>({
    load: (q) => AccountService.getUsers('', q.keyword, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.tens,
  });
  const status = useStatusSwitch<User>(list.setRows);
  const columns = userColumns<User>({
    roleNames: lists.roleNames,
    companyNames: lists.companyNames,
    nipLabel: 'Employee ID',
    setting: Perm.SETTING_USER,
    activeWithoutSetting: 'none',
    status,
    onView: (row) => {
      const id = fieldText(row.user_id);
      sessionStore.setItem(HandOverKey.userDetailId, id);
      void navigate(`/user/${encodeURIComponent(id)}`);
    },
  });
  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_USER}
      texts={TEXTS}
      // By place: a page change draws the new users into the rows there are, far cheaper than new rows.
      rowKey={(_, index) => String(index)}
      add={{ label: 'Add New User', access: Perm.SETTING_USER, onAdd: () => void navigate('/user/add') }}
      confirms={[status.confirm]}
      columns={columns}
    />
  );
}
