import { describe, expect, it } from 'vitest';
import { clientTerm } from './clientTerm.ts';

const TABLE: [string, string][] = [
  ['factory', 'machine set'],
  ['Factory', 'Machine Set'],
  ['FACTORY', 'MACHINE SET'],
  ['Factory Details', 'Machine Set Details'],
  ['Factory Classification', 'Machine Set Classification'],
  ['Factory Classification Details', 'Machine Set Classification Details'],
  ['Factory Information', 'Machine Set Information'],
  ['Manage and configure factory details', 'Manage and configure machine set details'],
  ['Back to Factory', 'Back to Machine Set'],
  ['Factories', 'Machine Sets'],
  ['Showing factories', 'Showing machine sets'],
  ['Add Factory', 'Add Machine Set'],
  ['Duplicate factory', 'Duplicate machine set'],
  ['Edit factory', 'Edit machine set'],
  ['Factory Compartments', 'Machine Set Compartments'],
  ['Factory Compartment', 'Machine Set Compartment'],
  ['Factory Ingredients', 'Machine Set Ingredients'],
  ['Factory Ingredient', 'Machine Set Ingredient'],
  ['Back to Factory Details', 'Back to Machine Set Details'],
];

describe('clientTerm', () => {
  it.each(TABLE)('a client role reads "%s" as "%s"', (text, client) => {
    expect(clientTerm(text, 'CLIENT_ADMIN')).toBe(client);
    expect(clientTerm(text, 'CLIENT_QC_OPERATOR')).toBe(client);
  });

  it.each(TABLE)('other roles keep "%s"', (text) => {
    for (const role of ['ADMIN', 'FA_QC', '', null, undefined]) expect(clientTerm(text, role)).toBe(text);
  });

  it.each([
    'Company',
    'Factory List',
    'factory details',
    'Factory ',
    'Add Factory Ingredient',
    'toString',
    'constructor',
  ])('replaces whole texts only: "%s" stays', (text) => {
    expect(clientTerm(text, 'CLIENT_ADMIN')).toBe(text);
  });
});
