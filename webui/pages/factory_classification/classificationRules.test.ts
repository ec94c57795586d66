import { describe, expect, it } from 'vitest';
import {
  appendSteps,
  canMove,
  editRequest,
  moveStep,
  nameMessage,
  renumber,
  specificationMessage,
  stepReducer,
  stepsOf,
  type Step,
} from './classificationRules.ts';

const pt = (n: number) => ({ process_type_id: `PT0000${n}`, process_type_name: `TYPE ${n}` });
const three: Step[] = renumber([pt(1), pt(2), pt(3)]);
const ids = (steps: readonly Step[]) => steps.map((s) => `${s.step_no}:${s.process_type_id}`);

describe('create form checks', () => {
  it.each([
    ['', 'Classification name is required'],
    ['   ', 'Classification name is required'],
    ['A', 'Classification name must be at least 2 characters'],
    [' A', undefined],
    ['QC', undefined],
  ])('name %j', (name, message) => expect(nameMessage(name)).toBe(message));

  it.each([
    ['', 'General specification is required'],
    ['    ', 'General specification is required'],
    ['ABCD', 'General specification must be at least 5 characters'],
    [' ABCD', undefined],
    ['X'.repeat(300), undefined],
    ['X'.repeat(301), 'General specification must be less than 300 characters'],
  ])('specification %#', (text, message) => expect(specificationMessage(text)).toBe(message));
});

describe('step list', () => {
  it('appends new types after three steps as 4 and 5; current steps and repeats are not added again', () => {
    const { steps, added } = appendSteps(three, [pt(2), pt(5), pt(4), pt(5)]);
    expect(added).toBe(2);
    expect(ids(steps)).toEqual(['1:PT00001', '2:PT00002', '3:PT00003', '4:PT00005', '5:PT00004']);
  });

  it.each([
    [0, 'up', false],
    [0, 'down', true],
    [2, 'up', true],
    [2, 'down', false],
    [1, 'up', true],
  ] as const)('step %i can move %s: %s', (index, direction, allowed) => {
    expect(canMove(index, 3, direction)).toBe(allowed);
  });

  it('a move swaps neighbours and renumbers; a move past an end changes nothing', () => {
    expect(ids(moveStep(three, 0, 'down'))).toEqual(['1:PT00002', '2:PT00001', '3:PT00003']);
    expect(ids(moveStep(three, 2, 'up'))).toEqual(['1:PT00001', '2:PT00003', '3:PT00002']);
    expect(ids(moveStep(three, 0, 'up'))).toEqual(ids(three));
    expect(ids(moveStep(three, 2, 'down'))).toEqual(ids(three));
  });

  it.each([
    ['missing', undefined, []],
    ['null', null, []],
    ['an object', { process_type_id: 'PT00001' }, []],
    ['a text', 'PT00001', []],
    ['a list, renumbered by position', [{ ...pt(7), step_no: 9 }, null, { ...pt(8), step_no: 1 }], ['1:PT00007', '2:PT00008']],
  ])('process_type_details %s', (_what, details, expected) => {
    expect(ids(stepsOf(details))).toEqual(expected);
  });

  it('a cancelled add or arrangement puts the list back as loaded', () => {
    let state = stepReducer({ loaded: [], steps: [] }, { type: 'loaded', steps: three });
    state = stepReducer(state, { type: 'change', steps: appendSteps(state.steps, [pt(4)]).steps });
    state = stepReducer(state, { type: 'change', steps: moveStep(state.steps, 3, 'up') });
    expect(ids(state.steps)).toEqual(['1:PT00001', '2:PT00002', '3:PT00004', '4:PT00003']);
    expect(ids(stepReducer(state, { type: 'restore' }).steps)).toEqual(ids(three));
  });

  it('the edit request carries the ids in step order and step_no 1..n', () => {
    const moved = moveStep(three, 1, 'up');
    expect(editRequest('C00001', { classification_name: 'LINE', general_specification: 'SPEC TEXT' }, moved, 'USR1')).toEqual({
      classification_id: 'C00001',
      classification_name: 'LINE',
      general_specification: 'SPEC TEXT',
      process_type_ids: ['PT00002', 'PT00001', 'PT00003'],
      user_id: 'USR1',
      step_no: [1, 2, 3],
    });
  });
});
