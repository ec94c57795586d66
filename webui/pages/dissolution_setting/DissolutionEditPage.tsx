// Editing the classification's dissolution setting, read by the `MasterID` the settings page stored.
import { useState } from 'react';
import { Perm } from '../../core/access/permissions.ts';
import type { OneNotices, WriteNotices } from '../../core/notices/texts.ts';
import { DissolutionSettingService, type DissolutionSetting } from '../../core/services/DissolutionSettingService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { SettingEditPage } from '../../domain/setting/SettingEditPage.tsx';
import { formOf } from '../../domain/setting/settingFields.ts';
import { readSettingKeys, settingRoute } from '../../domain/setting/settingKeys.ts';
import { EDIT_CARDS, EDIT_KEYS, type DissolutionForm } from './dissolutionForm.ts';

const LOAD: OneNotices = { success: 'Dissolution data loaded successfully', serverError: 'Failed to load dissolution data', networkError: 'Failed to load dissolution data' };
const SAVE: WriteNotices = { success: 'Dissolution updated successfully', successFrom: 'none', serverError: 'Failed to update dissolution', networkError: 'Failed to update dissolution', failureFrom: 'error' };

export default function DissolutionEditPage() {
  const [keys] = useState(readSettingKeys);
  const [masterId] = useState(() => sessionStore.getItem(HandOverKey.masterId) ?? '');
  return (
    <SettingEditPage<DissolutionSetting, DissolutionForm>
      guard={Perm.VIEW_FC_DISSOLUTION}
      writeAccess={Perm.SETTING_FC_DISSOLUTION}
      backTo={settingRoute(keys.classificationId, 'dissolution_setting')}
      texts={{
        back: 'Back to Dissolution Settings',
        title: 'Edit Dissolution Setting',
        description: 'Update dissolution equipment settings and configurations',
        chips: [`Factory: ${keys.classificationId}`, `Master: ${masterId}`],
        confirmTitle: 'Confirm Dissolution Setting Update',
        savingTitle: 'Updating Dissolution Setting...',
        savingMessage: 'Please wait while we save your changes',
      }}
      ready={masterId !== ''}
      load={() => DissolutionSettingService.getDissolutionSettingByID(keys.classificationId, masterId)}
      toForm={(r) => formOf<DissolutionForm>(r as unknown as Record<string, unknown>, EDIT_KEYS)}
      loadNotices={LOAD}
      cards={EDIT_CARDS}
      save={(v) =>
        DissolutionSettingService.editDissolutionSetting({
          factory_classification_id: keys.classificationId,
          process_type_id: keys.processTypeId,
          master_id: masterId,
          total_vessel: v.total_vessel,
          vessel_capacity_ml: v.vessel_capacity_ml,
          hose_length_m: v.hose_length_m,
          hose_diameter_m: v.hose_diameter_m,
          total_revolver: v.total_revolver,
          total_holes_per_revolver: v.total_holes_per_revolver,
          total_solvent_container: v.total_solvent_container,
          mixer_type: v.mixer_type,
          user_id: keys.userId,
        })
      }
      saveNotices={SAVE}
    />
  );
}
