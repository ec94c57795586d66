import { describe, expect, it } from 'vitest';
import { formErrors } from '../../../core/form/rules.ts';
import {
  GROUP_RULES,
  appendMember,
  groupFromRows,
  newGroupId,
  regulationLines,
  regulationOf,
  removeAt,
  rowsOfRegulation,
  validCount,
  type GroupMember,
  type RegulationRow,
} from './groupRules.ts';

const mix: GroupMember = { instruction_id: '1001', default_step_no: '1', description: 'MIX' };
const fill: GroupMember = { instruction_id: '1002', default_step_no: '2', description: 'FILL' };

describe('a group sequence', () => {
  it('keeps the same module twice and removes by position', () => {
    const twice = appendMember(appendMember(appendMember([], mix), fill), mix);
    expect(twice.map((m) => m.instruction_id)).toEqual(['1001', '1002', '1001']);
    // The second MIX goes; the first stays.
    expect(removeAt(twice, 2).map((m) => m.instruction_id)).toEqual(['1001', '1002']);
    expect(removeAt(twice, 0).map((m) => m.instruction_id)).toEqual(['1002', '1001']);
  });

  it.each([
    ['member rows', [{ group_name: 'HPLC CLEANING', instruction_id: '1004', default_step_no: 4, description: 'RUN' }, { instruction_id: '1004' }, { group_name: 'X' }], 'HPLC CLEANING', ['1004', '1004']],
    ['an empty list', [], '', []],
    ['not a list', { group_name: 'ODD', instruction_id: '1' }, '', []],
    ['rows that are not records', [null, 'x', { instruction_id: 7 }], '', ['7']],
  ])('is read from %s', (_, data, name, ids) => {
    const g = groupFromRows(data);
    expect(g.group_name).toBe(name);
    expect(g.sequence.map((m) => m.instruction_id)).toEqual(ids);
  });

  it.each([
    ['  ab ', [], { group_name: 'Group name must be at least 3 characters', sequence: 'At least one instruction module is required' }],
    ['   ', [mix], { group_name: 'Group name is required' }],
    ['ABC', [mix], {}],
  ])('rules for the name %j with %j', (name, sequence, errors) => {
    expect(formErrors(GROUP_RULES, { group_name: name, sequence })).toEqual(errors);
  });

  it.each([
    ['Success save group instruction with ID: GRP0C3', 'GRP0C3'],
    ['ID:G0012 saved', 'G0012'],
    ['Saved', null],
    [undefined, null],
  ])('the new id in %j is %j', (text, id) => {
    expect(newGroupId(text)).toBe(id);
  });
});

describe('the regulation codec', () => {
  const rows = (...pairs: [string, string][]): RegulationRow[] => pairs.map(([key, value]) => ({ key, value }));

  it.each([
    ['a named key', rows(['SAMPLE ORIGIN PROCESS', 'granule']), [{ sample_origin_process: 'GRANULE' }], 1],
    ['runs of white space', rows(['ANALYSIS  PURPOSE', 'BATCH PRODUCTION']), [{ analysis_purpose: 'BATCH PRODUCTION' }], 1],
    ['a key without a value', rows(['TYPE OF ANALYSIS', ''], ['PURPOSE OF INJECTION', 'ANALYZE']), [{ purpose_of_injection: 'ANALYZE' }], 1],
    ['row order', rows(['B', 'TWO'], ['', 'LOST'], ['A', 'ONE']), [{ b: 'TWO' }, { a: 'ONE' }], 2],
  ])('%s', (_, given, sent, valid) => {
    expect(regulationOf(given)).toEqual(sent);
    expect(validCount(given)).toBe(valid);
  });

  it.each([
    ['a JSON list text', '[{"analysis_purpose":"BATCH PRODUCTION"},{"type_of_analysis":"BASELINE"}]', [['ANALYSIS PURPOSE', 'BATCH PRODUCTION'], ['TYPE OF ANALYSIS', 'BASELINE']]],
    ['a list', [{ sample_origin_process: 'GRANULE' }], [['SAMPLE ORIGIN PROCESS', 'GRANULE']]],
    ['one object of two keys', { analysis_purpose: 'BASELINE', purpose_of_injection: 'ANALYZE' }, [['ANALYSIS PURPOSE', 'BASELINE'], ['PURPOSE OF INJECTION', 'ANALYZE']]],
    ['an object text', '{"type_of_analysis":"DISSOLUTION"}', [['TYPE OF ANALYSIS', 'DISSOLUTION']]],
    ['not json', 'not json', []],
    ['a number', 42, []],
    ['a value that is not text', [{ analysis_purpose: { nested: true } }], [['ANALYSIS PURPOSE', '']]],
  ])('the rows of %s', (_, stored, shown) => {
    expect(rowsOfRegulation(stored).map((r) => [r.key, r.value])).toEqual(shown);
  });

  it('rows read back give what was stored', () => {
    const stored = [{ analysis_purpose: 'BATCH PRODUCTION' }, { sample_origin_process: 'GRANULE' }];
    expect(regulationOf(rowsOfRegulation(JSON.stringify(stored)))).toEqual(stored);
  });

  it.each([
    ['a list text', '[{"analysis_purpose":"BATCH PRODUCTION"}]', [['ANALYSIS PURPOSE', 'BATCH PRODUCTION']]],
    ['an object text', '{"analysis_purpose":"BATCH PRODUCTION"}', null],
    ['not json', 'ANALYSIS=BATCH', null],
  ])('the list cell of %s', (_, stored, lines) => {
    expect(regulationLines(stored)?.map((l) => [l.key, l.value]) ?? null).toEqual(lines);
  });
});
