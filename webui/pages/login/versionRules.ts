// Decides whether the latest release lets the user sign in with this build.
import type { VersionRecord } from '../../core/services/AuthService.ts';

export type { VersionRecord };

export const CURRENT_VERSION = '1.00.00';

const GRACE_DAYS = 7;

export interface VersionDialog {
  forced: boolean;
  title: string;
  message: string;
  link: string;
  version: string;
}

export type VersionVerdict = { kind: 'go' } | { kind: 'dialog'; dialog: VersionDialog };

const GO: VersionVerdict = { kind: 'go' };

const LOCAL_DATE_TIME = /^(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?$/;

/** Reads a release time; texts without a zone are local time. */
export function parseReleaseTime(text: unknown): Date | undefined {
  if (typeof text !== 'string' || text.trim() === '') return undefined;
  const t = text.trim();
  const m = LOCAL_DATE_TIME.exec(t);
  if (m) {
    const [y, mo, d, h, mi, s] = m.slice(1).map((p) => (p === undefined ? 0 : Number(p)));
    const date = new Date(y, mo - 1, d, h, mi, s);
    // Reject overflowing parts such as month 13 rather than rolling them over.
    if (date.getFullYear() !== y || date.getMonth() !== mo - 1 || date.getDate() !== d) return undefined;
    return date;
  }
  const ms = Date.parse(t);
  return Number.isNaN(ms) ? undefined : new Date(ms);
}

/** Release time plus seven calendar days, counted in local time. */
export function updateDeadline(created: Date): Date {
  const deadline = new Date(created.getTime());
  deadline.setDate(deadline.getDate() + GRACE_DAYS);
  return deadline;
}

function text(value: unknown): string {
  return typeof value === 'string' ? value : value === undefined || value === null ? '' : String(value);
}

export function checkVersionRecord(record: VersionRecord | undefined, now: Date): VersionVerdict {
  const version = text(record?.version);
  if (!record || version === '') return GO;
  if (version === CURRENT_VERSION) return GO;

  const opening = `A new version (${version}) is available.`;
  const link = text(record.link);
  const forced = (title: string, tail: string): VersionVerdict => ({
    kind: 'dialog',
    dialog: { forced: true, title, message: `${opening}\n${tail}`, link, version },
  });

  if (text(record.force_update).toUpperCase() === 'Y') {
    return forced('Update Required', 'This version is required to continue using the app.');
  }

  const created = parseReleaseTime(record.created_at);
  if (!created) return GO;
  const deadline = updateDeadline(created);
  if (now.getTime() >= deadline.getTime()) {
    return forced('Update Required', 'You must update to continue using the app.');
  }
  const until = deadline.toISOString().slice(0, 10);
  return {
    kind: 'dialog',
    dialog: {
      forced: false,
      title: 'New Version Available',
      message: `${opening}\nWould you like to update now?\n\nYou have 7 days to update (until ${until}).`,
      link,
      version,
    },
  };
}
