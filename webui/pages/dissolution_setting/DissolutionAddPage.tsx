// Adding the classification's dissolution setting.
import { useState } from 'react';
import { Perm } from '../../core/access/permissions.ts';
import type { WriteNotices } from '../../core/notices/texts.ts';
import { DissolutionSettingService } from '../../core/services/DissolutionSettingService.ts';
import { SettingAddPage } from '../../domain/setting/SettingAddPage.tsx';
import { withNumbers } from '../../domain/setting/settingFields.ts';
import { readSettingKeys, settingRoute } from '../../domain/setting/settingKeys.ts';
import { ADD_CARDS, EMPTY_DISSOLUTION, type DissolutionForm } from './dissolutionForm.ts';

const SAVE: WriteNotices = { success: 'Dissolution added successfully', successFrom: 'none', serverError: 'Failed to add dissolution', networkError: 'Failed to add dissolution', failureFrom: 'error' };

export default function DissolutionAddPage() {
  const [keys] = useState(readSettingKeys);
  return (
    <SettingAddPage<DissolutionForm>
      guard={Perm.VIEW_FC_DISSOLUTION}
      writeAccess={Perm.SETTING_FC_DISSOLUTION}
      backTo={settingRoute(keys.classificationId, 'dissolution_setting')}
      texts={{
        back: 'Back to Dissolution Settings',
        title: 'Add Dissolution Setting',
        description: 'Configure dissolution parameters, vessel specifications, and system configuration',
        create: 'Create Dissolution Setting',
        spinnerTitle: 'Creating Dissolution Setting...',
        spinnerMessage: 'Please wait while we save the dissolution configuration',
      }}
      cards={ADD_CARDS}
      empty={EMPTY_DISSOLUTION}
      confirm={(v) => ({
        title: 'Confirm Dissolution Setting',
        intro: 'You are about to create a new dissolution setting with the following configuration:',
        values: [
          { label: 'Total Vessel:', value: v.total_vessel },
          { label: 'Vessel Capacity:', value: `${v.vessel_capacity_ml} ml` },
          { label: 'Hose Length:', value: `${v.hose_length_m} mm` },
          { label: 'Hose Diameter:', value: `${v.hose_diameter_m} mm` },
          { label: 'Mixer Type:', value: v.mixer_type },
        ],
        question: 'This configuration will be used for dissolution processes. Are you sure you want to proceed?',
        actionLabel: 'Confirm',
      })}
      save={(v) => {
        const n = withNumbers(v, ADD_CARDS);
        return DissolutionSettingService.saveDissolutionSetting({
          factory_classification_id: keys.classificationId,
          process_type_id: keys.processTypeId,
          total_vessel: n.total_vessel,
          vessel_capacity_ml: n.vessel_capacity_ml,
          hose_length_m: n.hose_length_m,
          hose_diameter_m: n.hose_diameter_m,
          total_revolver: n.total_revolver,
          total_holes_per_revolver: n.total_holes_per_revolver,
          total_solvent_container: n.total_solvent_container,
          mixer_type: v.mixer_type,
          change_filter_by: v.change_filter_by,
          user_id: keys.userId,
        });
      }}
      notices={SAVE}
    />
  );
}
