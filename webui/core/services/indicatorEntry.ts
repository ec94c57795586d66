// The indicator entry: one parameter of a step or run row, and one regulation of a machine-Arduino
// template. Several service modules carry lists of them.

/** One allowed value; the services send objects with `value` (component indicators: `indicator_value`), some older rows plain texts. */
export type IndicatorDefault = { value: string | number } | { indicator_value: string | number } | string;

export interface IndicatorEntry {
  indicator_key: string;
  indicator_value: string | number;
  indicator_unit?: string;
  indicator_min?: number | string;
  indicator_max?: number | string;
  indicator_default?: IndicatorDefault[] | null;
}
