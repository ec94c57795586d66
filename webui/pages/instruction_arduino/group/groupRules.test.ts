import { describe, expect, it } from 'vitest';
import { createdGroupRoute, groupComplete, groupFormOf, membersInListOrder, tickInstruction } from './groupRules.ts';

const tickAll = (ticks: string[]) => ticks.reduce<string[]>((ids, id) => tickInstruction(ids, id), []);

describe('instruction group sequence', () => {
  it.each([
    { ticks: ['3', '1', '2'], sequence: ['3', '1', '2'] },
    { ticks: ['3', '1', '2', '3'], sequence: ['1', '2'] },
    // Unticked and ticked again: to the end.
    { ticks: ['3', '1', '2', '3', '3'], sequence: ['1', '2', '3'] },
    { ticks: ['1', '1'], sequence: [] },
  ])('ticking $ticks gives $sequence', ({ ticks, sequence }) => {
    expect(tickAll(ticks)).toEqual(sequence);
  });

  it.each([
    { form: { group_name: 'MIX', instruction_ids: ['1'] }, ok: true },
    { form: { group_name: '  ', instruction_ids: ['1'] }, ok: false },
    { form: { group_name: 'MIX', instruction_ids: [] }, ok: false },
  ])('a group of $form may be sent: $ok', ({ form, ok }) => {
    expect(groupComplete(form)).toBe(ok);
  });

  it('the view lists the members in instruction-list order, ids unknown to the list left out', () => {
    const list = [{ instruction_id: '1001' }, { instruction_id: '1002' }, { instruction_id: '1003' }];
    expect(membersInListOrder(list, ['1003', '9999', '1001']).map((i) => i.instruction_id)).toEqual(['1001', '1003']);
  });
});

describe('instruction group answers', () => {
  it.each([
    { data: { factory_id: 'FA1', group_id: 'G1', group_name: 'RUN', instruction_ids: ['2', 1, null] }, form: { group_name: 'RUN', instruction_ids: ['2', '1'] } },
    { data: [{ group_name: 'MEMBER ROWS' }], form: { group_name: '', instruction_ids: [] } },
    { data: { group_name: 'NO IDS', instruction_ids: 'X' }, form: { group_name: 'NO IDS', instruction_ids: [] } },
    { data: 'text', form: { group_name: '', instruction_ids: [] } },
  ])('the read $data gives $form', ({ data, form }) => {
    expect(groupFormOf(data)).toEqual(form);
  });

  it.each([
    { answer: 'Success save group instruction with ID: G0012', id: 'G0012', route: '/g/G0012' },
    { answer: 'ID:GRP0C3 saved', id: 'GRP0C3', route: '/g/GRP0C3' },
    { answer: 'Success save group instruction', id: null, route: '/g' },
    { answer: undefined, id: null, route: '/g' },
  ])('the create answer "$answer" leads to $route', ({ answer, id, route }) => {
    expect(createdGroupRoute(answer, '/g')).toEqual({ id, route });
  });
});
