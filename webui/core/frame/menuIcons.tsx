import type SvgIcon from '@mui/material/SvgIcon';
import AccountTree from '@mui/icons-material/AccountTree';
import AdminPanelSettings from '@mui/icons-material/AdminPanelSettings';
import Badge from '@mui/icons-material/Badge';
import Business from '@mui/icons-material/Business';
import Category from '@mui/icons-material/Category';
import DeveloperBoard from '@mui/icons-material/DeveloperBoard';
import Devices from '@mui/icons-material/Devices';
import Factory from '@mui/icons-material/Factory';
import History from '@mui/icons-material/History';
import Home from '@mui/icons-material/Home';
import Hub from '@mui/icons-material/Hub';
import Label from '@mui/icons-material/Label';
import ListAlt from '@mui/icons-material/ListAlt';
import Logout from '@mui/icons-material/Logout';
import Memory from '@mui/icons-material/Memory';
import MiscellaneousServices from '@mui/icons-material/MiscellaneousServices';
import Opacity from '@mui/icons-material/Opacity';
import Person from '@mui/icons-material/Person';
import PrecisionManufacturing from '@mui/icons-material/PrecisionManufacturing';
import Queue from '@mui/icons-material/Queue';
import ReportProblem from '@mui/icons-material/ReportProblem';
import Science from '@mui/icons-material/Science';
import Sensors from '@mui/icons-material/Sensors';
import Settings from '@mui/icons-material/Settings';
import ViewColumn from '@mui/icons-material/ViewColumn';
import ViewModule from '@mui/icons-material/ViewModule';
import type { MenuIcon } from './menu.ts';

export const MENU_ICONS: Record<MenuIcon, typeof SvgIcon> = {
  home: Home,
  auth: AdminPanelSettings,
  user: Person,
  role: Badge,
  module: ViewModule,
  factorySetting: Settings,
  processType: Category,
  service: MiscellaneousServices,
  indicator: Sensors,
  machine: PrecisionManufacturing,
  machineType: Devices,
  component: Memory,
  group: Hub,
  arduino: DeveloperBoard,
  errorCode: ReportProblem,
  label: Label,
  column: ViewColumn,
  instruction: ListAlt,
  solventClassification: AccountTree,
  solvent: Opacity,
  company: Business,
  classification: Category,
  factory: Factory,
  template: Science,
  queue: Queue,
  history: History,
  logout: Logout,
};

