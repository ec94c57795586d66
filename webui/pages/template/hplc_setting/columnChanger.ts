// The column changer's rules: its column-type groups, what each position holds (as loaded and as
// changed on the page), the swap of a switch, the barcode position check and the label.
import type { HplcBarcodeRecord, HplcColumnSlot, SaveColumnHistoryRequest } from '../../../core/services/HplcColumnPositionService.ts';
import { fieldText } from '../../../core/ui/displayText.ts';
import { NOT_DETECTED } from '../../../domain/device/reply.ts';

export { countOf } from '../../../core/ui/count.ts';
import { countOf } from '../../../core/ui/count.ts';

export interface ColumnGroup {
  /** From 1. */
  number: number;
  first: number;
  last: number;
  count: number;
  positions: number[];
}

/**
 * Groups of ceil(total / variations) positions; no total gives the single position 1. A group
 * whose first position lies beyond the total holds none.
 */
export function changerGroups(total: unknown, variations: unknown): ColumnGroup[] {
  const t = countOf(total);
  if (t === 0) return [{ number: 1, first: 1, last: 1, count: 1, positions: [1] }];
  const k = countOf(variations) || 1;
  const size = Math.ceil(t / k);
  return Array.from({ length: k }, (_, n) => {
    const first = n * size + 1;
    const last = Math.min((n + 1) * size, t);
    const positions = first > t ? [] : Array.from({ length: last - first + 1 }, (_, i) => first + i);
    return { number: n + 1, first, last: positions.length ? last : first - 1, count: positions.length, positions };
  });
}

export type GroupTone = 'primary' | 'warning' | 'success';

/** By group number modulo 3: 1 primary, 2 warning, 0 success. */
export const groupTone = (group: number): GroupTone => (['success', 'primary', 'warning'] as const)[group % 3]!;

export const groupOf = (position: number, groups: readonly ColumnGroup[]) => groups.find((g) => g.positions.includes(position));

/** A column type as the selector offers it. */
export interface ColumnTypeChoice {
  id: string;
  name: string;
  diameter: number;
}

export function toChoice(row: Record<string, unknown>): ColumnTypeChoice {
  return { id: fieldText(row?.hplc_column_id), name: fieldText(row?.hplc_column_name), diameter: Number(row?.hplc_column_diameter) };
}

/** A group's column type: its id, its name and the slot of its first mounted position. */
export interface GroupType {
  typeId: string;
  typeName: string;
  slot: Partial<HplcColumnSlot> | null;
}

export type GroupTypes = ReadonlyMap<number, GroupType | null>;

/** What a position shows: its barcode and image ("" when none). */
export interface PositionBarcode {
  barcode: string;
  image: string;
  hasBarcode: boolean;
}

export const NO_BARCODE: PositionBarcode = { barcode: '', image: '', hasBarcode: false };

export function positionBarcodeOf(record: Partial<HplcBarcodeRecord | HplcColumnSlot> | null | undefined): PositionBarcode {
  const barcode = fieldText(record?.barcode);
  const image = fieldText(record?.barcode_image_base64);
  return { barcode, image, hasBarcode: barcode !== '' };
}

/** The loaded barcodes by position, and each group's type from the first of its positions with a slot. */
export function readSlots(slots: readonly Partial<HplcColumnSlot>[], choices: readonly ColumnTypeChoice[], groups: readonly ColumnGroup[]) {
  const barcodes = new Map<number, PositionBarcode>();
  const byPosition = new Map<number, GroupType>();
  for (const slot of slots) {
    const position = countOf(slot?.hplc_position_num);
    if (!position) continue;
    barcodes.set(position, positionBarcodeOf(slot));
    const typeId = fieldText(slot.hplc_type_id);
    const known = choices.find((c) => c.id === typeId);
    if (!byPosition.has(position)) byPosition.set(position, { typeId, typeName: known?.name || fieldText(slot.hplc_type_name) || 'Unknown', slot });
  }
  const types = new Map<number, GroupType | null>();
  for (const g of groups) types.set(g.number, g.positions.map((p) => byPosition.get(p)).find((t) => t !== undefined) ?? null);
  return { barcodes, types };
}

/** Whether an accepted slot answer holds a list; any other `data` leaves no slots and no types. */
export const isSlotList = (body: unknown): boolean => Array.isArray((body as { data?: unknown } | null | undefined)?.data);

/** The page's own change for a position when there is one, else what was loaded. */
export function barcodeAt(position: number, own: ReadonlyMap<number, PositionBarcode>, loaded: ReadonlyMap<number, PositionBarcode>): PositionBarcode {
  return own.get(position) ?? loaded.get(position) ?? NO_BARCODE;
}

/** The page's own changes without those of the given positions. */
export function dropChanges(own: ReadonlyMap<number, PositionBarcode>, positions: readonly number[]): Map<number, PositionBarcode> {
  const next = new Map(own);
  for (const p of positions) next.delete(p);
  return next;
}

/**
 * After a switch: the chosen record belongs to the position, and the position where it was
 * mounted before takes the position's former record (or shows no barcode when it had none).
 */
export function swapAfterSwitch(
  own: ReadonlyMap<number, PositionBarcode>,
  loaded: ReadonlyMap<number, PositionBarcode>,
  position: number,
  chosen: Partial<HplcBarcodeRecord>,
  former: PositionBarcode,
  positions: readonly number[],
): Map<number, PositionBarcode> {
  const next = new Map(own);
  const record = positionBarcodeOf(chosen);
  const mountedAt = countOf(chosen.hplc_position_num) || positions.find((p) => p !== position && record.hasBarcode && barcodeAt(p, own, loaded).barcode === record.barcode) || 0;
  if (mountedAt && mountedAt !== position) next.set(mountedAt, former.hasBarcode ? former : NO_BARCODE);
  next.set(position, record);
  return next;
}

