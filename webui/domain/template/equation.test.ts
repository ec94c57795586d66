import { describe, expect, it } from 'vitest';
import type { VariableMapping } from '../../core/services/EquationService.ts';
import { canSaveMapping, labelChoices, mappingsFromCheck, storedMappings, suggestionsText, withMapping } from './equation.ts';

const row = (variable: string, over: Partial<VariableMapping> = {}): VariableMapping => ({
  variable, variable_description: '', label_id: '', label_name: '', solution_analysis_type: '', variable_value: '', ...over,
});

describe('syntax check answers', () => {
  it('variables replace the table, name becoming variable', () => {
    expect(mappingsFromCheck([{ name: 'A', variable_description: 'AREA' }, { name: 'B' }])).toEqual([row('A', { variable_description: 'AREA' }), row('B')]);
  });

  it.each<[string, unknown]>([['no list', undefined], ['a text', 'A,B'], ['an object', { name: 'A' }]])('%s is not a variable list', (_, value) => {
    expect(mappingsFromCheck(value)).toBeNull();
  });

  it.each<[unknown, string]>([
    [['Missing operand', 'Unbalanced parenthesis'], 'Missing operand, Unbalanced parenthesis'],
    ['Unknown symbol', 'Unknown symbol'],
    [undefined, ''],
  ])('suggestions %j', (value, line) => {
    expect(suggestionsText(value)).toBe(line);
  });
});

describe('mappings', () => {
  it('the constant label comes first and is never doubled', () => {
    const labels = labelChoices([{ label_id: 'EL00000', label_name: 'CONSTANT VALUE' }, { label_id: 'EL00001', label_name: 'AREA SAMPLE' }]);
    expect(labels.map((l) => l.label_id)).toEqual(['EL00000', 'EL00001']);
  });

  it('save writes the row of the same variable; only a constant keeps a typed value', () => {
    const rows = [row('A'), row('B')];
    const constant = withMapping(rows, row('A', { label_id: 'EL00000', label_name: 'CONSTANT VALUE', solution_analysis_type: 'SAMPLE', variable_value: '-1.5' }));
    expect(constant[0]!.variable_value).toBe('-1.5');
    expect(constant[1]).toEqual(row('B'));
    const bound = withMapping(constant, row('A', { label_id: 'EL00001', label_name: 'AREA SAMPLE', solution_analysis_type: 'SAMPLE', variable_value: '-1.5' }));
    expect(bound[0]!.variable_value).toBe('');
  });

  it.each<[Partial<VariableMapping>, boolean]>([
    [{ label_id: 'EL00001', solution_analysis_type: 'SAMPLE' }, true],
    [{ label_id: 'EL00001' }, false],
    [{ solution_analysis_type: 'SAMPLE' }, false],
  ])('Save needs a label and a type: %j', (over, ok) => {
    expect(canSaveMapping(row('A', over))).toBe(ok);
  });

  it('stored mappings that are not a list read as none', () => {
    expect(storedMappings({ variable: 'A' })).toEqual([]);
    expect(storedMappings([{ variable: 'A', label_id: 'EL00001', variable_value: 2 }])).toEqual([row('A', { label_id: 'EL00001', variable_value: '2' })]);
  });
});
