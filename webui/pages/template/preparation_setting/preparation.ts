// The auto-preparation pages' rules: the title, the container texts and the status rows.
import { displayText } from '../../../core/ui/displayText.ts';
import { isLevelFailure } from '../../../domain/device/index.ts';

/** A preparation solvent container of the working factory. */
export interface PrepContainer {
  position_id: string | number;
  solvent_classification_id?: string;
  solvent_classification_name?: string;
  solvent_id?: string;
  specific_solvent?: string;
  changeableyn?: string;
  total_pump?: string | number;
  hose_length?: string | number;
  hose_diameter?: string | number;
  volume_capacity_per_ml?: string | number;
  min_capacity?: string | number;
  max_capacity?: string | number;
}

export interface PrepOverview {
  total_vessel_ultrasonic?: string | number;
  vessel_volume_capacity?: string | number;
  total_container?: string | number;
}

/** "AUTO_PREPARATION_ANALYZE" gives "AUTO PREPARATION ANALYZE SETTING". */
export function setupTitle(processTypeName: string): string {
  return `${processTypeName.replace(/_/g, ' ')} SETTING`;
}

const present = (v: unknown): string => {
  const t = displayText(v, '');
  return t.trim();
};

/** "id - name", whichever of the two exists, or "-". */
export function pairText(id: unknown, name: unknown): string {
  const a = present(id);
  const b = present(name);
  if (a && b) return `${a} - ${b}`;
  return a || b || '-';
}

export const classificationText = (r: PrepContainer) => pairText(r.solvent_classification_id, r.solvent_classification_name);
export const specificSolventText = (r: PrepContainer) => pairText(r.solvent_id, r.specific_solvent);

/** Waste is the container's classification name "WASTE", in any case. */
export function isWaste(row: PrepContainer | null | undefined): boolean {
  return typeof row?.solvent_classification_name === 'string' && row.solvent_classification_name.trim().toUpperCase() === 'WASTE';
}

export const isChangeable = (row: PrepContainer | null | undefined) => row?.changeableyn === 'Y';

/** The non-empty positions of a list, as the list holds them. */
export function listedPositions(rows: readonly PrepContainer[]): (string | number)[] {
  return rows.map((r) => r.position_id).filter((p) => p !== null && p !== undefined && String(p).trim() !== '');
}

export interface StatusRow {
  position: string;
  status: string;
  loading: boolean;
  error: boolean;
  disabled: boolean;
}

export type StatusRows = Readonly<Record<string, StatusRow>>;

/** Every container starts at "LOADING". */
export function loadingRows(rows: readonly PrepContainer[]): StatusRows {
  const out: Record<string, StatusRow> = {};
  for (const r of rows) {
    const position = String(r.position_id ?? '');
    out[position] = { position, status: 'LOADING', loading: false, error: false, disabled: false };
  }
  return out;
}

export function mapRows(rows: StatusRows, change: (row: StatusRow) => StatusRow): StatusRows {
  const out: Record<string, StatusRow> = {};
  for (const [key, row] of Object.entries(rows)) out[key] = change(row);
  return out;
}

/** A level reply for a position (listed or not): its word, its flags, every row enabled again. */
export function applyLevel(rows: StatusRows, position: string, status: string): StatusRows {
  const word = status === '' ? 'ERROR' : status;
  const own: StatusRow = { position, status: word, loading: false, error: isLevelFailure(status), disabled: false };
  return { ...rows, [position]: own };
}

/** The word a row shows: its status row's, else the status table's, else "ERROR". */
export function shownStatus(rows: StatusRows, table: Readonly<Record<string, string>>, position: string): string {
  return rows[position]?.status || table[position] || 'ERROR';
}

/** The row of the page's position, else the first. */
export function currentContainer(rows: readonly PrepContainer[], position: string): PrepContainer | null {
  return rows.find((r) => String(r.position_id) === position) ?? rows[0] ?? null;
}

/** The "Warning" text before the lock opens. */
export function bufferWarningText(changeable: boolean, chosen: boolean): string {
  if (!changeable) return 'This will log a solvent filling operation in history. Are you sure you want to proceed?';
  return chosen
    ? 'This action will change the solvent and log the operation in history. Are you sure you want to proceed?'
    : 'This will log a solvent filling operation without changing the solvent. Are you sure?';
}
