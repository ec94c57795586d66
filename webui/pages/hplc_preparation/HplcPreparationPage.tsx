// The mobile-phase preparation settings of a classification's process type: the process
// specification, the one setting, and the preparation containers.
import { useState } from 'react';
import { Box, Button, Card, CardContent, Typography } from '@mui/material';
import { useNavigate } from 'react-router-dom';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { useChoices } from '../../core/form/useChoices.ts';
import { col } from '../../core/list/columns.tsx';
import { useRowsRead } from '../../core/list/useRowsRead.ts';
import type { ReadNotices } from '../../core/notices/texts.ts';
import { HplcPreparationService, type HplcPreparation, type PrepSolventContainer } from '../../core/services/HplcPreparationService.ts';
import { SolventService, type SolventClassification } from '../../core/services/SolventService.ts';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { useBusyParts } from '../../core/ui/useBusyParts.ts';
import { ProcessSpecificationCard } from '../../domain/setting/ProcessSpecificationCard.tsx';
import { readSettingKeys, settingRoute } from '../../domain/setting/settingKeys.ts';
import { SettingsPageFrame } from '../../domain/setting/SettingsPageFrame.tsx';
import { PrepContainersCard } from './PrepContainersCard.tsx';
import { prepContainer, preparationTitle } from './preparationRules.ts';

const PREPARATION: ReadNotices = {
  success: 'Success get data preparation specification',
  serverError: 'Server error: Failed to get data preparation specification',
  networkError: 'Server error: Failed to get data preparation specification',
  notFoundCase: false,
};
const CONTAINERS: ReadNotices = {
  success: 'Success to get data solvent containers',
  serverError: 'Server error: Failed to get data solvent containers',
  networkError: 'Network error: Failed to get solvent containers',
  notFoundCase: false,
};
const CLASSIFICATIONS: ReadNotices = {
  success: 'Successfully get solvent classifications',
  serverError: 'Server error: Failed to get solvent classifications',
  networkError: 'Network error: Failed to get solvent classifications',
  notFoundCase: false,
};

export default function HplcPreparationPage() {
  return usePageGuard(Perm.VIEW_FC_AUTO_PREPARATION) ? <Settings /> : null;
}

function Settings() {
  const navigate = useNavigate();
  const [keys] = useState(readSettingKeys);
  const canEdit = hasAccess(Perm.SETTING_FC_AUTO_PREPARATION);
  const parts = useBusyParts();
  const preparation = useRowsRead<HplcPreparation>({
    load: () => HplcPreparationService.getHPLCPreparation(keys.classificationId, '', keys.processTypeId, { page: 0, limit: 10 }),
    notices: PREPARATION,
  });
  const containers = useRowsRead<PrepSolventContainer>({
    load: () => HplcPreparationService.getSolventContainer(keys.classificationId, '', keys.processTypeId, { page: 0, limit: 0 }),
    notices: CONTAINERS,
    fixedServerError: true,
  });
  const classifications = useChoices<SolventClassification>({ load: () => SolventService.getSolventClassification<SolventClassification>('', { page: 0, limit: 0 }), notices: CLASSIFICATIONS });
  const setting = preparation.rows[0] ?? null;
  const base = settingRoute(keys.classificationId, 'hplc_preparation');

  return (
    <SettingsPageFrame
      keys={keys}
      title={preparationTitle(keys.processTypeName)}
      description="Configure HPLC preparation parameters and solvent containers"
      busy={preparation.loading || containers.loading || classifications.loading || parts.busy}
    >
      <ProcessSpecificationCard {...keys} ready={Boolean(keys.classificationId)} onBusy={parts.busyOf('specification')} />
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Box sx={{ display: 'flex', justifyContent: 'space-between', alignItems: 'center', mb: 2 }}>
            <Typography variant="h6">HPLC Preparation</Typography>
            {canEdit && (
              <Box sx={{ display: 'flex', gap: 1 }}>
                <Button variant="contained" disabled={setting !== null} onClick={() => void navigate(`${base}/add`)}>
                  Add Preparation
                </Button>
                <Button variant="outlined" disabled={setting === null} onClick={() => void navigate(`${base}/edit`)}>
                  Edit Preparation
                </Button>
              </Box>
            )}
          </Box>
          <RowsTable<HplcPreparation>
            label="HPLC preparation"
            rows={preparation.rows}
            rowKey={(_, i) => String(i)}
            empty={
              <>
                <Typography>No HPLC preparation data available</Typography>
                <Typography variant="body2" color="text.secondary">
                  Click &quot;Add Preparation&quot; to configure settings
                </Typography>
              </>
            }
            columns={[
              col<HplcPreparation>('total_vessel_ultrasonic', 'Total Vessel Ultrasonic'),
              col<HplcPreparation>('vessel_volume_capacity', 'Vessel Volume Capacity'),
              col<HplcPreparation>('total_container', 'Total Container'),
            ]}
          />
        </CardContent>
      </Card>
      {Number(setting?.total_container) > 0 && (
        <PrepContainersCard
          classificationId={keys.classificationId}
          processTypeId={keys.processTypeId}
          rows={containers.rows.map(prepContainer)}
          classifications={classifications.options}
          canEdit={canEdit}
          onReload={(containersOnly) => {
            if (!containersOnly) preparation.reload();
            containers.reload();
          }}
        />
      )}
    </SettingsPageFrame>
  );
}
