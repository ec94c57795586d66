import { describe, expect, it } from 'vitest';
import { dissolutionWarningText, isChangeableContainer, isWasteClassification, nextStoredStatus, retryIsSave, solventLines, type FlushMode } from './filling.ts';

describe('dissolution filling rules', () => {
  it.each<[string | undefined, string, string, string]>([
    ['FILLED', 'SUCCESS', 'OPEN_LOCK', 'FILLED'],
    ['FILLED', 'EMPTY', 'CHECK_LEVEL', 'EMPTY'],
    ['FILLED', 'filled', 'CLOSE_LOCK', 'FILLED'],
    ['FULL', 'success', 'OPEN_LOCK', 'SUCCESS'],
    [undefined, 'full', 'CHECK_LEVEL', 'FULL'],
    ['FILLED', '', 'CHECK_LEVEL', 'ERROR'],
    ['FILLED', '', 'OPEN_LOCK', 'FILLED'],
  ])('stored %j after %j on %s is %j', (stored, status, purpose, next) => {
    expect(nextStoredStatus(stored, status, purpose)).toBe(next);
  });

  it.each<[string | null, boolean]>([
    ['WASTE', true],
    ['waste', true],
    ['QC DISSOLUTION LINE', false],
    [null, false],
  ])('classification %j holds no change: %s', (name, waste) => {
    expect(isWasteClassification(name)).toBe(waste);
  });

  it.each<[unknown, boolean]>([
    ['Y', true],
    [true, true],
    ['N', false],
    [undefined, false],
  ])('changeable_yn %j is changeable: %s', (v, yes) => {
    expect(isChangeableContainer({ position_id: 1, changeable_yn: v as string })).toBe(yes);
  });

  it.each<[FlushMode, string, boolean]>([
    ['refill', 'Failed to save history - please try again', true],
    ['refill', 'Failed to refill containers: JAMMED', false],
    ['flush', 'Failed to flush containers: FAILED', false],
  ])('"Try Again" in %s after %j repeats the save: %s', (mode, error, save) => {
    expect(retryIsSave(mode, error)).toBe(save);
  });

  it('the warning and the solvent lines follow the container', () => {
    expect(dissolutionWarningText(true, false)).toBe('This will log a solvent filling operation without changing the solvent. Are you sure?');
    expect(dissolutionWarningText(false, false)).toBe('This action cannot be undone. Are you sure you want to change or fill the solvent?');
    expect(solventLines({ position_id: 1, solvent_id: 'SV1', solvent_name: 'WATER' })).toEqual(['SV1', 'WATER']);
    expect(solventLines({ position_id: 1, solvent_id: '', solvent_name: undefined })).toEqual([]);
  });
});
