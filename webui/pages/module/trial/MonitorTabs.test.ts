import { describe, expect, it } from 'vitest';
import type { ListController } from '../../../core/list/useListController.ts';
import type { ErrorNotification } from '../../../core/services/QcService.ts';
import { sameShownTab, type MonitorTabsProps } from './MonitorTabs.tsx';

const ROWS: ErrorNotification[] = [];
const list = (over: Partial<ListController<ErrorNotification>> = {}) =>
  ({ rows: ROWS, total: 0, page: 0, limit: 5, shownKeyword: '', ...over }) as ListController<ErrorNotification>;

const base: MonitorTabsProps = {
  tree: 'classification',
  tab: 0,
  onTab: () => undefined,
  params: 'parsed',
  ongoing: [],
  readings: [],
  resumeRows: [],
  errors: list(),
};

describe('the tabs card redraws only for what the shown tab draws', () => {
  it.each<[string, Partial<MonitorTabsProps>, Partial<MonitorTabsProps>, boolean]>([
    ['on-going rows, on-going tab', {}, { ongoing: [{ header_id: 'H' }] }, false],
    ['readings, on-going tab', {}, { readings: [{ sensor_value: '1' }] }, true],
    ['readings, sensor tab', { tab: 1 }, { readings: [{ sensor_value: '1' }] }, false],
    ['resume rows, factory tree second tab', { tab: 1, tree: 'factory' }, { resumeRows: [{ header_id: 'R' }] }, false],
    ['readings, factory tree second tab', { tab: 1, tree: 'factory' }, { readings: [{ sensor_value: '1' }] }, true],
    ['a new controller object with the same page, error tab', { tab: 2 }, { errors: list() }, true],
    ['another error page, error tab', { tab: 2 }, { errors: list({ page: 1 }) }, false],
    ['another error page, on-going tab', {}, { errors: list({ page: 1 }) }, true],
    ['another tab', {}, { tab: 2 }, false],
  ])('%s', (_, shown, next, same) => {
    const a = { ...base, ...shown };
    expect(sameShownTab(a, { ...a, ...next })).toBe(same);
  });
});
