import { describe, expect, it } from 'vitest';
import { distinctProcessTypes, saveOutcome } from './machineRules.ts';

describe('distinctProcessTypes', () => {
  it('keeps the first row of each process type, in first-seen order', () => {
    const rows = [
      { process_type_id: 'PT2', process_type_name: 'HPLC' },
      { process_type_id: 'PT1', process_type_name: 'DISSOLUTION' },
      { process_type_id: 'PT2', process_type_name: 'HPLC AGAIN' },
      { process_type_id: '', process_type_name: 'NO ID' },
      { process_type_id: 'PT3', process_type_name: 'AUTOSAMPLING' },
    ];
    expect(distinctProcessTypes(rows).map((r) => r.process_type_name)).toEqual(['HPLC', 'DISSOLUTION', 'AUTOSAMPLING']);
  });
});

describe('saveOutcome', () => {
  it.each([
    ['a list with a success first', { outcome: 'done', results: [{ ok: true, message: '' }] }, { ok: true, text: 'Machine selection saved successfully' }],
    ['a refusal with its message', { outcome: 'partial', results: [{ ok: false, message: 'Machine busy' }] }, { ok: false, text: 'Machine busy' }],
    ['a refusal without one', { outcome: 'partial', results: [{ ok: false, message: '' }] }, { ok: false, text: 'Failed to save machine selection' }],
    ['an empty list', { outcome: 'done', results: [] }, { ok: false, text: 'Unexpected response format from server' }],
    ['an envelope instead of a list', { outcome: 'malformed', message: '', body: {} }, { ok: false, text: 'Unexpected response format from server' }],
    ['no answer', { outcome: 'network', failure: new Error('down') }, { ok: false, text: 'Error saving machine selection' }],
  ] as const)('%s', (_, read, outcome) => {
    expect(saveOutcome(read as Parameters<typeof saveOutcome>[0])).toEqual(outcome);
  });
});
