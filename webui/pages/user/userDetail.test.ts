import { describe, expect, it } from 'vitest';
import type { User } from '../../core/services/AccountService.ts';
import { toUserForm, withCompany } from './userDetail.ts';

const user = {
  user_id: 'USR1', user_fullname: 'DEWI', username: 'admin', nip: 'N1', email: 'a@b.co', phone_number: '1',
  company_id: 'CMP00001', company_name: 'PT NUSANTARA FARMA', role_id: 'RL00001', is_active: 'Y',
  user_factory: [{ factory_id: 'FA1', factory_name: 'BEKASI QC LAB' }, null, { factory_id: '', factory_name: 'NO ID' }],
} as unknown as User;

describe('the company of an account in edit mode', () => {
  it('another company empties the assigned factories', () => {
    const form = withCompany(toUserForm(user), { company_id: 'CMP00002', company_name: 'PT SEHAT SENTOSA LAB', company_address: '', company_cp_name: '', company_cp_phone: '' });
    expect([form.company_id, form.company_name, form.factories]).toEqual(['CMP00002', 'PT SEHAT SENTOSA LAB', []]);
  });

  it('picking the same company keeps them', () => {
    const form = toUserForm(user);
    expect(withCompany(form, { company_id: 'CMP00001', company_name: 'X', company_address: '', company_cp_name: '', company_cp_phone: '' })).toBe(form);
  });

  it('reads only the factories that name an id', () => {
    expect(toUserForm(user).factories).toEqual([{ factory_id: 'FA1', factory_name: 'BEKASI QC LAB' }]);
  });
});
