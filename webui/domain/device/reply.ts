// The support reply of the device core and the status rules every set-up page shares.

export const UNKNOWN_PURPOSE = 'UNKNOWN';

/** One element of an `updatedata/supportmechanism` payload. */
export interface SupportReply {
  /** As sent; 0 (or, on the column changer, missing) for the instrument as a whole. */
  position_id: unknown;
  /** The position as text ("" when missing). */
  position: string;
  status: string;
  header_id: string;
  /** The purpose of the command answered, from `header_id`. */
  purpose: string;
  /** An estimate the device core may attach to a container reply. */
  estimated?: unknown;
}

const text = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' && Number.isFinite(value) ? String(value) : '');

/** The third comma-separated field of `header_id`; "UNKNOWN" when there is none. */
export function replyPurpose(headerId: unknown): string {
  const fields = text(headerId).split(',');
  const purpose = fields.length >= 3 ? fields[2]!.trim() : '';
  return purpose === '' ? UNKNOWN_PURPOSE : purpose;
}

/** A payload of one object or a list of them; anything else holds no reply. */
export function readReplies(payload: unknown): SupportReply[] {
  const items = Array.isArray(payload) ? payload : [payload];
  const replies: SupportReply[] = [];
  for (const item of items) {
    if (item === null || typeof item !== 'object' || Array.isArray(item)) continue;
    const r = item as Record<string, unknown>;
    replies.push({
      position_id: r.position_id,
      position: text(r.position_id),
      status: text(r.status),
      header_id: text(r.header_id),
      purpose: replyPurpose(r.header_id),
      ...('estimated' in r ? { estimated: r.estimated } : {}),
    });
  }
  return replies;
}

/** A level reply failed: empty, or in capitals equal to or containing "ERROR" or "FAIL". */
export function isLevelFailure(status: unknown): boolean {
  const word = text(status).trim().toUpperCase();
  return word === '' || word.includes('ERROR') || word.includes('FAIL');
}

/** What a page accepts besides "SUCCESS" as a done lock, flush, refill, pump, UV or port command. */
export type DoneWord = 'FILLED' | 'ON';

export function isDone(status: unknown, also: DoneWord): boolean {
  const word = text(status).trim().toUpperCase();
  return word === 'SUCCESS' || word === also;
}

export interface LevelColour {
  background: string;
  color: string;
}

const WHITE = '#fff';
const RED: LevelColour = { background: '#f44336', color: WHITE };
const LEVEL_COLOURS: Readonly<Record<string, LevelColour>> = {
  full: { background: '#4caf50', color: WHITE },
  filled: { background: '#ffeb3b', color: '#000' },
  empty: RED,
};

/** A level word's chip colours; "loading" is blue only where the page says (`loadingBlue`). */
export function levelColour(level: unknown, { loadingBlue = false }: { loadingBlue?: boolean } = {}): LevelColour {
  const word = text(level).trim().toLowerCase();
  if (word === 'loading') return loadingBlue ? { background: '#2196f3', color: WHITE } : RED;
  return LEVEL_COLOURS[word] ?? RED;
}

export const NOT_DETECTED = 'Not detected';
const DIGITS = /^\d+$/;

/** The barcode a "SCAN" reply reports, or "Not detected". */
export function barcodeOf(status: unknown): string {
  const value = text(status).trim();
  if (value === '' || value === 'N/A' || value === NOT_DETECTED) return NOT_DETECTED;
  if (DIGITS.test(value)) return value;
  if (value.includes(',')) return value.split(',').map((f) => f.trim()).find((f) => DIGITS.test(f)) ?? NOT_DETECTED;
  return NOT_DETECTED;
}
