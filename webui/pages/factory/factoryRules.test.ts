import { describe, expect, it } from 'vitest';
import { instructionStatusColor } from '../../domain/instruction/status.ts';
import { formulaDeletable, remainingWeightText, viewKeys } from './factoryRules.ts';

describe('remainingWeightText', () => {
  it.each([
    [0, 'KG', '-'],
    ['0', 'KG', '-'],
    ['', 'KG', '-'],
    [null, 'KG', '-'],
    [12.5, 'KG', '12.5 KG'],
    [3, '', '3'],
  ])('%s %s -> %s', (weight, unit, text) => {
    expect(remainingWeightText(weight, unit)).toBe(text);
  });
});

describe('formula status', () => {
  it.each([
    ['DRAFT', 'error', true],
    ['ON PROGRESS', 'warning', false],
    ['ON CHECK', 'warning', false],
    ['MS', 'primary', false],
    ['TMS', 'secondary', false],
    ['FINAL', 'success', false],
    ['draft', 'default', false],
    [undefined, 'default', false],
  ])('%s: chip %s, deletable %s', (status, colour, deletable) => {
    expect(instructionStatusColor(status)).toBe(colour);
    expect(formulaDeletable(status)).toBe(deletable);
  });
});

describe('viewKeys', () => {
  it('hands over all six values of the row, the company included', () => {
    const row = { company_id: 'CMP2', company_name: 'CO', factory_id: 'FA1', factory_name: 'F', classification_id: 'C1', classification_name: 'CL' };
    expect(Object.fromEntries(viewKeys(row))).toEqual({
      CompanyID: 'CMP2', CompanyName: 'CO', FactoryID: 'FA1', FactoryName: 'F', FactoryClassificationID: 'C1', FactoryClassificationName: 'CL',
    });
  });
});
