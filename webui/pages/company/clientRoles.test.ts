import { describe, expect, it } from 'vitest';
import { fakeAnswer } from '../../core/list/fakeAnswer.ts';
import { readList } from '../../core/services/envelope.ts';
import { clientRoleRows } from './clientRoles.ts';

const ROLES = [{ role_id: 'RL00005', role_name: 'CLIENT_QC_OPERATOR' }];
const ok = { error: { code: 0, message: '' } };

describe('client roles in any of their shapes', () => {
  it.each<[string, unknown, number]>([
    ['a list in data', { ...ok, data: ROLES }, 1],
    ['data.roles', { ...ok, data: { roles: ROLES } }, 1],
    ['roles at the top', { ...ok, roles: ROLES }, 1],
    ['data.rows', { ...ok, data: { rows: ROLES } }, 1],
    ['none of the four', { ...ok, data: { items: ROLES } }, 0],
    ['data a text', { ...ok, data: 'RL00005' }, 0],
  ])('%s', async (_, body, n) => {
    const read = await readList(Promise.resolve(fakeAnswer(body)), {}, clientRoleRows);
    expect([read.outcome, read.rows.length, read.total]).toEqual(['ok', n, n]);
  });

  it('the count of the answer is the total when it gives one', async () => {
    const read = await readList(Promise.resolve(fakeAnswer({ ...ok, data: { roles: ROLES }, count: 6 })), {}, clientRoleRows);
    expect(read.total).toBe(6);
  });
});
