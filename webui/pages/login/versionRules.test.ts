import { describe, expect, it } from 'vitest';
import { checkVersionRecord, parseReleaseTime, type VersionRecord } from './versionRules.ts';

const pad = (n: number) => String(n).padStart(2, '0');
/** Local date-time text as the service writes it. */
function localText(d: Date): string {
  return `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())} ${pad(d.getHours())}:${pad(d.getMinutes())}:${pad(d.getSeconds())}`;
}
function daysBefore(now: Date, days: number): Date {
  const d = new Date(now.getTime());
  d.setDate(d.getDate() - days);
  return d;
}

const now = new Date(2025, 2, 10, 12, 0, 0);

describe('version check', () => {
  const cases: {
    name: string;
    record: VersionRecord | undefined;
    expect: null | { forced: boolean; title: string; tail: string };
  }[] = [
    { name: 'no record goes on', record: undefined, expect: null },
    { name: 'record without version goes on', record: { force_update: 'Y' }, expect: null },
    { name: 'same text goes on even when forced', record: { version: '1.00.00', force_update: 'Y' }, expect: null },
    {
      name: 'an older text counts as different',
      record: { version: '0.99.00', created_at: localText(daysBefore(now, 1)) },
      expect: { forced: false, title: 'New Version Available', tail: 'Would you like to update now?' },
    },
    {
      name: 'forced "y" in small letters',
      record: { version: '1.01.00', force_update: 'y', created_at: localText(now) },
      expect: { forced: true, title: 'Update Required', tail: 'This version is required to continue using the app.' },
    },
    {
      name: 'forced flag wins over an unreadable date',
      record: { version: '1.01.00', force_update: 'Y', created_at: 'soon' },
      expect: { forced: true, title: 'Update Required', tail: 'This version is required to continue using the app.' },
    },
    {
      name: 'created 6 days ago is optional',
      record: { version: '1.01.00', force_update: 'N', created_at: localText(daysBefore(now, 6)) },
      expect: { forced: false, title: 'New Version Available', tail: 'Would you like to update now?' },
    },
    {
      name: 'created exactly 7 days ago is forced',
      record: { version: '1.01.00', created_at: localText(daysBefore(now, 7)) },
      expect: { forced: true, title: 'Update Required', tail: 'You must update to continue using the app.' },
    },
    { name: 'unreadable date goes on', record: { version: '1.01.00', created_at: 'not a date' }, expect: null },
    { name: 'missing date goes on', record: { version: '1.01.00' }, expect: null },
  ];

  it.each(cases)('$name', ({ record, expect: want }) => {
    const verdict = checkVersionRecord(record, now);
    if (want === null) {
      expect(verdict).toEqual({ kind: 'go' });
      return;
    }
    expect(verdict.kind).toBe('dialog');
    if (verdict.kind !== 'dialog') return;
    expect(verdict.dialog.forced).toBe(want.forced);
    expect(verdict.dialog.title).toBe(want.title);
    expect(verdict.dialog.message.startsWith(`A new version (${record?.version}) is available.\n${want.tail}`)).toBe(true);
  });

  it('optional dialog names the deadline seven days after creation as a UTC date', () => {
    const created = daysBefore(now, 6);
    const verdict = checkVersionRecord({ version: '0.99.00', created_at: localText(created), link: 'http://x' }, now);
    const deadline = new Date(created.getTime());
    deadline.setDate(deadline.getDate() + 7);
    const until = deadline.toISOString().slice(0, 10);
    expect(verdict).toEqual({
      kind: 'dialog',
      dialog: {
        forced: false,
        title: 'New Version Available',
        message: `A new version (0.99.00) is available.\nWould you like to update now?\n\nYou have 7 days to update (until ${until}).`,
        link: 'http://x',
        version: '0.99.00',
      },
    });
  });

  it('deadline one second ahead is still optional', () => {
    const created = daysBefore(new Date(now.getTime() + 1000), 7);
    const verdict = checkVersionRecord({ version: '2.0', created_at: localText(created) }, now);
    expect(verdict.kind === 'dialog' && verdict.dialog.forced).toBe(false);
  });
});

describe('release time', () => {
  it.each([
    ['2025-03-01 08:30:00', new Date(2025, 2, 1, 8, 30, 0).getTime()],
    ['2025-03-01', new Date(2025, 2, 1).getTime()],
    ['2025-03-01T08:30:00Z', Date.UTC(2025, 2, 1, 8, 30, 0)],
    ['2025-13-01 00:00:00', undefined],
    ['', undefined],
    ['yesterday', undefined],
  ])('%s', (text, ms) => {
    expect(parseReleaseTime(text)?.getTime()).toBe(ms);
  });
});
