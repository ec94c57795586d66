import { describe, expect, it } from 'vitest';
import { NO_FINDING, readPrecheck, showsSettingOnly, type Finding } from './precheck.ts';

const kept: Finding = { ...NO_FINDING, indicator: 'DISSOLUTION_FILTERS', current: [{ position_num: 9 }], setting: [{ x: 1 }] };
const answer = (over: Record<string, unknown>) => ({
  status: 'WARN', indicator: 'DISSOLUTION_SOLVENTS_CONTAINERS', message: 'Solvent low', description: 'desc', need_change: 'N',
  analysis_id: 'AN1', step_no: 3, current_detail: [{ position_num: 1 }], setting_detail: [{ position_num: 1 }], ...over,
});

describe('readPrecheck', () => {
  it.each<[string, unknown, string, string]>([
    ['TRUE passes', answer({ status: 'TRUE' }), 'pass', 'Success get precheck for analysis'],
    ['data not an object', 'TRUE', 'fail', 'Failed to get precheck data'],
    ['a list', [answer({})], 'fail', 'Failed to get precheck data'],
    ['no status', answer({ status: undefined }), 'fail', 'Failed to get precheck data'],
    ['unknown indicator, its message', answer({ indicator: 'NEW_CHECK' }), 'fail', 'Solvent low'],
    ['unknown indicator, WARN without text', answer({ indicator: 'NEW_CHECK', message: '', description: '' }), 'fail', 'Please complete the pre-check requirements'],
    ['unknown indicator, INVALID without text', answer({ indicator: '', status: 'INVALID', message: '', description: '' }), 'fail', 'Precheck validation failed'],
    ['known indicator with another status', answer({ status: 'DONE' }), 'quiet', ''],
    ['known WARN opens its dialog with the message', answer({}), 'open', 'Solvent low'],
    ['the description stands in for a missing message', answer({ status: 'INVALID', message: '' }), 'open', 'desc'],
  ])('%s', (_, data, kind, notice) => {
    const out = readPrecheck(data, kept);
    expect(out.kind).toBe(kind);
    expect('notice' in out ? out.notice : '').toBe(notice);
  });

  it('the finding carries the state and both lists; missing or broken lists are empty', () => {
    const out = readPrecheck(answer({ setting_detail: 'none', current_detail: [null, { position_num: 2 }, 7] }), kept);
    expect(out).toMatchObject({ kind: 'open', indicator: 'DISSOLUTION_SOLVENTS_CONTAINERS' });
    expect(out.kind === 'open' && out.finding).toEqual({
      status: 'WARN', message: 'Solvent low', indicator: 'DISSOLUTION_SOLVENTS_CONTAINERS', analysis_id: 'AN1', step_no: 3, need_change: 'N',
      current: [{ position_num: 2 }], setting: [],
    });
  });

  it.each(['SAMPLER_VIALS', 'SAMPLE_MAPPINGS'])('%s keeps the current list it had', (indicator) => {
    const out = readPrecheck(answer({ indicator, current_detail: [{ position_num: 5 }] }), kept);
    expect(out.kind === 'open' && [out.finding.current, out.finding.setting]).toEqual([[{ position_num: 9 }], [{ position_num: 1 }]]);
  });

  it('"Setting" replaces the confirm button only on the dissolution solvents, column and machine checks', () => {
    const change = { ...NO_FINDING, need_change: 'Y' };
    expect(['DISSOLUTION_SOLVENTS_CONTAINERS', 'COLUMN_TYPE_CHECK', 'MACHINE_READINESS', 'ANALYZE_PREP_SOLVENTS', 'SAMPLER_VIALS'].map((i) =>
      showsSettingOnly(i as never, change))).toEqual([true, true, true, false, false]);
    expect(showsSettingOnly('COLUMN_TYPE_CHECK', { ...change, need_change: 'N' })).toBe(false);
  });
});
