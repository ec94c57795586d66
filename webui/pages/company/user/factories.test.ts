import { describe, expect, it } from 'vitest';
import { factoryChoices, ownFactories } from './factories.ts';

const f = (id: string) => ({ factory_id: id, factory_name: `NAME ${id}` });

describe('the factory choices of a company user', () => {
  it.each<[string, ReturnType<typeof f>[], ReturnType<typeof f>[], string[]]>([
    ['the user\'s full factory is added after those the service gives', [f('FA1')], [f('FA3')], ['FA1', 'FA3']],
    ['a factory the service gives is not listed twice', [f('FA1'), f('FA3')], [f('FA3')], ['FA1', 'FA3']],
    ['no answer still shows the user\'s own', [], [f('FA3')], ['FA3']],
  ])('%s', (_, limited, own, ids) => {
    expect(factoryChoices(limited, own).map((x) => x.factory_id)).toEqual(ids);
  });

  it.each<[string, object, string[]]>([
    ['the answer\'s list when it has one', { factories: [f('FA1'), f('FA2')], factory_id: 'FA9' }, ['FA1', 'FA2']],
    ['else its single factory', { factories: [], factory_id: 'FA9', factory_name: 'X' }, ['FA9']],
    ['none', { factories: null, factory_id: '' }, []],
  ])('a user\'s own factories: %s', (_, user, ids) => {
    expect(ownFactories(user).map((x) => x.factory_id)).toEqual(ids);
  });
});
