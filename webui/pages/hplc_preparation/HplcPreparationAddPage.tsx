// Adding the auto-preparation setting of the classification's process type.
import { useState } from 'react';
import { Perm } from '../../core/access/permissions.ts';
import type { WriteNotices } from '../../core/notices/texts.ts';
import { HplcPreparationService } from '../../core/services/HplcPreparationService.ts';
import { SettingAddPage } from '../../domain/setting/SettingAddPage.tsx';
import { withNumbers } from '../../domain/setting/settingFields.ts';
import { readSettingKeys, settingRoute } from '../../domain/setting/settingKeys.ts';
import { EMPTY_PREPARATION, PREPARATION_CARDS, type PreparationForm } from './preparationForm.ts';

const SAVE: WriteNotices = { success: 'HPLC Preparation added successfully', serverError: 'Failed to add HPLC Preparation', networkError: 'Network error: Failed to add HPLC Preparation', failureFrom: 'data' };

export default function HplcPreparationAddPage() {
  const [keys] = useState(readSettingKeys);
  return (
    <SettingAddPage<PreparationForm>
      guard={Perm.VIEW_FC_AUTO_PREPARATION}
      writeAccess={Perm.SETTING_FC_AUTO_PREPARATION}
      backTo={settingRoute(keys.classificationId, 'hplc_preparation')}
      texts={{
        back: 'Back to HPLC Preparations',
        title: 'Add HPLC Preparation',
        description: 'Configure HPLC preparation parameters and vessel specifications',
        create: 'Create Preparation',
        spinnerTitle: 'Creating HPLC Preparation...',
        spinnerMessage: 'Please wait while we save the preparation configuration',
      }}
      cards={PREPARATION_CARDS}
      empty={EMPTY_PREPARATION}
      confirm={(v) => ({
        title: 'Confirm HPLC Preparation',
        intro: 'You are about to create a new HPLC preparation with the following configuration:',
        values: [
          { label: 'Total Vessel Ultrasonic:', value: v.total_vessel_ultrasonic },
          { label: 'Vessel Volume Capacity:', value: `${v.vessel_volume_capacity} ml` },
          { label: 'Total Container:', value: v.total_container },
        ],
        question: 'This configuration will be used for HPLC preparation processes. Are you sure you want to proceed?',
        actionLabel: 'Confirm',
      })}
      save={(v) => {
        const n = withNumbers(v, PREPARATION_CARDS);
        return HplcPreparationService.saveHPLCPreparation({
          factory_classification_id: keys.classificationId,
          process_type_id: keys.processTypeId,
          total_vessel_ultrasonic: n.total_vessel_ultrasonic,
          vessel_volume_capacity: n.vessel_volume_capacity,
          total_container: n.total_container,
          user_id: keys.userId,
        });
      }}
      notices={SAVE}
    />
  );
}
