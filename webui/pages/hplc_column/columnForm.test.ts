import { describe, expect, it } from 'vitest';
import { fieldError } from '../../core/form/index.ts';
import { columnFields, CREATE_RULES, EMPTY_COLUMN, suggestionTexts, type ColumnForm } from './columnForm.ts';

const valid: ColumnForm = { ...EMPTY_COLUMN, hplc_column_name: 'C18', hplc_column_length: '150', hplc_column_diameter: '4.6', hplc_column_inner_diameter: '5' };

describe('column creation rules', () => {
  it.each<[string, Partial<ColumnForm>, keyof ColumnForm, string | undefined]>([
    ['no name', { hplc_column_name: '' }, 'hplc_column_name', 'Column name is required'],
    ['a one-letter name', { hplc_column_name: 'C' }, 'hplc_column_name', 'Column name must be at least 2 characters'],
    ['a one-character code', { hplc_column_code: 'X' }, 'hplc_column_code', 'Code must be at least 2 characters'],
    ['an empty code', { hplc_column_code: '' }, 'hplc_column_code', undefined],
    ['a one-character USP', { hplc_column_usp: 'L' }, 'hplc_column_usp', 'USP classification must be at least 2 characters'],
    ['a one-character brand', { hplc_column_brand_name: 'A' }, 'hplc_column_brand_name', 'Brand name must be at least 2 characters'],
    ['a length of 0', { hplc_column_length: '0' }, 'hplc_column_length', 'Column length must be greater than 0'],
    ['no length', { hplc_column_length: '' }, 'hplc_column_length', 'Column length must be greater than 0'],
    ['a small length', { hplc_column_length: '0.1' }, 'hplc_column_length', undefined],
    ['no inner diameter', { hplc_column_inner_diameter: '' }, 'hplc_column_inner_diameter', 'Inner diameter must be greater than 0'],
    ['300 characters of description', { hplc_column_description: 'x'.repeat(300) }, 'hplc_column_description', undefined],
    ['301 characters of description', { hplc_column_description: 'x'.repeat(301) }, 'hplc_column_description', 'Description must be under 300 characters'],
  ])('%s', (_, over, key, message) => {
    expect(fieldError(CREATE_RULES, key, { ...valid, ...over })).toBe(message);
  });
});

describe('column body', () => {
  it('sends the sizes as typed, and 0 for one left empty', () => {
    expect(columnFields({ ...valid, hplc_column_length: '0', hplc_column_diameter: '', hplc_column_inner_diameter: '3.50' })).toMatchObject({
      hplc_column_length: '0',
      hplc_column_diameter: 0,
      hplc_column_inner_diameter: '3.50',
      hplc_column_name: 'C18',
    });
  });

  it('a pick list gives its distinct texts, from rows or plain texts', () => {
    expect(suggestionTexts([{ hplc_column_usp: 'L1' }, { hplc_column_usp: 'L1' }, { hplc_column_usp: ' L7 ' }, 'L11', { other: 'X' }, null], 'hplc_column_usp')).toEqual(['L1', 'L7', 'L11']);
  });
});
