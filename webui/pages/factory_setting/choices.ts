import type { FactoryChoice } from '../../core/session/keys.ts';

function isChoice(value: unknown): value is FactoryChoice {
  if (!value || typeof value !== 'object') return false;
  const v = value as Record<string, unknown>;
  return typeof v.factory_id === 'string' && v.factory_id !== '';
}

/** `ListFactory` as stored; unparsable, not a list or empty gives no choices. */
export function parseChoices(text: string | null): FactoryChoice[] {
  if (!text) return [];
  try {
    const value: unknown = JSON.parse(text);
    if (!Array.isArray(value)) return [];
    return value.filter(isChoice).map((c) => ({
      factory_id: c.factory_id,
      factory_name: String(c.factory_name ?? ''),
      classification_id: String(c.classification_id ?? ''),
      classification_name: String(c.classification_name ?? ''),
    }));
  } catch {
    return [];
  }
}

export const factoryLabel = (c: FactoryChoice) => `${c.factory_id} - ${c.factory_name}`;
export const classificationLabel = (c: FactoryChoice) => `${c.classification_id} - ${c.classification_name}`;
