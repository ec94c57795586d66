// A company's users: search, paged table with the status switch, the way to a user and to a new one.
import { useNavigate, useParams } from 'react-router-dom';
import { Stack } from '@mui/material';
import { Perm } from '../../../core/access/permissions.ts';
import { BackButton } from '../../../core/form/index.ts';
import { ListPage, readNotices, type ListPageTexts } from '../../../core/list/index.ts';
import { SessionKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../../core/ui/breadcrumbs.tsx';
import { displayText } from '../../../core/ui/displayText.ts';
import { PageHeader } from '../../../core/ui/PageHeader.tsx';
import { PageSizes } from '../../../core/ui/paging.ts';
import { useCompanyUserTable } from '../companyUsers.tsx';

const TEXTS: ListPageTexts = {
  title: 'Company Users',
  description: 'Manage and monitor users assigned to this company',
  searchPlaceholder: 'Search by User ID, or Username...',
  plural: 'users',
  spinnerTitle: 'Loading Users',
  spinnerMessage: 'Please wait while we fetch the company user data...',
  empty: { title: 'No Users Found', noneLine: 'No users available for this company' },
};

const READ = readNotices('company users', { notFound: 'Company users not found' });

export default function CompanyUserListPage() {
  const navigate = useNavigate();
  const params = useParams();
  // This list takes its company from the route.
  const companyId = params.companyID ?? sessionStore.getItem(SessionKey.companyId) ?? '';
  const crumbs = useBreadcrumbs(2);
  const users = useCompanyUserTable(companyId, PageSizes.tens, READ);
  const base = `/company/${encodeURIComponent(companyId)}`;
  return (
    <ListPage
      list={users.list}
      guard={Perm.VIEW_COMPANYUSER}
      texts={TEXTS}
      header={
        <>
          <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
            <BackButton label="Back to Users" to={base} />
            {crumbs.trail}
          </Stack>
          <PageHeader title={TEXTS.title} description={TEXTS.description} />
          {crumbs.backdrop}
        </>
      }
      rowKey={(row) => displayText(row.user_id)}
      add={{ label: 'Add New User', access: Perm.SETTING_COMPANYUSER, onAdd: () => void navigate(`${base}/user/add`) }}
      confirms={[users.status.confirm]}
      columns={users.columns}
    />
  );
}
