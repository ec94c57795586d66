// Indicator naming: the name is upper case, the alias always its lower case, and the type is
// nothing but the name's prefix ("COEFF_" for coefficients, "TARGET_" for limiting values).

export type IndicatorType = 'NONE' | 'COEFF' | 'TARGET';

export interface IndicatorNaming {
  indicator_name: string;
  indicator_alias: string;
}

const PREFIX = { NONE: '', COEFF: 'COEFF_', TARGET: 'TARGET_' } as const;

/** A typed name: upper-cased, with its alias. */
export function namedAs(text: string): IndicatorNaming {
  const name = text.toUpperCase();
  return { indicator_name: name, indicator_alias: name.toLowerCase() };
}

/** The type the name's prefix gives. */
export function typeOfName(name: string): IndicatorType {
  if (name.startsWith(PREFIX.COEFF)) return 'COEFF';
  if (name.startsWith(PREFIX.TARGET)) return 'TARGET';
  return 'NONE';
}

/** A chosen type rewrites the name: its prefix replaced by the type's (none for None). */
export function withType(name: string, type: IndicatorType): IndicatorNaming {
  const bare = name.replace(/^(COEFF_|TARGET_)/, '');
  return namedAs(PREFIX[type] + bare);
}

/** How the table and the confirmation name the type. */
export function typeLabel(name: string): 'Coefficient' | 'Target' | 'Standard' {
  const type = typeOfName(name);
  return type === 'COEFF' ? 'Coefficient' : type === 'TARGET' ? 'Target' : 'Standard';
}
