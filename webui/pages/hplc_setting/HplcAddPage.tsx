// Adding the classification's HPLC setting; the values travel as entered.
import { useState } from 'react';
import { Perm } from '../../core/access/permissions.ts';
import type { WriteNotices } from '../../core/notices/texts.ts';
import { HplcSettingService } from '../../core/services/HplcSettingService.ts';
import { SettingAddPage } from '../../domain/setting/SettingAddPage.tsx';
import { readSettingKeys, settingRoute } from '../../domain/setting/settingKeys.ts';
import { ADD_CARDS, EMPTY_HPLC, type HplcForm } from './hplcForm.tsx';

const SAVE: WriteNotices = { success: 'HPLC Setting added successfully', serverError: 'Failed to add HPLC Setting', networkError: 'Network error: Failed to add HPLC Setting', failureFrom: 'data' };

export default function HplcAddPage() {
  const [keys] = useState(readSettingKeys);
  return (
    <SettingAddPage<HplcForm>
      guard={Perm.VIEW_FC_HPLC}
      writeAccess={Perm.SETTING_FC_HPLC}
      backTo={settingRoute(keys.classificationId, 'hplc_setting')}
      texts={{
        back: 'Back to HPLC Settings',
        title: 'Add HPLC Setting',
        description: 'Configure HPLC system parameters and barcode specifications',
        create: 'Create HPLC Setting',
        spinnerTitle: 'Creating HPLC Setting...',
        spinnerMessage: 'Please wait while we save the system configuration',
      }}
      cards={ADD_CARDS}
      empty={EMPTY_HPLC}
      confirm={(v) => ({
        title: 'Confirm HPLC Setting',
        intro: 'You are about to create a new HPLC setting with the following configuration:',
        values: [
          { label: 'Fixed Column Length:', value: `${v.fixed_column_length} mm` },
          { label: 'Total Column Available:', value: v.total_column_available },
          { label: 'Variation Column Type:', value: v.total_variation_column_type },
          { label: 'Total Pump:', value: v.total_pump },
          { label: 'Total Detector:', value: v.total_detector },
          { label: 'Barcode Position:', value: v.barcode_positions },
          { label: 'Gap Barcode:', value: `${v.gap_barcode_cm} cm` },
        ],
        question: 'This configuration will be used for HPLC system setup. Are you sure you want to proceed?',
        actionLabel: 'Confirm',
      })}
      save={(v) =>
        HplcSettingService.saveHPLCSetting({
          factory_classification_id: keys.classificationId,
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
      notices={SAVE}
    />
  );
}
