// The fields of the dissolution setting's add and edit pages.
import type { SettingCard } from '../../domain/setting/settingFields.ts';

export interface DissolutionForm {
  [key: string]: string;
  total_vessel: string;
  vessel_capacity_ml: string;
  hose_length_m: string;
  hose_diameter_m: string;
  total_revolver: string;
  total_holes_per_revolver: string;
  total_solvent_container: string;
  mixer_type: string;
  change_filter_by: string;
}

export const MIXER_TYPES = [
  { value: 'Basket', label: 'Basket' },
  { value: 'Paddle Type', label: 'Paddle Type' },
];

const FILTER_BY = [
  { value: 'Group Process', label: 'Group Process (Batch Product)' },
  { value: 'Sample ID', label: 'Sample ID (Sample Number)' },
];

type Messages = Partial<Record<keyof DissolutionForm, string>>;

/** The add page's messages name the key; the edit page has its own sentences. */
function cards(own: Messages, withFilter: boolean): SettingCard<DissolutionForm>[] {
  return [
    {
      title: 'Vessel Configuration',
      fields: [
        { kind: 'number', key: 'total_vessel', label: 'Total Vessel *', min: 1, max: 100, required: own.total_vessel },
        { kind: 'number', key: 'vessel_capacity_ml', label: 'Vessel Capacity *', unit: 'ML', min: 1, max: 10_000, required: own.vessel_capacity_ml },
      ],
    },
    {
      title: 'Hose Configuration',
      fields: [
        { kind: 'number', key: 'hose_length_m', label: 'Hose Length *', unit: 'MM', min: 1, max: 1000, required: own.hose_length_m },
        { kind: 'number', key: 'hose_diameter_m', label: 'Hose Diameter *', unit: 'MM', min: 1, max: 100, required: own.hose_diameter_m },
      ],
    },
    {
      title: 'Revolver & Container Configuration',
      fields: [
        { kind: 'number', key: 'total_revolver', label: 'Total Revolver *', min: 1, max: 50, required: own.total_revolver },
        { kind: 'number', key: 'total_holes_per_revolver', label: 'Total Holes per Revolver *', min: 1, max: 100, required: own.total_holes_per_revolver },
        { kind: 'number', key: 'total_solvent_container', label: 'Total Solvent Container *', min: 1, max: 50, required: own.total_solvent_container },
      ],
    },
    {
      title: 'System Configuration',
      fields: [
        { kind: 'choice', key: 'mixer_type', label: 'Mixer Type *', options: MIXER_TYPES, required: own.mixer_type ?? 'mixer type is required' },
        ...(withFilter ? [{ kind: 'choice' as const, key: 'change_filter_by' as const, label: 'Change Filter By', options: FILTER_BY }] : []),
      ],
    },
  ];
}

export const ADD_CARDS = cards({}, true);

export const EDIT_CARDS = cards(
  {
    total_vessel: 'Total vessel is required',
    vessel_capacity_ml: 'Vessel capacity is required',
    hose_length_m: 'Hose length is required',
    hose_diameter_m: 'Hose diameter is required',
    total_revolver: 'Total revolver is required',
    total_holes_per_revolver: 'Total holes per revolver is required',
    total_solvent_container: 'Total solvent container is required',
    mixer_type: 'Mixer type is required',
  },
  false,
);

export const EMPTY_DISSOLUTION: DissolutionForm = {
  total_vessel: '',
  vessel_capacity_ml: '',
  hose_length_m: '',
  hose_diameter_m: '',
  total_revolver: '',
  total_holes_per_revolver: '',
  total_solvent_container: '',
  mixer_type: '',
  change_filter_by: 'Group Process',
};

export const EDIT_KEYS = ['total_vessel', 'vessel_capacity_ml', 'hose_length_m', 'hose_diameter_m', 'total_revolver', 'total_holes_per_revolver', 'total_solvent_container', 'mixer_type'] as const;
