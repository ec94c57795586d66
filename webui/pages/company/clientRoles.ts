// The roles a company's users may be given, read in whichever shape the service answers.
import { useChoices } from '../../core/form/index.ts';
import { readNotices } from '../../core/notices/index.ts';
import { AccountService, type ClientRole } from '../../core/services/AccountService.ts';

function record(value: unknown): Record<string, unknown> | null {
  return value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as Record<string, unknown>) : null;
}

/** The client roles of an answer: a list in `data`, or under `data.roles`, `roles` or `data.rows`; none otherwise. */
export function clientRoleRows(body: Record<string, unknown> | null): ClientRole[] {
  const data = body?.data;
  const inData = record(data);
  for (const candidate of [data, inData?.roles, body?.roles, inData?.rows]) {
    if (Array.isArray(candidate)) return candidate as ClientRole[];
  }
  return [];
}

const ROLES = readNotices('role', { success: undefined, notFound: 'role not found', notFoundAsError: true });

/** Every client role at once (a role past the first page could otherwise never be given). */
export function useClientRoles() {
  return useChoices<ClientRole>({
    load: () => AccountService.getClientRoles('', { page: 0, limit: 0 }),
    notices: ROLES,
    shape: clientRoleRows,
  });
}
