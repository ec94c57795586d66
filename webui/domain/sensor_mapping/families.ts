// The two families of sensor-mapping pages: the dissolution instrument's and the mobile-phase
// auto-preparation instrument's. The pages are one; these are their differences.
import { Perm, type PermissionId } from '../../core/access/permissions.ts';
import type { SensorMappingKey } from '../../core/services/MappingPositionService.ts';

export type MappingColumn = 'purpose' | 'group_instruction_id' | 'position_objective';

export interface MappingFamily {
  view: PermissionId;
  setting: PermissionId;
  /** The settings page under the classification: the add page's way back and its destination. */
  settingsPage: 'dissolution_setting' | 'hplc_preparation';
  /** The list's back button tooltip; none on the auto-preparation list. */
  listBack: string | null;
  addLabel: string;
  emptyHint: string;
  columns: readonly MappingColumn[];
  addBack: string;
}

export const DISSOLUTION_FAMILY: MappingFamily = {
  view: Perm.VIEW_FC_DISSOLUTION,
  setting: Perm.SETTING_FC_DISSOLUTION,
  settingsPage: 'dissolution_setting',
  listBack: 'Back to Dissolution Settings',
  addLabel: 'Add',
  emptyHint: 'Click "Add" to create your first mapping sensor',
  columns: ['purpose', 'group_instruction_id', 'position_objective'],
  addBack: 'Back to Dissolution Settings',
};

export const PREPARATION_FAMILY: MappingFamily = {
  view: Perm.VIEW_FC_AUTO_PREPARATION,
  setting: Perm.SETTING_FC_AUTO_PREPARATION,
  settingsPage: 'hplc_preparation',
  listBack: null,
  addLabel: 'Add New',
  emptyHint: 'Click "Add New" to create your first mapping sensor',
  columns: ['group_instruction_id', 'purpose', 'position_objective'],
  addBack: 'Back to HPLC Preparations',
};

export const COLUMN_LABELS: Readonly<Record<MappingColumn, string>> = {
  purpose: 'Purpose',
  group_instruction_id: 'Group Instruction ID',
  position_objective: 'Position Objectives',
};

export const OBJECTIVES = ['CONTAINERS', 'REVOLVER'] as const;

/** A mapping as listed: every field may be missing. */
export type MappingRow = Partial<Record<keyof SensorMappingKey, unknown>>;

/** The six fields that name a mapping, from the row as listed. */
export function mappingKey(row: MappingRow): SensorMappingKey {
  const text = (v: unknown) => (typeof v === 'string' ? v : typeof v === 'number' ? String(v) : '');
  return {
    factory_classification_id: text(row.factory_classification_id),
    process_type_id: text(row.process_type_id),
    position_objective: text(row.position_objective),
    position_id: text(row.position_id),
    group_instruction_id: text(row.group_instruction_id),
    purpose: text(row.purpose),
  };
}
