import { describe, expect, it } from 'vitest';
import { goHomeTarget } from './goHomeTarget.ts';

function storageWith(role: string | null): () => Storage {
  return () => ({ getItem: () => role }) as unknown as Storage;
}

describe('"Go Home" target', () => {
  it.each([
    ['ADMIN', '/company'],
    ['admin', '/company'],
    ['CLIENT_ADMIN', '/homepage'],
    ['FA_QC', '/homepage'],
    [null, '/homepage'],
  ])('role %s goes to %s', (role, target) => {
    expect(goHomeTarget(storageWith(role))).toBe(target);
  });

  it('goes to "/" when storage cannot be read', () => {
    expect(
      goHomeTarget(() => {
        throw new Error('denied');
      }),
    ).toBe('/');
  });
});
