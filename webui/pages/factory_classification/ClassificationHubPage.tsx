// The classification hub: the information card with its edit mode, and the tabs of its process
// steps, modules and compartments.
import { useCallback, useReducer, useRef, useState } from 'react';
import { Box, Card, Chip, Stack, Tab, Tabs } from '@mui/material';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm, type PermissionId } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { DetailCard, EditButton, ModeChip, useDetailCard } from '../../core/detail/index.ts';
import { BackButton, TextInput, useDetailForm } from '../../core/form/index.ts';
import type { WriteNotices } from '../../core/notices/index.ts';
import { runWrite } from '../../core/notices/index.ts';
import {
  FactoryClassificationService,
  type FactoryClassification,
} from '../../core/services/FactoryClassificationService.ts';
import { FactoryKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { fieldText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { editRequest, NAME_MAX, SPECIFICATION_MAX, stepReducer, stepsOf, type Step } from './classificationRules.ts';
import { CompartmentsTab } from './CompartmentsTab.tsx';
import { ModulesTab } from './ModulesTab.tsx';
import { ProcessTypesTab } from './ProcessTypesTab.tsx';

interface CardForm {
  classification_name: string;
  general_specification: string;
}

const LOAD = {
  success: 'Success get factory classification details',
  serverError: 'Server error: Failed to get factory classification details',
  networkError: 'Network error: Failed to get factory classification details',
};

export const EDIT: WriteNotices = {
  success: 'Success edit factory classification',
  serverError: 'Server error: Failed to edit data factory classification',
  networkError: 'Network error: Failed to edit data factory classification',
  failureFrom: 'data',
};

export const SPINNER_TITLE = 'Loading Factory Classification Detail...';

type TabKey = 'process' | 'modules' | 'compartments';
const TABS: { key: TabKey; label: string; access: PermissionId }[] = [
  { key: 'process', label: 'Process Types', access: Perm.VIEW_FC_PROCESSTYPE },
  { key: 'modules', label: 'Modules', access: Perm.VIEW_FC_MODULE },
  { key: 'compartments', label: 'Compartments', access: Perm.VIEW_FCCOMPARTMENT },
];

export default function ClassificationHubPage() {
  return usePageGuard(Perm.VIEW_FACTORYCLASSIFICATION) ? <Hub /> : null;
}

function Hub() {
  const classificationId = sessionStore.getItem(FactoryKey.classificationId) ?? '';
  const classificationName = sessionStore.getItem(FactoryKey.classificationName) ?? '';
  const userId = sessionStore.getItem(SessionKey.userId) ?? '';
  const crumbs = useBreadcrumbs();
  const [stepState, dispatch] = useReducer(stepReducer, { loaded: [], steps: [] });
  const steps = useRef<Step[]>([]);
  steps.current = stepState.steps;

  const detail = useDetailCard<FactoryClassification, CardForm>({
    load: () => FactoryClassificationService.getFactoryClassificationByID<FactoryClassification>(classificationId),
    toForm: (r) => ({ classification_name: fieldText(r.classification_name), general_specification: fieldText(r.general_specification) }),
    notices: LOAD,
    onLoaded: (r) => dispatch({ type: 'loaded', steps: stepsOf(r.process_type_details) }),
    // "Save Changes" sends at once, with the steps as they stand.
    save: (form) => FactoryClassificationService.saveFactoryClassification(editRequest(classificationId, form, steps.current, userId)),
    saveNotices: EDIT,
  });
  const fields = useDetailForm(detail);

  // A step confirmation's "Save": the card's values with the new step list.
  const [stepsSaving, setStepsSaving] = useState(false);
  const { form, editing, cancelEdit, reload } = detail;
  const saveSteps = useCallback(
    async (next: Step[]): Promise<boolean> => {
      const card = form ?? { classification_name: '', general_specification: '' };
      setStepsSaving(true);
      const result = await runWrite(() => FactoryClassificationService.saveFactoryClassification(editRequest(classificationId, card, next, userId)), EDIT);
      setStepsSaving(false);
      if (result.ok) {
        if (editing) cancelEdit();
        else reload();
      }
      return result.ok;
    },
    [form, editing, cancelEdit, reload, classificationId, userId],
  );

  // One spinner for the tabs' reads and writes.
  const [busy, setBusy] = useState<Partial<Record<TabKey, boolean>>>({});
  const busyOf = useCallback((key: TabKey) => (on: boolean) => setBusy((b) => (b[key] === on ? b : { ...b, [key]: on })), []);

  const tabs = TABS.filter((t) => hasAccess(t.access));
  const [tab, setTab] = useState<TabKey | undefined>(tabs[0]?.key);
  const shownTab = tabs.some((t) => t.key === tab) ? tab : tabs[0]?.key;
  const name = fields.field('classification_name');
  const spec = fields.field('general_specification');

  return (
    <Box>
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        <BackButton label="Back to Factory Classifications" to="/factory_classification" />
        {crumbs.trail}
      </Stack>
      <PageHeader
        title="Factory Classification Details"
        description="Manage and configure factory classification details"
        actions={
          <>
            <Chip label={`${classificationId} - ${classificationName}`} sx={{ bgcolor: 'rgba(255,255,255,0.85)' }} />
            <ModeChip editing={detail.editing} />
            <EditButton detail={detail} label="Edit Classification" tooltip="Edit factory classification" access={Perm.SETTING_FACTORYCLASSIFICATION} />
          </>
        }
      />
      <DetailCard detail={detail} title="Classification Information" spinnerTitle={SPINNER_TITLE}>
        <Stack spacing={2}>
          <TextInput field={{ value: fieldText(detail.record?.classification_id) || classificationId, onChange: () => undefined, disabled: true }} label="Classification ID" />
          <TextInput field={name} label="Classification Name" upperCase maxLength={NAME_MAX} helperText={`${fieldText(name.value).length}/${NAME_MAX}`} />
          <TextInput
            field={spec}
            label="General Specification"
            upperCase
            rows={3}
            maxLength={SPECIFICATION_MAX}
            helperText={`${fieldText(spec.value).length}/${SPECIFICATION_MAX}`}
          />
        </Stack>
      </DetailCard>
      {tabs.length > 0 && shownTab && (
        <Card>
          <Tabs value={shownTab} onChange={(_, v: TabKey) => setTab(v)} sx={{ borderBottom: 1, borderColor: 'divider', px: 2 }}>
            {tabs.map((t) => (
              <Tab key={t.key} value={t.key} label={t.label} id={`tab-${t.key}`} aria-controls={`panel-${t.key}`} />
            ))}
          </Tabs>
          {/* Every granted tab is mounted from the start, so its first read goes out on load. */}
          {tabs.map((t) => (
            <Box key={t.key} role="tabpanel" id={`panel-${t.key}`} aria-labelledby={`tab-${t.key}`} hidden={t.key !== shownTab} sx={{ p: 3 }}>
              {t.key === 'process' && (
                <ProcessTypesTab
                  classificationId={classificationId}
                  steps={stepState.steps}
                  onChange={(next) => dispatch({ type: 'change', steps: next })}
                  onRestore={() => dispatch({ type: 'restore' })}
                  onSave={saveSteps}
                  onDeleted={reload}
                  onBusy={busyOf('process')}
                />
              )}
              {t.key === 'modules' && <ModulesTab classificationId={classificationId} onBusy={busyOf('modules')} />}
              {t.key === 'compartments' && <CompartmentsTab classificationId={classificationId} onBusy={busyOf('compartments')} />}
            </Box>
          ))}
        </Card>
      )}
      <ModalSpinner open={!detail.loading && !detail.saving && (stepsSaving || Object.values(busy).some(Boolean))} title={SPINNER_TITLE} />
      {crumbs.backdrop}
    </Box>
  );
}
