// The factory ingredient page's plain rules: the three tables, the machine labels, the request.
import type { FactoryIngredientRow, SaveFactoryIngredientRequest } from '../../core/services/FactoryService.ts';
import type { DispenserRow } from '../../core/services/MachineService.ts';
import { displayText } from '../../core/ui/displayText.ts';

/** The service's own spelling; any other type appears in no table. */
export const ACTIVE = 'ACTIVE INGREDIENT';
export const FILLER = 'FILLER EXIPIENT';
export const EXCIPIENT = 'EXIPIENT';
export type IngredientType = typeof ACTIVE | typeof FILLER | typeof EXCIPIENT;
export const TYPES: readonly IngredientType[] = [ACTIVE, FILLER, EXCIPIENT];

export function splitByType<R extends { substantial_type?: unknown }>(rows: readonly R[]): Record<IngredientType, R[]> {
  const out: Record<IngredientType, R[]> = { [ACTIVE]: [], [FILLER]: [], [EXCIPIENT]: [] };
  for (const row of rows) {
    const type = row.substantial_type;
    if (type === ACTIVE || type === FILLER || type === EXCIPIENT) out[type].push(row);
  }
  return out;
}

/**
 * A dispenser in the pick list: filler excipients show the machine's own unit, excipients "G".
 * In an edit dialog both show the machine's own unit.
 */
export function machineLabel(m: DispenserRow, type: IngredientType, editing = false): string {
  const unit = type === EXCIPIENT && !editing ? 'G' : displayText(m.machine_capacity_unit, '');
  return `${displayText(m.machine_name)} | MAX ${displayText(m.machine_capacity)} ${unit}`.trim();
}

export interface IngredientForm {
  ingredient_sku: string;
  ingredient_name: string;
  ingredients_unit: string;
  substantial_type: string;
  machine_id: string;
  machine_capacity: string;
  machine_capacity_unit: string;
}

export const emptyForm = (type: IngredientType): IngredientForm => ({
  ingredient_sku: '',
  ingredient_name: '',
  ingredients_unit: '',
  substantial_type: type,
  machine_id: '',
  machine_capacity: '',
  machine_capacity_unit: '',
});

export function formOf(row: FactoryIngredientRow): IngredientForm {
  return {
    ingredient_sku: displayText(row.ingredient_sku, ''),
    ingredient_name: displayText(row.ingredient_name, ''),
    ingredients_unit: displayText(row.ingredients_unit, ''),
    substantial_type: displayText(row.substantial_type, ''),
    machine_id: displayText(row.machine_id, ''),
    machine_capacity: displayText(row.machine_capacity, ''),
    machine_capacity_unit: displayText(row.machine_capacity_unit, ''),
  };
}

/** An active ingredient sits in no dispenser: its machine id is always empty. */
export function saveRequest(form: IngredientForm, action: 'ADD' | 'EDIT', factoryId: string, userId: string): SaveFactoryIngredientRequest {
  return {
    factory_id: factoryId,
    ingredient_name: form.ingredient_name,
    ingredient_sku: form.ingredient_sku,
    substantial_type: form.substantial_type,
    machine_id: form.substantial_type === ACTIVE ? '' : form.machine_id,
    ingredients_unit: form.ingredients_unit,
    action,
    user_id: userId,
  };
}
