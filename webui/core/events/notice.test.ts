import { describe, expect, it } from 'vitest';
import { parseNotice, resumeMessageLines, resumeStatus } from './notice.ts';

const errorBody =
  'TIME : 2024-05-01 10:00:00 | E-101 | Motor stalled | Instruction : Check the belt | Component Type : MIXER | Sub Component Type : MIXER MOTOR';
const resumeBody =
  'TIME : 2024-05-01 10:05:00|READY|All good|Resume Instruction : Step 2|Resume Component Type : MIXER|Resume Sub Component Type : MIXER MOTOR';

describe('parseNotice', () => {
  it.each([
    {
      name: 'error notice with labels',
      kind: 'error' as const,
      notice: { title: 'MOTOR ERROR | Mixer 1', body: errorBody },
      want: { headline: 'MOTOR ERROR', subHeadline: 'Mixer 1', parts: ['2024-05-01 10:00:00', 'E-101', 'Motor stalled', 'Check the belt', 'MIXER', 'MIXER MOTOR'] },
    },
    {
      name: 'resume notice removes its own labels',
      kind: 'resume' as const,
      notice: { title: 'READY', body: resumeBody },
      want: { headline: 'READY', subHeadline: '', parts: ['2024-05-01 10:05:00', 'READY', 'All good', 'Step 2', 'MIXER', 'MIXER MOTOR'] },
    },
    {
      name: 'title beginning with a bar gets the default headline',
      kind: 'error' as const,
      notice: { title: '| Mixer 1', body: 'TIME : 1' },
      want: { headline: 'ERROR', subHeadline: 'Mixer 1', parts: ['1', '', '', '', '', ''] },
    },
    {
      name: 'resume default headline',
      kind: 'resume' as const,
      notice: { title: ' |', body: 'x' },
      want: { headline: 'READY TO RESUME', subHeadline: '', parts: ['x', '', '', '', '', ''] },
    },
    {
      name: 'parts without labels are shown unchanged; labels removed once',
      kind: 'error' as const,
      notice: { title: 'E', body: '10:00|E1|msg|do it|Component Type : Component Type : X' },
      want: { headline: 'E', subHeadline: '', parts: ['10:00', 'E1', 'msg', 'do it', 'Component Type : X', ''] },
    },
  ])('$name', ({ kind, notice, want }) => {
    expect(parseNotice(kind, notice)).toEqual(want);
  });

  it.each([
    ['empty title', { title: '', body: errorBody }],
    ['empty body', { title: 'E', body: '  ' }],
    ['missing fields', {}],
    ['no notice', null],
  ])('%s gives no information', (_n, notice) => {
    expect(parseNotice('error', notice)).toBeNull();
  });
});

describe('resume pop-up texts', () => {
  it('falls back to the default lines and status, and skips empty component lines', () => {
    const parts = ['t', '', '', '', '', ''] as [string, string, string, string, string, string];
    expect(resumeStatus(parts)).toBe('CONNECTED');
    expect(resumeMessageLines(parts)).toEqual([
      'All Arduino devices connected successfully.',
      'You can now safely resume the process or start operation.',
    ]);
  });
  it('shows every part that is there', () => {
    const parts = ['t', 'OK', 'm', 'i', 'c', 's'] as [string, string, string, string, string, string];
    expect(resumeStatus(parts)).toBe('OK');
    expect(resumeMessageLines(parts)).toEqual(['m', 'i', 'c', 's']);
  });
});
