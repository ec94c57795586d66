// Rules of the formula list, creation form and generator: the new id in a save message, the
// creation form's completeness, and the generated columns.
import type { AddFormulaRequest, GeneratedIngredient } from '../../core/services/FormulaService.ts';
import { fieldText } from '../../core/ui/displayText.ts';

export const FORMULA_ID_LENGTH = 11;

/** A creation message ends in the new formula's id; a shorter text is taken whole. */
export function newFormulaId(message: unknown): string {
  const text = fieldText(message);
  return text.length <= FORMULA_ID_LENGTH ? text : text.slice(-FORMULA_ID_LENGTH);
}

/** The fourteen values of the creation form, as typed. */
export type FormulaForm = Omit<AddFormulaRequest, 'factory_id' | 'classification_id' | 'user_id'>;

export const EMPTY_FORMULA: FormulaForm = {
  formula_name: '',
  expected_result: '',
  pack_name: '',
  weight: '',
  unit_name: '',
  weight_rsd: '',
  min_hardness: '',
  max_hardness: '',
  min_thickness: '',
  max_thickness: '',
  min_friability: '',
  max_friability: '',
  min_disintegration_time: '',
  max_disintegration_time: '',
};

/** Every value entered; a typed 0 counts, blanks do not. */
export function formulaComplete(form: FormulaForm): boolean {
  return (Object.keys(EMPTY_FORMULA) as (keyof FormulaForm)[]).every((k) => form[k].trim() !== '');
}

/** Lines of these types keep the percentage the generator gave them. */
export const FIXED_TYPES: readonly string[] = ['ACTIVE INGREDIENT', 'FILLER EXIPIENT'];

export function isFixedType(type: unknown): boolean {
  return typeof type === 'string' && FIXED_TYPES.includes(type);
}

export interface GeneratedColumn {
  /** The answer's field, "FORMULA-<n>". */
  key: string;
  /** "Formula <n>". */
  label: string;
}

const GENERATED = 'FORMULA-';

/** One column per field of the first row whose name begins with "FORMULA-", in the answer's order. */
export function generatedColumns(rows: readonly GeneratedIngredient[]): GeneratedColumn[] {
  const first = rows[0];
  if (!first) return [];
  return Object.keys(first)
    .filter((k) => k.startsWith(GENERATED))
    .map((key) => ({ key, label: `Formula ${key.slice(GENERATED.length)}` }));
}

/** A generated weight is marked when it is not strictly the base weight (a number against equal digits as text differs). */
export function differsFromBase(row: GeneratedIngredient, key: string): boolean {
  return row[key] !== row.weight;
}

export interface Generation {
  generateId: string;
  rows: GeneratedIngredient[];
}

/** The generator's answer when it has the expected shape; null otherwise. */
export function generationOf(data: unknown): Generation | null {
  if (typeof data !== 'object' || data === null) return null;
  const { generate_id, by_ingredients } = data as { generate_id?: unknown; by_ingredients?: unknown };
  if (!Array.isArray(by_ingredients) || !by_ingredients.every((r) => typeof r === 'object' && r !== null && !Array.isArray(r))) return null;
  return { generateId: fieldText(generate_id), rows: by_ingredients as GeneratedIngredient[] };
}
