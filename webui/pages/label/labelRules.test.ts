import { describe, expect, it } from 'vitest';
import { formErrors } from '../../core/form/rules.ts';
import { typedValue } from '../../core/ui/search.tsx';
import { CREATE_RULES, DETAIL_RULES, EMPTY_LABEL, withCatalogueChoice, type LabelForm } from './labelRules.ts';

const full: LabelForm = { label_name: 'AREA SAMPLE', database_name: 'qc', table_name: 'analysis_result', column_name: 'area' };

describe('label checks', () => {
  it.each<[string, string, string | undefined]>([
    ['one character', 'a', 'Label name must be at least 2 characters'],
    ['blank', '   ', 'Label name is required'],
    ['two characters, upper-cased as typed', 'ab', undefined],
  ])('%s', (_, typed, message) => {
    const form = { ...full, label_name: typedValue(typed, true) };
    expect(formErrors(CREATE_RULES, form).label_name).toBe(message);
    if (typed === 'ab') expect(form.label_name).toBe('AB');
  });

  it.each<[string, typeof CREATE_RULES, string[]]>([
    ['create', CREATE_RULES, ['Database selection is required', 'Table selection is required', 'Column selection is required']],
    ['detail', DETAIL_RULES, ['Database is required', 'Table is required', 'Column is required']],
  ])('%s screen words the empty selections', (_, rules, messages) => {
    const errors = formErrors(rules, { ...EMPTY_LABEL, label_name: 'AB' });
    expect([errors.database_name, errors.table_name, errors.column_name]).toEqual(messages);
  });
});

it.each<[string, 'database_name' | 'table_name' | 'column_name', Partial<LabelForm>]>([
  ['a database clears table and column', 'database_name', { database_name: 'lims', table_name: '', column_name: '' }],
  ['a table clears the column', 'table_name', { database_name: 'qc', table_name: 'lims', column_name: '' }],
  ['a column changes itself only', 'column_name', { database_name: 'qc', table_name: 'analysis_result', column_name: 'lims' }],
])('%s', (_, key, expected) => {
  expect(withCatalogueChoice(full, key, 'lims')).toMatchObject(expected);
});
