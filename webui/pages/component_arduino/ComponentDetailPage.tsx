// One component type: its name and classification, and three tabs of its sub-components,
// component indicators and indicator defaults.
import { useCallback, useState } from 'react';
import { Box, Card, Tab, Tabs, Typography } from '@mui/material';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { useDetailCard } from '../../core/detail/index.ts';
import { DetailPage, useDetailForm } from '../../core/form/index.ts';
import type { WriteNotices } from '../../core/notices/index.ts';
import { ComponentArduinoService, type ComponentArduino } from '../../core/services/ComponentArduinoService.ts';
import { HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { ClassificationFields } from './ClassificationFields.tsx';
import { ComponentIndicatorsTab } from './ComponentIndicatorsTab.tsx';
import { toComponentForm, type ComponentForm } from './componentForm.ts';
import { IndicatorDefaultsTab } from './IndicatorDefaultsTab.tsx';
import { SubComponentsTab } from './SubComponentsTab.tsx';

const LOAD = {
  success: 'Success get component arduino details',
  serverError: 'Server error: Failed to get component arduino details',
  networkError: 'Network error: Failed to get component arduino details',
};
const SAVE: WriteNotices = {
  success: 'Success to edit component arduino',
  serverError: 'Server error: Failed to edit component arduino',
  networkError: 'Network error: Failed to edit data component arduino',
  failureFrom: 'data',
};
const SPINNER = 'Loading Component Arduino Detail...';

const TABS = [
  { key: 'sub', label: 'Sub Components', Panel: SubComponentsTab },
  { key: 'indicators', label: 'Component Indicators', Panel: ComponentIndicatorsTab },
  { key: 'defaults', label: 'Indicator Defaults', Panel: IndicatorDefaultsTab },
] as const;
type TabKey = (typeof TABS)[number]['key'];

export default function ComponentDetailPage() {
  // The list and registration hand the type over; the route's segment is not read.
  const componentId = sessionStore.getItem(HandOverKey.componentId) ?? '';
  const userId = sessionStore.getItem(SessionKey.userId) ?? '';
  const detail = useDetailCard<ComponentArduino, ComponentForm>({
    load: () => ComponentArduinoService.getComponentArduinoByID<ComponentArduino>(componentId),
    toForm: toComponentForm,
    notices: LOAD,
    save: (f) => ComponentArduinoService.saveComponentArduino({ component_type_id: componentId, ...f, user_id: userId }),
    saveNotices: SAVE,
    confirmSave: () => ({
      title: 'Update Component',
      intro: 'You are about to update component:',
      content: <Typography sx={{ fontWeight: 'bold' }}>{componentId}</Typography>,
      question: 'This will save all changes made to the component.',
      actionLabel: 'Update',
    }),
  });
  const fields = useDetailForm(detail);
  const [tab, setTab] = useState<TabKey>('sub');
  const [busy, setBusy] = useState<Partial<Record<TabKey, boolean>>>({});
  const busyOf = useCallback((key: TabKey) => (on: boolean) => setBusy((b) => (b[key] === on ? b : { ...b, [key]: on })), []);
  const mayEdit = hasAccess(Perm.SETTING_COMPONENTARDUINO);

  return (
    <DetailPage
      guard={Perm.VIEW_COMPONENTARDUINO}
      detail={detail}
      backTo="/component_arduino"
      editAccess={Perm.SETTING_COMPONENTARDUINO}
      texts={{
        back: 'Back to Components',
        title: 'Component Arduino Details',
        description: `Manage Arduino component information and settings, including subcomponent types and indicators for ${componentId}`,
        card: 'Component Information',
        edit: 'Edit Component',
        editTooltip: 'Edit Component Details',
        spinnerTitle: SPINNER,
      }}
      below={
        <Card>
          <Tabs value={tab} onChange={(_, v: TabKey) => setTab(v)} sx={{ borderBottom: 1, borderColor: 'divider', px: 2 }}>
            {TABS.map((t) => (
              <Tab key={t.key} value={t.key} label={t.label} id={`tab-${t.key}`} aria-controls={`panel-${t.key}`} />
            ))}
          </Tabs>
          {/* Every tab stays mounted: each reads its first page when the screen opens. */}
          {TABS.map(({ key, Panel }) => (
            <Box key={key} role="tabpanel" id={`panel-${key}`} aria-labelledby={`tab-${key}`} hidden={key !== tab} sx={{ p: 3 }}>
              <Panel componentId={componentId} mayEdit={mayEdit} userId={userId} onBusy={busyOf(key)} />
            </Box>
          ))}
          <ModalSpinner open={Object.values(busy).some(Boolean)} title={SPINNER} />
        </Card>
      }
    >
      <ClassificationFields field={fields.field} />
    </DetailPage>
  );
}
