import { describe, expect, it } from 'vitest';
import { EMPTY_PROCEDURE, phaseShown, replaceRefusal, shareAccepted, withProposal } from './procedureRules.ts';

describe('share check of a procedure composition', () => {
  it.each<[string, string, unknown, boolean]>([
    ['equal to the remaining weight', '2.5', 2.5, true],
    ['just above it', '2.51', 2.5, false],
    ['below it, remaining as text', '1', '2.5', true],
    ['empty', '', 2.5, false],
    ['unreadable', '.', 2.5, false],
    ['a remaining weight the service did not give', '1', undefined, false],
  ])('%s', (_name, typed, remaining, accepted) => {
    expect(shareAccepted(typed, remaining)).toBe(accepted);
  });

  it.each<[unknown, string]>([
    ['FASE LUAR', 'FASE LUAR'],
    ['FASE DALAM', 'FASE DALAM'],
    ['FASE TENGAH', ''],
    ['fase luar', ''],
    [null, ''],
  ])('phase %s shows %j', (phase, shown) => {
    expect(phaseShown(phase)).toBe(shown);
  });
});

describe('a proposal in the creation form', () => {
  it('fills type, steps, instructions and previous procedure, and keeps what was typed', () => {
    const typed = { ...EMPTY_PROCEDURE, process_type_id: 'PT00011', text_in_print: 'MIX WELL', manual: true, machine_id: 'MC00006', holder_id: 'HD00002' };
    const next = withProposal(typed, {
      process_type: 'PT00011',
      step_no: 2,
      sub_step_no: 1,
      instructions: [{ instruction_id: '1001' }],
      previous_procedure: { procedure_id: 'PRC00001' },
      machines: [],
    });
    expect(next).toEqual({ ...typed, step_no: '2', sub_step_no: '1', instructions: [{ instruction_id: '1001' }], previous_procedure_id: 'PRC00001' });
  });

  it('a proposal without a previous procedure empties it', () => {
    const next = withProposal({ ...EMPTY_PROCEDURE, previous_procedure_id: 'PRC00001' }, { process_type: 'PT00011', step_no: 1, sub_step_no: 1, instructions: null, previous_procedure: null });
    expect(next.previous_procedure_id).toBe('');
  });

  it('a refused replacement reads the service text and its message', () => {
    expect(replaceRefusal({ data: 'Replace refused', error: { code: 1, message: 'loop in chain' } })).toBe('Replace refused : loop in chain');
  });
});
