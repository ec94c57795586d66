// A company's users: the first pages with their status switch, the ways to all of them and to a
// new one.
import { useNavigate } from 'react-router-dom';
import { Box, Button } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import ListIcon from '@mui/icons-material/List';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { ListTable, readNotices } from '../../core/list/index.ts';
import { ConfirmDialog } from '../../core/ui/confirm.tsx';
import { displayText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { useBusyReport } from '../../core/ui/useBusyReport.ts';
import { useCompanyUserTable } from './companyUsers.tsx';
import { TabHeader } from './TabHeader.tsx';

const READ = readNotices('company users', { notFound: 'Company users not found' });

export function UsersTab({ companyId, onBusy }: { companyId: string; onBusy(busy: boolean): void }) {
  const navigate = useNavigate();
  const users = useCompanyUserTable(companyId, PageSizes.fives, READ);
  useBusyReport(onBusy, users.busy);
  const base = `/company/${encodeURIComponent(companyId)}/user`;
  return (
    <Box>
      <TabHeader title="Company Users">
        {hasAccess(Perm.SETTING_COMPANYUSER) && (
          <Button variant="contained" startIcon={<AddIcon />} onClick={() => void navigate(`${base}/add`)}>
            Add User
          </Button>
        )}
        {hasAccess(Perm.VIEW_COMPANYUSER) && (
          <Button variant="outlined" startIcon={<ListIcon />} onClick={() => void navigate(base)}>
            View All
          </Button>
        )}
      </TabHeader>
      <ListTable list={users.list} rowKey={(row) => displayText(row.user_id)} empty={{ title: 'No users found for this company' }} columns={users.columns} />
      <ConfirmDialog controller={users.status.confirm} />
    </Box>
  );
}
