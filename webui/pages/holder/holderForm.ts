// The holder dialogs' form and rules: a name, a unit, and a capacity not above the size.
import type { Holder, SaveHolderRequest } from '../../core/services/HolderService.ts';
import { fieldText } from '../../core/ui/displayText.ts';

export interface HolderForm {
  holder_name: string;
  holder_size: string;
  maximum_capacity: string;
  holder_size_unit: string;
}

export const EMPTY_HOLDER: HolderForm = { holder_name: '', holder_size: '', maximum_capacity: '', holder_size_unit: '' };

const amount = (text: string) => {
  const n = Number(text.trim() || '0');
  return Number.isFinite(n) ? n : NaN;
};

/** The dialogs' rules: the name and the unit filled, the capacity not greater than the size (as numbers). */
export function holderValid(v: HolderForm): boolean {
  const size = amount(v.holder_size);
  const capacity = amount(v.maximum_capacity);
  return v.holder_name.trim() !== '' && v.holder_size_unit.trim() !== '' && !Number.isNaN(size) && !Number.isNaN(capacity) && capacity <= size;
}

export function toHolderForm(h: Holder): HolderForm {
  return {
    holder_name: fieldText(h.holder_name),
    holder_size: fieldText(h.holder_size),
    maximum_capacity: fieldText(h.maximum_capacity),
    holder_size_unit: fieldText(h.holder_size_unit),
  };
}

/** Whether the edit differs from the row (numbers typed as text count as equal: "10" and "10.0"). */
export function holderChanged(v: HolderForm, row: Holder): boolean {
  const was = toHolderForm(row);
  return (
    v.holder_name.trim() !== was.holder_name.trim() ||
    v.holder_size_unit !== was.holder_size_unit ||
    amount(v.holder_size) !== amount(was.holder_size) ||
    amount(v.maximum_capacity) !== amount(was.maximum_capacity)
  );
}

export function holderBody(v: HolderForm, userId: string): SaveHolderRequest {
  return {
    holder_name: v.holder_name.trim(),
    holder_size: amount(v.holder_size),
    maximum_capacity: amount(v.maximum_capacity),
    holder_size_unit: v.holder_size_unit,
    user_id: userId,
  };
}

/** "Capacity: 40 PCS" and the like. */
export const withUnit = (value: unknown, unit: unknown) => `${fieldText(value)} ${fieldText(unit)}`;
