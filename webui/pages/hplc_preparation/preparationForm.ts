// The fields of the auto-preparation setting's add and edit pages.
import type { SettingCard } from '../../domain/setting/settingFields.ts';

export interface PreparationForm {
  [key: string]: string;
  total_vessel_ultrasonic: string;
  vessel_volume_capacity: string;
  total_container: string;
}

export const PREPARATION_KEYS = ['total_vessel_ultrasonic', 'vessel_volume_capacity', 'total_container'] as const;

export const PREPARATION_CARDS: SettingCard<PreparationForm>[] = [
  {
    // The page names no card.
    title: '',
    fields: [
      { kind: 'number', key: 'total_vessel_ultrasonic', label: 'Total Vessel Ultrasonic *', min: 1, max: 100, required: 'Total vessel ultrasonic is required' },
      { kind: 'number', key: 'vessel_volume_capacity', label: 'Vessel Volume Capacity *', unit: 'ML', min: 1, max: 10_000, required: 'Vessel volume capacity is required' },
      { kind: 'number', key: 'total_container', label: 'Total Container *', min: 1, max: 100, required: 'Total container is required' },
    ],
  },
];

export const EMPTY_PREPARATION: PreparationForm = { total_vessel_ultrasonic: '', vessel_volume_capacity: '', total_container: '' };
