// Editing the classification's HPLC setting; the back button and a save return to the previous page.
import { useState } from 'react';
import { Perm } from '../../core/access/permissions.ts';
import type { OneNotices, WriteNotices } from '../../core/notices/texts.ts';
import { HplcSettingService, type HplcSetting } from '../../core/services/HplcSettingService.ts';
import { SettingEditPage } from '../../domain/setting/SettingEditPage.tsx';
import { formOf } from '../../domain/setting/settingFields.ts';
import { readSettingKeys } from '../../domain/setting/settingKeys.ts';
import { EDIT_CARDS, HPLC_KEYS, type HplcForm } from './hplcForm.tsx';

const LOAD: OneNotices = { success: 'HPLC data loaded successfully', serverError: 'Failed to load HPLC data', networkError: 'Failed to load HPLC data' };
const SAVE: WriteNotices = { success: 'HPLC updated successfully', successFrom: 'none', serverError: 'Failed to update HPLC', networkError: 'Failed to update HPLC', failureFrom: 'error' };

export default function HplcEditPage() {
  const [keys] = useState(readSettingKeys);
  return (
    <SettingEditPage<HplcSetting, HplcForm>
      guard={Perm.VIEW_FC_HPLC}
      writeAccess={Perm.SETTING_FC_HPLC}
      backTo="previous"
      texts={{
        back: 'Back',
        title: 'Edit HPLC Setting',
        description: 'Configure HPLC instrument settings and parameters',
        chips: [`Factory: ${keys.classificationId}`, `Process: ${keys.processTypeId}`],
        confirmTitle: 'Confirm HPLC Setting Update',
        savingTitle: 'Updating HPLC Setting...',
        savingMessage: 'Please wait while we save your changes',
      }}
      ready={keys.classificationId !== '' && keys.processTypeId !== ''}
      // The edit page asks with the process type id as the keyword.
      load={() => HplcSettingService.getHPLCSettingByID(keys.classificationId, keys.processTypeId, { page: 0, limit: 10 })}
      toForm={(r) => formOf<HplcForm>(r as unknown as Record<string, unknown>, HPLC_KEYS)}
      loadNotices={LOAD}
      cards={EDIT_CARDS}
      save={(v) =>
        HplcSettingService.editHPLCSetting({
          factory_classification_id: keys.classificationId,
          process_type_id: keys.processTypeId,
          fixed_column_length: v.fixed_column_length,
          total_column_available: v.total_column_available,
          total_variation_column_type: v.total_variation_column_type,
          total_pump: v.total_pump,
          total_detector: v.total_detector,
          barcode_positions: v.barcode_positions,
          gap_barcode_cm: v.gap_barcode_cm,
          user_id: keys.userId,
        })
      }
      saveNotices={SAVE}
    />
  );
}
