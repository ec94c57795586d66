import { describe, expect, it } from 'vitest';
import { instructionStatusColor } from '../../domain/instruction/status.ts';
import { EMPTY_INSTRUCTION, createComplete, createdInstructionRoute, instructionChanged, instructionForm } from './instructionRules.ts';

const LIST = '/factory/FA1/instruction_arduino';

describe('new instruction', () => {
  it.each([
    ['nothing', {}, false],
    ['a description alone', { description: 'RINSE' }, false],
    ['a process type alone', { process_type_id: 'PT1' }, false],
    ['a blank description', { description: '   ', process_type_id: 'PT1' }, false],
    ['both, without service or endpoint', { description: 'RINSE', process_type_id: 'PT1' }, true],
  ])('%s: complete %s', (_, values, complete) => {
    expect(createComplete({ ...EMPTY_INSTRUCTION, ...values })).toBe(complete);
  });

  it.each([
    ['Success add data with ID: 1042', '1042', `${LIST}/1042`],
    ['saved ID:77', '77', `${LIST}/77`],
    ['Success add data instruction', null, LIST],
    [undefined, null, LIST],
  ])('answer %s leads to %s', (answer, id, route) => {
    expect(createdInstructionRoute(answer, LIST)).toEqual({ id, route });
  });
});

describe('instruction status colour', () => {
  it.each([
    ['DRAFT', 'error'],
    ['ON PROGRESS', 'warning'],
    ['ON CHECK', 'warning'],
    ['MS', 'primary'],
    ['TMS', 'secondary'],
    ['FINAL', 'success'],
    ['final', 'default'],
    ['toString', 'default'],
    [null, 'default'],
  ])('%s is %s', (status, color) => {
    expect(instructionStatusColor(status)).toBe(color);
  });
});

describe('instruction header edit', () => {
  const loaded = instructionForm({ instruction_id: '1001', process_type_id: 'PT1', description: 'FILL', service: 'dissolution', port: 8600, endpoint: 'fill', repeatable_yn: 'N' });

  it('reads the loaded instruction: service upper-cased, port as text, the switch from "N"', () => {
    expect(loaded).toEqual({ process_type_id: 'PT1', description: 'FILL', service: 'DISSOLUTION', port: '8600', endpoint: 'fill', repeatable: false });
  });

  it.each([
    ['nothing', {}, false],
    ['the port alone (it follows the service)', { port: '9000' }, false],
    ['the process type', { process_type_id: 'PT2' }, true],
    ['the description', { description: 'FILL 2' }, true],
    ['the service', { service: 'HPLC' }, true],
    ['the endpoint', { endpoint: 'fill2' }, true],
    ['the switch', { repeatable: true }, true],
  ])('a change of %s: %s', (_, change, changed) => {
    expect(instructionChanged({ ...loaded, ...change }, loaded)).toBe(changed);
  });
});
