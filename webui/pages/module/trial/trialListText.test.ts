import { describe, expect, it } from 'vitest';
import { bulkDeleteLabel, finishTimeText, startTimeText } from './trialListText.ts';

describe('trial list times', () => {
  it.each<[string, unknown, unknown, string, string]>([
    ['both set', '2024-03-05 14:07:09', '2024-03-05 15:00:00', '05 Mar 2024, 14:07:09', '05 Mar 2024, 15:00:00'],
    ['started, not finished', '2024-12-31 00:00:01', '', '31 Dec 2024, 00:00:01', 'In progress'],
    ['started, finish the zero time', '2024-01-09 23:59:59', '0000-00-00 00:00:00', '09 Jan 2024, 23:59:59', 'In progress'],
    ['not started: empty', '', '', 'Not started', 'Not started'],
    ['not started: zero time and null', '0000-00-00 00:00:00', null, 'Not started', 'Not started'],
    ['not started: missing and NaT', undefined, 'NaT', 'Not started', 'Not started'],
    ['a text of another form is shown as it came', 'yesterday', '2024-13-01 10:00:00', 'yesterday', '2024-13-01 10:00:00'],
  ])('%s', (_name, start, finish, startText, finishText) => {
    expect(startTimeText(start)).toBe(startText);
    expect(finishTimeText(start, finish)).toBe(finishText);
  });
});

describe('bulk delete button', () => {
  it.each([[1, 'Delete 1 Trial'], [2, 'Delete 2 Trials'], [10, 'Delete 10 Trials']])('%s trials', (n, label) => {
    expect(bulkDeleteLabel(n)).toBe(label);
  });
});
