// The one-row table of an HPLC setting, as the classification's settings page and the template
// side's column changer both show it.
import { col } from '../../core/list/columns.tsx';
import type { HplcSetting } from '../../core/services/HplcSettingService.ts';
import type { Column } from '../../core/ui/PagedTable.tsx';

export const HPLC_SETTING_COLUMNS: readonly Column<Partial<HplcSetting>>[] = [
  col<Partial<HplcSetting>>('fixed_column_length', 'Fixed Column Length (mm)'),
  col<Partial<HplcSetting>>('total_column_available', 'Total Column Available'),
  col<Partial<HplcSetting>>('total_variation_column_type', 'Total Variation Column Type'),
  col<Partial<HplcSetting>>('total_pump', 'Total Pump'),
  col<Partial<HplcSetting>>('total_detector', 'Total Detector'),
  col<Partial<HplcSetting>>('barcode_positions', 'Barcode Positions'),
  col<Partial<HplcSetting>>('gap_barcode_cm', 'Gap Barcode (CM)'),
];
