// The companies: search, paged table, add in a dialog, delete, and the way to a company.
import { useNavigate } from 'react-router-dom';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { Perm } from '../../core/access/permissions.ts';
import { RecordDialog, TextInput, useRecordDialog } from '../../core/form/index.ts';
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
} from '../../core/list/index.ts';
import { CompanyService, type Company } from '../../core/services/CompanyService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';

const TEXTS: ListPageTexts = {
  title: 'Company',
  description: 'Manage and monitor all companies and their information',
  searchPlaceholder: 'Search by Company ID, Name, or Address...',
  plural: 'companies',
  spinnerTitle: 'Loading Company...',
  spinnerMessage: 'Please wait while we process your request',
  empty: { title: 'No Companies Found', noneLine: 'No companies available in the system' },
};

const READ = readNotices('company');
const CREATE = writeNotices('company', 'add');
const DELETE = writeNotices('company', 'delete');

type CompanyForm = Omit<Company, 'company_id'>;
const EMPTY: CompanyForm = { company_name: '', company_address: '', company_cp_name: '', company_cp_phone: '' };

const orDash = (text: string) => (text.trim() === '' ? '-' : text);

export default function CompanyListPage() {
  const navigate = useNavigate();
  const userId = sessionStore.getItem(SessionKey.userId) ?? '';
  const list = useListController<Company>({
    load: (q) => CompanyService.getCompanies<Company>(q.keyword, { page: q.page, limit: q.limit }, userId),
    notices: READ,
    pageSizes: PageSizes.tens,
  });
  const add = useRecordDialog<CompanyForm, Company>({
    empty: EMPTY,
    list,
    canSubmit: (v) => v.company_name.trim() !== '',
    confirm: (v) => ({
      title: 'Confirm Company Creation',
      intro: 'You are about to create a new company with the following details:',
      values: [
        { label: 'Name:', value: orDash(v.company_name) },
        { label: 'Address:', value: orDash(v.company_address) },
        { label: 'Contact Person:', value: orDash(v.company_cp_name) },
        { label: 'Phone:', value: orDash(v.company_cp_phone) },
      ],
      question: 'Are you sure you want to create this company?',
      actionLabel: 'Confirm',
    }),
    save: (v) => CompanyService.saveCompany({ ...v, company_name: v.company_name.trim(), user_id: userId }),
    notices: CREATE,
  });
  const del = useDeleteConfirm<Company>({
    list,
    call: (row) => CompanyService.deleteCompany({ company_id: fieldText(row.company_id), company_name: fieldText(row.company_name) }),
    notices: DELETE,
    texts: (row) => ({
      kind: 'company',
      actionLabel: 'Delete Company',
      values: [
        { label: 'Company ID: ', value: displayText(row.company_id) },
        { label: 'Company Name: ', value: displayText(row.company_name) },
      ],
    }),
  });
  const view = (row: Company) => {
    const id = fieldText(row.company_id);
    sessionStore.setItem(SessionKey.companyId, id);
    void navigate(`/company/${encodeURIComponent(id)}`);
  };

  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_COMPANIES}
      texts={TEXTS}
      rowKey={(row) => displayText(row.company_id)}
      add={{ label: 'Add New Company', firstLabel: 'Add First Company', access: Perm.SETTING_COMPANIES, onAdd: add.openNew }}
      confirms={[del.confirm]}
      columns={[
        col<Company>('company_id', 'Company ID', (id) => <ValueChip value={id} />),
        col<Company>('company_name', 'Company Name'),
        col<Company>('company_address', 'Address'),
        col<Company>('company_cp_name', 'Contact Person'),
        col<Company>('company_cp_phone', 'Phone'),
        actionsCol<Company>((row) => (
          <>
            <RowAction label="View Details" icon={<VisibilityIcon />} onClick={() => view(row)} />
            <DeleteRowButton del={del} row={row} label="Delete Company" access={Perm.SETTING_COMPANIES} />
          </>
        )),
      ]}
    >
      <RecordDialog dialog={add} title="Add New Company" subtitle="Enter company details to create a new company" submitLabel="Create Company">
        <TextInput field={add.form.field('company_name')} label="Company Name *" placeholder="Enter company name" upperCase />
        <TextInput field={add.form.field('company_address')} label="Company Address" placeholder="Enter company address" rows={2} upperCase />
        <TextInput field={add.form.field('company_cp_name')} label="Contact Person Name" placeholder="Enter contact person name" upperCase />
        <TextInput field={add.form.field('company_cp_phone')} label="Contact Person Phone" placeholder="Enter contact phone number" upperCase />
      </RecordDialog>
    </ListPage>
  );
}