// ---- history ----

export interface HistoryKeys {
  factoryId: string;
  companyId: string;
  userId: string;
}

export interface ColumnChange {
  position: number;
  previousType: string;
  type: string;
  previousBarcode: string;
  barcode: string;
}

export function historyEntry(keys: HistoryKeys, c: ColumnChange): SaveColumnHistoryRequest {
  return {
    factory_id: keys.factoryId,
    company_id: keys.companyId,
    position_num: c.position,
    previous_column_type: c.previousType,
    column_type: c.type,
    previous_column_barcode: c.previousBarcode,
    column_barcode: c.barcode,
    created_by: keys.userId,
  };
}

// ---- position check ----

export type CheckState = 'idle' | 'checking' | 'success' | 'error';
export type CheckStatus = 'MATCHED' | 'UNMATCHED' | 'NO_BARCODE' | 'NOT_DETECTED' | 'WAITING';

export const NOT_SCANNED = 'Not scanned yet';
export const NO_BARCODE_TEXT = 'No barcode';
export const NOT_CONFIGURED = 'Not configured';

export interface CheckRow {
  position: number;
  type: string;
  setting: string;
  machine: string;
  status: CheckStatus;
}

/** Every position of every group, in order. */
export const expectedPositions = (groups: readonly ColumnGroup[]) => groups.flatMap((g) => g.positions);

export function checkStatus(setting: string, machine: string): CheckStatus {
  if (machine === NOT_SCANNED) return 'WAITING';
  if (setting === NO_BARCODE_TEXT) return 'NO_BARCODE';
  if (machine === NOT_DETECTED) return 'NOT_DETECTED';
  return setting === machine ? 'MATCHED' : 'UNMATCHED';
}

/** The result rows: what each position should hold and what the machine read there. */
export function checkRows(
  groups: readonly ColumnGroup[],
  types: GroupTypes,
  barcodeOfPosition: (position: number) => PositionBarcode,
  scan: ReadonlyMap<number, string>,
): CheckRow[] {
  return groups.flatMap((g) => {
    const t = types.get(g.number);
    const type = t ? `${t.typeId} - ${t.typeName}` : NOT_CONFIGURED;
    return g.positions.map((position) => {
      const setting = barcodeOfPosition(position).barcode || NO_BARCODE_TEXT;
      const machine = scan.get(position) ?? NOT_SCANNED;
      return { position, type, setting, machine, status: checkStatus(setting, machine) };
    });
  });
}

export const scannedCount = (expected: readonly number[], scan: ReadonlyMap<number, string>) => expected.filter((p) => (scan.get(p) ?? NOT_SCANNED) !== NOT_SCANNED).length;

export const isMismatch = (rows: readonly CheckRow[]) => rows.some((r) => r.status === 'UNMATCHED' || r.status === 'NOT_DETECTED');

/** "Next": the check is over, every row matched and every position scanned. */
export function canComplete(state: CheckState, rows: readonly CheckRow[], expected: readonly number[], scan: ReadonlyMap<number, string>): boolean {
  return state !== 'checking' && rows.length > 0 && !isMismatch(rows) && rows.every((r) => r.status === 'MATCHED') && scannedCount(expected, scan) === expected.length;
}

export type CheckBanner = 'error' | 'mismatch' | 'matched' | 'waiting' | null;

export function checkBanner(state: CheckState, rows: readonly CheckRow[]): CheckBanner {
  if (state === 'error') return 'error';
  if (rows.length === 0) return 'waiting';
  if (isMismatch(rows)) return 'mismatch';
  if (rows.every((r) => r.status === 'MATCHED')) return 'matched';
  return null;
}

export function progressText(scanned: number, total: number): string {
  const base = `Progress: ${scanned} of ${total} positions scanned`;
  return scanned > 0 && total > 0 ? `${base} (${Math.round((scanned / total) * 100)}%)` : base;
}

// ---- barcode records and labels ----

const DAY = /^(\d{4})-(\d{2})-(\d{2})/;

/** A record created on today's local date is new. */
export function isCreatedToday(createdAt: unknown, now: Date = new Date()): boolean {
  const m = DAY.exec(fieldText(createdAt).trim());
  if (!m) return false;
  return Number(m[1]) === now.getFullYear() && Number(m[2]) === now.getMonth() + 1 && Number(m[3]) === now.getDate();
}

export const imageUrl = (base64: string) => (base64 ? `data:image/png;base64,${base64}` : '');

/** The larger of 3 cm and 0.8 x pi cm. */
export const LABEL_HEIGHT_CM = Math.max(3, 0.8 * Math.PI);
export const LABEL_WIDTH_CM = 6;

export function labelOptions(base64: string, barcode: string) {
  return {
    image: imageUrl(base64),
    text: barcode || 'N/A',
    windowPx: { width: 600, height: 300 },
    pageCm: { width: LABEL_WIDTH_CM, height: LABEL_HEIGHT_CM },
    imageWidthCm: 5.89995,
    fontPt: 10,
    title: `${LABEL_WIDTH_CM}×${LABEL_HEIGHT_CM.toFixed(2)}cm Barcode`,
  };
}
