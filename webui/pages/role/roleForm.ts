// A role's form and the bodies its saves send.
import type { PermissionModule, SaveRoleRequest } from '../../core/services/AccountService.ts';
import type { SelectOption } from '../../core/form/index.ts';

export interface RoleForm {
  role_name: string;
  /** "Y" or "N". */
  need_check_factory: string;
}

export const EMPTY_ROLE: RoleForm = { role_name: '', need_check_factory: 'N' };

export const FACTORY_CHECK_OPTIONS: readonly SelectOption[] = [
  { value: 'Y', label: 'REQUIRED' },
  { value: 'N', label: 'NOT REQUIRED' },
];

/** The list's chip. */
export const factoryCheckWord = (flag: unknown): string => (flag === 'Y' ? 'REQUIRED' : 'NOT REQUIRED');

/** A new role has no modules yet: the service takes them as an empty text. */
export function createRoleBody(form: RoleForm, userId: string): SaveRoleRequest {
  return { role_name: form.role_name.trim(), need_check_factory: form.need_check_factory, module_details: '', user_id: userId };
}

/** A change sends the role's whole module list (empty when every module was removed). */
export function editRoleBody(roleId: string, form: RoleForm, modules: readonly PermissionModule[], userId: string): SaveRoleRequest {
  return {
    role_id: roleId,
    role_name: form.role_name.trim(),
    need_check_factory: form.need_check_factory,
    module_details: modules.map((m) => ({ module_name: m.module_name })),
    user_id: userId,
  };
}
