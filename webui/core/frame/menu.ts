import { Perm, type PermissionId } from '../access/permissions.ts';
import { isClientRole } from '../access/clientTerm.ts';

// The side menu as data: what is listed, in which order, under which permission id.

export type MenuIcon =
  | 'home'
  | 'auth'
  | 'user'
  | 'role'
  | 'module'
  | 'factorySetting'
  | 'processType'
  | 'service'
  | 'indicator'
  | 'machine'
  | 'machineType'
  | 'component'
  | 'group'
  | 'arduino'
  | 'errorCode'
  | 'label'
  | 'column'
  | 'instruction'
  | 'solventClassification'
  | 'solvent'
  | 'company'
  | 'classification'
  | 'factory'
  | 'template'
  | 'queue'
  | 'history'
  | 'logout';

export interface MenuEntry {
  path: string;
  menu: string;
  icon: MenuIcon;
  /** Shown only when the access list holds it; none = always shown. */
  id?: PermissionId;
  submenu?: MenuEntry[];
}

export const HOME_ENTRY: MenuEntry = { path: '/homepage', menu: 'Homepage', icon: 'home' };
export const LOGOUT_ENTRY: MenuEntry = { path: '/logout', menu: 'Logout', icon: 'logout' };

export const MENU: readonly MenuEntry[] = [
  HOME_ENTRY,
  {
    path: '/auth',
    menu: 'Auth Management',
    icon: 'auth',
    id: Perm.VIEW_AUTH,
    submenu: [
      { path: '/user', menu: 'User', icon: 'user' },
      { path: '/role', menu: 'Role', icon: 'role' },
      { path: '/module', menu: 'Module', icon: 'module' },
    ],
  },
  { path: '/factory_setting', menu: 'Factory Setting', icon: 'factorySetting', id: Perm.VIEWFIRSTSETTING_FACTORYSETTING },
  { path: '/process_type', menu: 'Process Type', icon: 'processType', id: Perm.VIEW_PROCESSTYPE },
  { path: '/service', menu: 'Service', icon: 'service', id: Perm.VIEW_ARDUINO },
  { path: '/indicator', menu: 'Indicator', icon: 'indicator', id: Perm.VIEW_INDICATOR },
  { path: '/machine', menu: 'Machine', icon: 'machine', id: Perm.VIEW_MACHINE },
  { path: '/machine_type', menu: 'Machine Type', icon: 'machineType', id: Perm.VIEW_MACHINETYPE },
  { path: '/component_arduino', menu: 'Component Arduino', icon: 'component', id: Perm.VIEW_COMPONENTARDUINO },
  { path: '/group_arduino', menu: 'Group Arduino', icon: 'group', id: Perm.VIEW_GROUPARDUINO },
  { path: '/arduino', menu: 'Arduino', icon: 'arduino', id: Perm.VIEW_ARDUINO },
  { path: '/error_code', menu: 'Error Code', icon: 'errorCode', id: Perm.VIEW_ERRORCODE },
  { path: '/label', menu: 'Equation Label', icon: 'label', id: Perm.VIEW_LABEL },
  { path: '/hplc_column', menu: 'HPLC Column Type', icon: 'column', id: Perm.VIEW_HPLCCOLUMNTYPE },
  { path: '/hplc_instruction', menu: 'HPLC Instruction', icon: 'instruction', id: Perm.VIEW_HPLCINSTRUCTION },
  {
    path: '/solvent_classification',
    menu: 'Solvent Classification',
    icon: 'solventClassification',
    id: Perm.VIEW_MSOLVENTCLASSIFICATION,
  },
  { path: '/solvent', menu: 'Solvent', icon: 'solvent', id: Perm.VIEW_MSOLVENT },
  { path: '/company', menu: 'Company', icon: 'company', id: Perm.VIEW_COMPANIES },
  {
    path: '/factory_classification',
    menu: 'Factory Classification',
    icon: 'classification',
    id: Perm.VIEW_FACTORYCLASSIFICATION,
  },
  { path: '/factory', menu: 'Factory', icon: 'factory', id: Perm.VIEW_FACTORY },
  { path: '/template', menu: 'QC HPLC Templates', icon: 'template', id: Perm.VIEW_QCTEMPLATE },
  { path: '/monitoring_queue', menu: 'Monitoring Queue QC HPLC Analyze', icon: 'queue', id: Perm.VIEW_QC_MONITORING },
  { path: '/analysis', menu: 'History QC HPLC Analyze', icon: 'history', id: Perm.VIEW_ANALYSIS },
];

const CLIENT_LABELS: Readonly<Record<string, string>> = {
  '/factory': 'Machine Set',
  '/factory_setting': 'Machine Set Setting',
};

/** The entries a user sees: "Homepage", then every entry whose id is granted, in table order. */
export function buildMenu(accessList: readonly string[], role: string | null): MenuEntry[] {
  const client = isClientRole(role);
  return MENU.filter((entry) => entry.id === undefined || accessList.includes(entry.id)).map((entry) =>
    client && CLIENT_LABELS[entry.path] ? { ...entry, menu: CLIENT_LABELS[entry.path] } : entry,
  );
}

/** An entry is active on its own path and below it ("/factory/..." but not "/factory_setting"). */
export function isEntryActive(entry: MenuEntry, pathname: string): boolean {
  if (entry.submenu) return entry.submenu.some((child) => isEntryActive(child, pathname));
  return pathname === entry.path || pathname.startsWith(`${entry.path}/`);
}

const QC_ROLES = ['FA_QC', 'CLIENT_HEAD_QC_OPERATOR', 'CLIENT_QC_OPERATOR'];
const QC_PAGES = ['/template', '/monitoring_queue', '/analysis'];

/** QC roles must choose a factory before the QC pages: those send them to the factory choice. */
export function navigationTarget(path: string, role: string | null, factoryId: string | null): string {
  if (role !== null && QC_ROLES.includes(role) && !factoryId && QC_PAGES.includes(path)) {
    return '/factory_setting';
  }
  return path;
}

/** Label of the built entry (or child) for a path, for the navigation overlay; "page" when none. */
export function labelForPath(menu: readonly MenuEntry[], path: string): string {
  for (const entry of menu) {
    if (entry.path === path) return entry.menu;
    const child = entry.submenu?.find((c) => c.path === path);
    if (child) return child.menu;
  }
  return 'page';
}

/** Upper-cased first letters of the role's words: "CLIENT_QC_OPERATOR" -> "CQO"; "U" without one. */
export function roleInitials(role: string | null): string {
  if (!role) return 'U';
  const words = role.split(/[\s_]+/).filter(Boolean);
  return words.map((w) => w[0].toUpperCase()).join('') || 'U';
}

/** The menu for the stored session, or null when the session lacks a token or an access list (log out). */
export function menuForSession(
  token: string | null,
  accessListText: string | null,
  role: string | null,
): MenuEntry[] | null {
  if (!token || accessListText === null) return null;
  let list: unknown;
  try {
    list = JSON.parse(accessListText);
  } catch {
    list = [];
  }
  const ids = Array.isArray(list) ? list.filter((v): v is string => typeof v === 'string') : [];
  return buildMenu(ids, role);
}
