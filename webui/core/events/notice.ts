import type { HandlingNotice } from './types.ts';

export type NoticeKind = 'error' | 'resume';

const LABELS: Record<NoticeKind, readonly [string, string, string, string, string, string]> = {
  error: ['TIME : ', '', '', 'Instruction : ', 'Component Type : ', 'Sub Component Type : '],
  resume: [
    'TIME : ',
    '',
    '',
    'Resume Instruction : ',
    'Resume Component Type : ',
    'Resume Sub Component Type : ',
  ],
};

const DEFAULT_HEADLINE: Record<NoticeKind, string> = {
  error: 'ERROR',
  resume: 'READY TO RESUME',
};

export const NO_INFO: Record<NoticeKind, { title: string; line: string }> = {
  error: { title: 'No Error Information', line: 'No error details are currently available.' },
  resume: { title: 'No Resume Information', line: 'No resume details are currently available.' },
};

export interface ParsedNotice {
  headline: string;
  /** Empty when there is none to show. */
  subHeadline: string;
  /** time, code (error) or status (resume), message, instruction, component type, sub component. */
  parts: [string, string, string, string, string, string];
}

/** Parsed notice, or null when its title or body is empty (the pop-up says "No ... Information"). */
export function parseNotice(kind: NoticeKind, notice: HandlingNotice | null | undefined): ParsedNotice | null {
  const title = typeof notice?.title === 'string' ? notice.title : '';
  const body = typeof notice?.body === 'string' ? notice.body : '';
  if (title.trim() === '' || body.trim() === '') return null;

  const t = title.split('|').map((s) => s.trim());
  const b = body.split('|').map((s) => s.trim());
  const labels = LABELS[kind];
  const parts = labels.map((label, i) => {
    const part = b[i] ?? '';
    return label === '' ? part : part.replace(label, '');
  }) as ParsedNotice['parts'];

  return {
    headline: t[0] || DEFAULT_HEADLINE[kind],
    subHeadline: t[1] ?? '',
    parts,
  };
}

/** Lines of the resume pop-up's "CONNECTION MESSAGE" notice. */
export function resumeMessageLines(parts: ParsedNotice['parts']): string[] {
  const lines = [
    parts[2] || 'All Arduino devices connected successfully.',
    parts[3] || 'You can now safely resume the process or start operation.',
  ];
  if (parts[4]) lines.push(parts[4]);
  if (parts[5]) lines.push(parts[5]);
  return lines;
}

/** Status chip of the resume pop-up. */
export function resumeStatus(parts: ParsedNotice['parts']): string {
  return parts[1] || 'CONNECTED';
}
