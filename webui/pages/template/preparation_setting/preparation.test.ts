import { describe, expect, it } from 'vitest';
import { applyLevel, bufferWarningText, currentContainer, isWaste, listedPositions, loadingRows, pairText, setupTitle, shownStatus, type PrepContainer } from './preparation.ts';

describe('auto-preparation rules', () => {
  it.each<[string, string]>([
    ['AUTO_PREPARATION_ANALYZE', 'AUTO PREPARATION ANALYZE SETTING'],
    ['AUTO_PREPARATION_CLEANSE', 'AUTO PREPARATION CLEANSE SETTING'],
    ['', ' SETTING'],
  ])('%j is titled %j', (name, title) => {
    expect(setupTitle(name)).toBe(title);
  });

  it.each<[unknown, unknown, string]>([
    ['SC00002', 'BUFFER', 'SC00002 - BUFFER'],
    ['SC00002', '', 'SC00002'],
    [undefined, 'METHANOL', 'METHANOL'],
    [null, '', '-'],
  ])('%j and %j read %j', (id, name, shown) => {
    expect(pairText(id, name)).toBe(shown);
  });

  it.each<[string | undefined, boolean]>([
    ['WASTE', true],
    ['waste', true],
    [' Waste ', true],
    ['LIQUID WASTE', false],
    [undefined, false],
  ])('classification %j is waste: %s', (name, waste) => {
    expect(isWaste({ position_id: 1, solvent_classification_name: name })).toBe(waste);
  });

  it('sends the listed positions as the list holds them, leaving out empty ones', () => {
    expect(listedPositions([{ position_id: 1 }, { position_id: '' }, { position_id: '3' }, { position_id: null as unknown as string }])).toEqual([1, '3']);
  });

  it('a level for a position not in the list adds its row; the shown word falls back to the table, then "ERROR"', () => {
    const rows = loadingRows([{ position_id: 1 }, { position_id: 2 }]);
    const after = applyLevel(rows, '9', 'EMPTY');
    expect(after['9']).toEqual({ position: '9', status: 'EMPTY', loading: false, error: false, disabled: false });
    expect(applyLevel(rows, '1', '')['1']).toMatchObject({ status: 'ERROR', error: true });
    expect(shownStatus(after, {}, '2')).toBe('LOADING');
    expect(shownStatus({}, { 5: 'FULL' }, '5')).toBe('FULL');
    expect(shownStatus({}, {}, '5')).toBe('ERROR');
  });

  it('the current container is the page\'s position, else the first row', () => {
    const rows: PrepContainer[] = [{ position_id: 1 }, { position_id: 2 }];
    expect(currentContainer(rows, '2')).toBe(rows[1]);
    expect(currentContainer(rows, '7')).toBe(rows[0]);
    expect(currentContainer([], '1')).toBeNull();
  });

  it.each<[boolean, boolean, string]>([
    [true, true, 'This action will change the solvent and log the operation in history. Are you sure you want to proceed?'],
    [true, false, 'This will log a solvent filling operation without changing the solvent. Are you sure?'],
    [false, true, 'This will log a solvent filling operation in history. Are you sure you want to proceed?'],
  ])('warning for changeable %s with a pick %s', (changeable, chosen, text) => {
    expect(bufferWarningText(changeable, chosen)).toBe(text);
  });
});
