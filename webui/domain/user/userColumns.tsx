// The columns of the user tables: the user list, a company's users tab and its user list.
import VisibilityIcon from '@mui/icons-material/Visibility';
import { hasAccess } from '../../core/access/hasAccess.ts';
import type { PermissionId } from '../../core/access/permissions.ts';
import { actionsCol, col, RowAction, ValueChip, type ListColumn } from '../../core/list/index.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { nameOf } from './names.ts';
import { isActive, StatusChip, StatusSwitch, type StatusRow, type StatusSwitchController } from './UserStatus.tsx';

/** A table row of any of the user lists. */
export interface UserRow extends StatusRow {
  user_id: string;
  user_fullname: string;
  username: string;
  email: string;
  nip: string;
  role_id: string;
  company_id?: string;
}

// Plain elements: a page of 50 rows draws two of these per row, and styled components cost more.
const ID_STYLE = { fontWeight: 600, display: 'block' } as const;
const NAME_STYLE = { color: 'rgba(0, 0, 0, 0.6)', fontSize: '0.75rem', display: 'block' } as const;

/** An id over its name ("-" when the name is unknown). */
export function IdOverName({ id, name }: { id: unknown; name: string }) {
  return (
    <span>
      <span style={ID_STYLE}>{displayText(id)}</span>
      <span style={NAME_STYLE}>{name}</span>
    </span>
  );
}

export interface UserColumnsOptions<Row extends UserRow> {
  roleNames: ReadonlyMap<string, string>;
  /** The user list's company column. */
  companyNames?: ReadonlyMap<string, string>;
  /** "NIP" or "Employee ID". */
  nipLabel: string;
  /** The id that shows the switch and the actions. */
  setting: PermissionId;
  /** Without `setting` the "Active" column shows the status chip (company tables) or is left out. */
  activeWithoutSetting: 'chip' | 'none';
  status: StatusSwitchController<Row>;
  onView(row: Row): void;
}

export function userColumns<Row extends UserRow>(o: UserColumnsOptions<Row>): ListColumn<Row>[] {
  const mayChange = hasAccess(o.setting);
  const columns: ListColumn<Row>[] = [col<Row>('user_id', 'User ID', (id) => <ValueChip value={id} />)];
  if (o.companyNames) {
    const names = o.companyNames;
    columns.push(col<Row>('company_id', 'Company', (id) => <IdOverName id={id} name={nameOf(names, id)} />));
  }
  columns.push(
    col<Row>('role_id', 'Role', (id) => <IdOverName id={id} name={nameOf(o.roleNames, id)} />),
    col<Row>('user_fullname', 'Full Name'),
    col<Row>('username', 'Username'),
    col<Row>('email', 'Email'),
    col<Row>('nip', o.nipLabel),
    col<Row>('is_active', 'Status', (_, row) => <StatusChip active={isActive(row)} />),
  );
  if (mayChange || o.activeWithoutSetting === 'chip') {
    columns.push(
      col<Row>('is_active', 'Active', (_, row) => (mayChange ? <StatusSwitch row={row} status={o.status} /> : <StatusChip active={isActive(row)} />), { id: 'active' }),
    );
  }
  columns.push(
    actionsCol<Row>((row) => <RowAction label="View Details" icon={<VisibilityIcon />} onClick={() => o.onView(row)} />, { access: o.setting }),
  );
  return columns;
}
