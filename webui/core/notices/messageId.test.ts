import { describe, expect, it } from 'vitest';
import { extractIdFromMessage } from './messageId.ts';

const ID = /ID:\s*(\d+)/;

describe('id from a save message', () => {
  it.each<[string, unknown, string | null]>([
    ['text ending in "ID: 42"', 'Success add data instruction module with ID: 42', '42'],
    ['no space after the colon', 'ID:42', '42'],
    ['the first match wins', 'ID: 7 replaces ID: 8', '7'],
    ['no "ID:"', 'Success add data instruction module', null],
    ['"ID:" without digits', 'ID: none', null],
    ['not a text', { id: 42 }, null],
  ])('%s', (_name, text, id) => {
    expect(extractIdFromMessage(text, ID)).toBe(id);
  });

  it('a global pattern gives the same answer every call', () => {
    const global = /ID:\s*(\d+)/g;
    expect([extractIdFromMessage('ID: 5', global), extractIdFromMessage('ID: 5', global)]).toEqual(['5', '5']);
  });
});
