import { describe, expect, it } from 'vitest';
import { containerRows, editCopy, failedContainers, failedContainersText, purgingTime, revolverRows, yesNo } from './dissolutionRules.ts';

describe('purging time', () => {
  it.each<[unknown, string]>([
    [0.045, '45'],
    [0.0071, '7.1'],
    [0.0003, '0.3'],
    [0, '0'],
    [null, '-'],
    [undefined, '-'],
    ['abc', '-'],
  ])('%j gives %s', (volume, time) => {
    expect(purgingTime(volume)).toBe(time);
  });
});

describe('revolver rows', () => {
  const shown = (stored: unknown, holes: number) => revolverRows(stored, holes).map((r) => `${r.hole_number}:${r.coordinate_position}`);
  it.each<[string, unknown, number, string[]]>([
    ['holes 1, 2 and 5 stored fill 1 to 5', [{ hole_number: 1, coordinate_position: 10 }, { hole_number: 5, coordinate_position: 0 }, { hole_number: 2, coordinate_position: 20 }], 12, ['1:10', '2:20', '3:', '4:', '5:0']],
    ['none stored: the hole total', [], 3, ['1:', '2:', '3:']],
    ['not a list: blank rows', 'Revolver not found', 2, ['1:', '2:']],
  ])('%s', (_name, stored, holes, rows) => {
    expect(shown(stored, holes)).toEqual(rows);
  });
});

describe('container rows', () => {
  it.each<[unknown, 'Y' | 'N']>([
    [true, 'Y'],
    ['Y', 'Y'],
    [false, 'N'],
    ['N', 'N'],
    [undefined, 'N'],
  ])('changeable %j reads %s', (value, read) => {
    expect(yesNo(value)).toBe(read);
  });

  it('the stored rows, or blank rows for every container; the editor fills up to the total', () => {
    expect(containerRows([], 2).map((r) => [r.position_id, r.solvent_id, r.changeable_yn, r.max_capacity])).toEqual([['1', '', 'N', '0'], ['2', '', 'N', '0']]);
    const stored = containerRows([{ position_id: 1, solvent_id: 'SV1', solvent_name: 'A', changeable_yn: true, container_shape: 'Cube', max_capacity: 90 }], 3);
    expect(stored).toHaveLength(1);
    expect(editCopy(stored, 3).map((r) => r.position_id)).toEqual(['1', '2', '3']);
  });
});

describe('a partly failed container save', () => {
  const sent = containerRows([], 3);
  it('names the refused positions with their messages', () => {
    const failed = failedContainers([{ ok: true, message: '' }, { ok: false, message: 'Solvent not found', position: '2' }, { ok: false, message: '' }], sent);
    expect(failed).toEqual([{ position: '2', message: 'Solvent not found' }, { position: '3', message: '' }]);
    expect(failedContainersText(failed)).toBe('Failed to save container positions: position 2 (Solvent not found), position 3');
  });
});
