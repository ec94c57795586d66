import { describe, expect, it } from 'vitest';
import { isBufferLike, prepBody, prepContainer, preparationTitle, withClassification } from './preparationRules.ts';

describe('buffer-like classifications', () => {
  it.each<[unknown, boolean]>([
    ['BUFFER', true],
    ['ORGANIC SOLVENT', true],
    ['non buffer', false],
    [' Non Buffer ', false],
    ['WASTE', false],
    ['', false],
    [undefined, false],
  ])('%j: %s', (name, buffer) => {
    expect(isBufferLike(name)).toBe(buffer);
  });
});

describe('the page title follows the process type', () => {
  it.each<[string, string]>([
    ['AUTO_PREPARATION_ANALYZE', 'Auto Preparation Analyze Settings'],
    ['AUTO_PREPARATION_CLEANSE', 'Auto Preparation Cleanse Settings'],
    ['', 'Auto Preparation Settings'],
  ])('%j', (name, title) => {
    expect(preparationTitle(name)).toBe(title);
  });
});

describe('containers', () => {
  const stored = prepContainer({ position_id: 2, solvent_classification_id: 'SC00002', solvent_classification_name: 'BUFFER', changeableyn: 'Y', total_pump: 1 });

  it('reads missing numbers as 0 and a missing "changeable" as "N"', () => {
    expect(stored).toMatchObject({ position_id: '2', changeableyn: 'Y', total_pump: '1', hose_length: '0', max_capacity: '0' });
    expect(prepContainer({}).changeableyn).toBe('N');
  });

  it.each<[string, 'Y' | 'N']>([
    ['WASTE', 'N'],
    ['NON BUFFER', 'N'],
    ['AQUEOUS', 'Y'],
  ])('a buffer container given %s is changeable: %s', (name, changeable) => {
    expect(withClassification(stored, 'SCX', name)).toMatchObject({ solvent_classification_id: 'SCX', solvent_classification_name: name, changeableyn: changeable });
  });

  it('sends what is entered, an emptied number as "0"', () => {
    expect(prepBody([{ ...stored, total_pump: '', hose_length: ' ', hose_diameter: '3.5' }])[0]).toMatchObject({ total_pump: '0', hose_length: '0', hose_diameter: '3.5' });
  });
});
