// Editing the auto-preparation setting of the classification's process type.
import { useState } from 'react';
import { Perm } from '../../core/access/permissions.ts';
import type { OneNotices, WriteNotices } from '../../core/notices/texts.ts';
import { HplcPreparationService, type HplcPreparation } from '../../core/services/HplcPreparationService.ts';
import { SettingEditPage } from '../../domain/setting/SettingEditPage.tsx';
import { formOf, withNumbers } from '../../domain/setting/settingFields.ts';
import { readSettingKeys, settingRoute } from '../../domain/setting/settingKeys.ts';
import { PREPARATION_CARDS, PREPARATION_KEYS, type PreparationForm } from './preparationForm.ts';

const LOAD: OneNotices = { success: 'HPLC preparation data loaded successfully', serverError: 'Failed to load HPLC preparation data', networkError: 'Failed to load HPLC preparation data' };
const SAVE: WriteNotices = { success: 'HPLC preparation updated successfully', successFrom: 'none', serverError: 'Failed to update HPLC preparation', networkError: 'Failed to update HPLC preparation', failureFrom: 'error' };

export default function HplcPreparationEditPage() {
  const [keys] = useState(readSettingKeys);
  return (
    <SettingEditPage<HplcPreparation, PreparationForm>
      guard={Perm.VIEW_FC_AUTO_PREPARATION}
      writeAccess={Perm.SETTING_FC_AUTO_PREPARATION}
      backTo={settingRoute(keys.classificationId, 'hplc_preparation')}
      texts={{
        back: 'Back to HPLC Preparations',
        title: 'Edit HPLC Preparation',
        description: 'Update HPLC preparation settings and configurations',
        chips: [`Factory: ${keys.classificationId}`, `Process: ${keys.processTypeId}`],
        confirmTitle: 'Confirm HPLC Preparation Update',
        savingTitle: 'Updating HPLC Preparation...',
        savingMessage: 'Please wait while we save your changes',
      }}
      ready={keys.classificationId !== '' && keys.processTypeId !== ''}
      load={() => HplcPreparationService.getHPLCPreparationByID(keys.classificationId, '', keys.processTypeId, { page: 0, limit: 10 })}
      toForm={(r) => formOf<PreparationForm>(r as unknown as Record<string, unknown>, PREPARATION_KEYS)}
      loadNotices={LOAD}
      cards={PREPARATION_CARDS}
      save={(v) => {
        const n = withNumbers(v, PREPARATION_CARDS);
        return HplcPreparationService.editHPLCPreparation({
          factory_classification_id: keys.classificationId,
          process_type_id: keys.processTypeId,
          total_vessel_ultrasonic: n.total_vessel_ultrasonic,
          vessel_volume_capacity: n.vessel_volume_capacity,
          total_container: n.total_container,
          user_id: keys.userId,
        });
      }}
      saveNotices={SAVE}
    />
  );
}
