// The list's set-up buttons: which process types of the working factory open an instrument
// set-up page, and which type a button hands over.

export interface ProcessTypeRef {
  process_type_id: string;
  process_type_name: string;
}

const COMPATIBLE = ['dissolution', 'auto_preparation', 'auto preparation', 'autosampling', 'autosampler', 'hplc'];

export function isCompatible(name: string): boolean {
  const lower = name.toLowerCase();
  return COMPATIBLE.some((k) => lower.includes(k));
}

export interface SetupButton {
  label: string;
  /** The process type name that shows the button. */
  name: string;
  /** A click takes the first compatible type whose lower-cased name contains one of these. */
  keys: readonly string[];
  path: string;
}

export const SETUP_BUTTONS: readonly SetupButton[] = [
  { label: 'Dissolution Setting', name: 'DISSOLUTION', keys: ['dissolution'], path: '/template/dissolution_setting' },
  { label: 'Analyze Preparation Setting', name: 'AUTO_PREPARATION_ANALYZE', keys: ['auto_preparation_analyze'], path: '/template/preparation_setting' },
  { label: 'Cleanse Preparation Setting', name: 'AUTO_PREPARATION_CLEANSE', keys: ['auto_preparation_cleanse'], path: '/template/preparation_setting' },
  { label: 'Vial Sampler Tray Filling', name: 'AUTOSAMPLING', keys: ['autosampling', 'auto sampler', 'autosampler'], path: '/template/vial_sampler_filling' },
  { label: 'HPLC Setting', name: 'HPLC', keys: ['hplc'], path: '/template/hplc_setting' },
];

/** The factory's compatible process types, in the service's order. */
export function compatibleTypes<T extends ProcessTypeRef>(types: readonly T[]): T[] {
  return types.filter((t) => typeof t?.process_type_name === 'string' && isCompatible(t.process_type_name));
}

/** The buttons shown: those whose exact name is among the compatible types. */
export function shownButtons(compatible: readonly ProcessTypeRef[]): SetupButton[] {
  return SETUP_BUTTONS.filter((b) => compatible.some((t) => t.process_type_name === b.name));
}

/** The type a button hands over, or undefined ("Process type not found"). */
export function typeForButton<T extends ProcessTypeRef>(button: SetupButton, compatible: readonly T[]): T | undefined {
  return compatible.find((t) => {
    const lower = t.process_type_name.toLowerCase();
    return button.keys.some((k) => lower.includes(k));
  });
}
