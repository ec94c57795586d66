// One process step of a classification: the machines allowed for it and its machine-Arduino templates.
import { useCallback, useEffect, useState } from 'react';
import { Box, Card, Chip, Stack, Tab, Tabs } from '@mui/material';
import { Perm } from '../../../core/access/permissions.ts';
import { usePageGuard } from '../../../core/access/usePageGuard.ts';
import { BackButton } from '../../../core/form/index.ts';
import { FactoryKey, HandOverKey, SessionKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../../core/ui/breadcrumbs.tsx';
import { ModalSpinner } from '../../../core/ui/ModalSpinner.tsx';
import { PageHeader } from '../../../core/ui/PageHeader.tsx';
import { MachineArduinoTab } from './MachineArduinoTab.tsx';
import { MachinesTab } from './MachinesTab.tsx';

type TabKey = 'machines' | 'templates';

export default function ProcessTypePage() {
  // The hub that leads here is guarded; this page checks the same id.
  return usePageGuard(Perm.VIEW_FACTORYCLASSIFICATION) ? <ProcessType /> : null;
}

function ProcessType() {
  const classificationId = sessionStore.getItem(FactoryKey.classificationId) ?? '';
  const classificationName = sessionStore.getItem(FactoryKey.classificationName) ?? '';
  const processTypeId = sessionStore.getItem(HandOverKey.processTypeId) ?? '';
  const processTypeName = sessionStore.getItem(HandOverKey.processTypeName) ?? '';
  const userId = sessionStore.getItem(SessionKey.userId) ?? '';
  const crumbs = useBreadcrumbs();
  const [tab, setTab] = useState<TabKey>('machines');
  const [busy, setBusy] = useState<Partial<Record<TabKey, boolean>>>({});
  const busyOf = useCallback((key: TabKey) => (on: boolean) => setBusy((b) => (b[key] === on ? b : { ...b, [key]: on })), []);

  useEffect(() => sessionStore.removeItem(HandOverKey.instructionId), []);

  return (
    <Box>
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        <BackButton label="Back to Process Types" to={`/factory_classification/${encodeURIComponent(classificationId)}`} />
        {crumbs.trail}
      </Stack>
      <PageHeader
        title="Process Type Details"
        description="Manage machine configurations"
        actions={
          <>
            <Chip label={`${classificationId} - ${classificationName}`} sx={{ bgcolor: 'rgba(255,255,255,0.85)' }} />
            <Chip label={`${processTypeId} - ${processTypeName}`} sx={{ bgcolor: 'rgba(255,255,255,0.85)' }} />
          </>
        }
      />
      <Card>
        <Tabs value={tab} onChange={(_, v: TabKey) => setTab(v)} sx={{ borderBottom: 1, borderColor: 'divider', px: 2 }}>
          <Tab value="machines" label="Machines" id="tab-machines" aria-controls="panel-machines" />
          <Tab value="templates" label="Machine Arduino" id="tab-templates" aria-controls="panel-templates" />
        </Tabs>
        <Box role="tabpanel" id="panel-machines" aria-labelledby="tab-machines" hidden={tab !== 'machines'} sx={{ p: 3 }}>
          <MachinesTab classificationId={classificationId} processTypeId={processTypeId} userId={userId} onBusy={busyOf('machines')} />
        </Box>
        <Box role="tabpanel" id="panel-templates" aria-labelledby="tab-templates" hidden={tab !== 'templates'} sx={{ p: 3 }}>
          <MachineArduinoTab classificationId={classificationId} processTypeId={processTypeId} userId={userId} onBusy={busyOf('templates')} />
        </Box>
      </Card>
      <ModalSpinner open={Object.values(busy).some(Boolean)} title="Processing Request..." />
      {crumbs.backdrop}
    </Box>
  );
}
