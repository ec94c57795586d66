// The fields of the HPLC setting's add and edit pages: pump and detector take 1 to 10 on the add
// page and 1 to 20 on the edit page; a gap of 0 is accepted.
import { Box } from '@mui/material';
import ArrowBackIcon from '@mui/icons-material/ArrowBack';
import ArrowForwardIcon from '@mui/icons-material/ArrowForward';
import type { SelectOption } from '../../core/form/fields.tsx';
import type { SettingCard } from '../../domain/setting/settingFields.ts';

export interface HplcForm {
  [key: string]: string;
  fixed_column_length: string;
  total_column_available: string;
  total_variation_column_type: string;
  total_pump: string;
  total_detector: string;
  barcode_positions: string;
  gap_barcode_cm: string;
}

export const HPLC_KEYS = ['fixed_column_length', 'total_column_available', 'total_variation_column_type', 'total_pump', 'total_detector', 'barcode_positions', 'gap_barcode_cm'] as const;

const SIDES: SelectOption[] = [
  { value: 'LEFT', label: <Box sx={{ display: 'inline-flex', alignItems: 'center', gap: 1 }}><ArrowBackIcon fontSize="small" />LEFT</Box> },
  { value: 'RIGHT', label: <Box sx={{ display: 'inline-flex', alignItems: 'center', gap: 1 }}><ArrowForwardIcon fontSize="small" />RIGHT</Box> },
];

function cards(pumpMax: number, sideRequired?: string): SettingCard<HplcForm>[] {
  return [
    {
      title: 'Column Configuration',
      fields: [
        { kind: 'number', key: 'fixed_column_length', label: 'Fixed Column Length *', unit: 'MM', min: 1, max: 1000, required: 'Fixed column length is required' },
        { kind: 'number', key: 'total_column_available', label: 'Total Column Available *', min: 1, max: 100, required: 'Total column available is required' },
        { kind: 'number', key: 'total_variation_column_type', label: 'Total Variation Column Type *', min: 1, max: 50, required: 'Total variation column type is required' },
        { kind: 'number', key: 'total_pump', label: 'Total Pump *', min: 1, max: pumpMax, required: 'Total pump is required' },
        { kind: 'number', key: 'total_detector', label: 'Total Detector *', min: 1, max: pumpMax, required: 'Total detector is required' },
        { kind: 'choice', key: 'barcode_positions', label: 'Barcode Positions *', options: SIDES, required: sideRequired },
        { kind: 'number', key: 'gap_barcode_cm', label: 'Gap Barcode (CM) *', unit: 'CM', min: 0, max: 100, required: 'Gap barcode is required', below: 'Cannot be negative' },
      ],
    },
  ];
}

/** The side has a default on the add page; the edit page requires it. */
export const ADD_CARDS = cards(10);
export const EDIT_CARDS = cards(20, 'Barcode position is required');

export const EMPTY_HPLC: HplcForm = {
  fixed_column_length: '',
  total_column_available: '',
  total_variation_column_type: '',
  total_pump: '',
  total_detector: '',
  barcode_positions: 'LEFT',
  gap_barcode_cm: '',
};
