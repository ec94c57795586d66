import { describe, expect, it } from 'vitest';
import { fieldError } from '../../core/form/index.ts';
import { CREATE_RULES, EMPTY_SOLVENT, detailComplete, withClassification, type SolventForm } from './solventForm.ts';

const form = (over: Partial<SolventForm>): SolventForm => ({ ...EMPTY_SOLVENT, solvent_name: 'METHANOL', solvent_classification_id: 'SC00001', solvent_classification_name: 'ORGANIC SOLVENT', ...over });

describe('solvent creation rules', () => {
  it.each<[string, Partial<SolventForm>, keyof SolventForm, string | undefined]>([
    ['a name of two letters', { solvent_name: 'AB' }, 'solvent_name', undefined],
    ['no name', { solvent_name: '' }, 'solvent_name', 'Solvent name is required'],
    ['a name of blanks', { solvent_name: '   ' }, 'solvent_name', 'Solvent name is required'],
    ['a one-letter name', { solvent_name: 'A' }, 'solvent_name', 'Solvent name must be at least 2 characters'],
    ['no classification', { solvent_classification_id: '' }, 'solvent_classification_id', 'Classification is required'],
    ['an empty description is accepted', { solvent_description: '' }, 'solvent_description', undefined],
    ['a description of 200 characters', { solvent_description: 'x'.repeat(200) }, 'solvent_description', undefined],
    ['a description of 201 characters', { solvent_description: 'x'.repeat(201) }, 'solvent_description', 'Description must be under 200 characters'],
  ])('%s', (_, over, key, message) => {
    expect(fieldError(CREATE_RULES, key, form(over))).toBe(message);
  });
});

describe('solvent form', () => {
  it('a pick stores the classification id and name', () => {
    expect(withClassification(form({}), { solvent_classification_id: 'SC00005', solvent_classification_name: 'WASTE' })).toMatchObject({
      solvent_classification_id: 'SC00005',
      solvent_classification_name: 'WASTE',
      solvent_name: 'METHANOL',
    });
  });

  it.each<[Partial<SolventForm>, boolean]>([
    [{ solvent_description: 'D' }, true],
    [{ solvent_description: '' }, false],
    [{ solvent_description: 'D', solvent_name: ' ' }, false],
    [{ solvent_description: 'D', solvent_classification_id: '' }, false],
  ])('detail save with %j: %s', (over, complete) => {
    expect(detailComplete(form(over))).toBe(complete);
  });
});
