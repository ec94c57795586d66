// The factories a company user may be placed in: those the service still lets take users, and
// the user's own (a full factory the service leaves out would otherwise vanish from the choice).
import { useChoices, type SelectOption } from '../../../core/form/index.ts';
import { AccountService, type UserFactory } from '../../../core/services/AccountService.ts';
import { displayText, fieldText } from '../../../core/ui/displayText.ts';

const FACTORIES = {
  success: 'Success get factories',
  serverError: 'Failed to get factories',
  networkError: 'Network error: Failed to get factories',
  notFoundCase: false,
};

export function useLimitedFactories(companyId: string) {
  return useChoices<UserFactory>({ load: () => AccountService.getFactoryLimited(companyId), notices: FACTORIES });
}

/** The service's factories, then the user's own ones it left out. */
export function factoryChoices(limited: readonly UserFactory[], own: readonly UserFactory[]): UserFactory[] {
  const listed = new Set(limited.map((f) => fieldText(f.factory_id)));
  return [...limited, ...own.filter((f) => fieldText(f.factory_id) !== '' && !listed.has(fieldText(f.factory_id)))];
}

export const factoryOptions = (factories: readonly UserFactory[]): SelectOption[] =>
  factories.map((f) => ({ value: fieldText(f.factory_id), label: `${displayText(f.factory_id)} - ${displayText(f.factory_name)}` }));

/** The factories a company user works in: the answer's list, else its single factory. */
export function ownFactories(user: { factories?: unknown; factory_id?: unknown; factory_name?: unknown }): UserFactory[] {
  const list = Array.isArray(user.factories) ? (user.factories as UserFactory[]).filter((f) => f && fieldText(f.factory_id) !== '') : [];
  if (list.length > 0) return list;
  return fieldText(user.factory_id) !== '' ? [{ factory_id: fieldText(user.factory_id), factory_name: fieldText(user.factory_name) }] : [];
}
