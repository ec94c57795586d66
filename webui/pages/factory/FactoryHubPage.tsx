// The factory hub: the information card with its edit mode and duplicate action, and the tabs the
// user's rights grant.
import { useCallback, useEffect, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Card, Chip, Dialog, DialogActions, DialogContent, DialogTitle, Stack, Tab, Tabs, Tooltip, Typography } from '@mui/material';
import ContentCopyIcon from '@mui/icons-material/ContentCopy';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm, type PermissionId } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { useClientTerm } from '../../core/access/useClientTerm.ts';
import { DetailCard, EditButton, ModeChip, useDetailCard } from '../../core/detail/index.ts';
import { BackButton, PickListDialog, TextInput } from '../../core/form/index.ts';
import { col } from '../../core/list/index.ts';
import { runWrite, type ReadNotices, type WriteNotices } from '../../core/notices/index.ts';
import { CompanyService } from '../../core/services/CompanyService.ts';
import { FactoryClassificationService } from '../../core/services/FactoryClassificationService.ts';
import { FactoryService, type FactoryDetails } from '../../core/services/FactoryService.ts';
import { FactoryKey, HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { ConfirmDialog, useConfirm } from '../../core/ui/confirm.tsx';
import { displayText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { PageSizes } from '../../core/ui/paging.ts';
import { MachinesTab } from './MachinesTab.tsx';
import { CompartmentsTab, FormulasTab, IngredientsTab, ModulesTab, ProcessTab, type TabProps } from './HubTabs.tsx';

interface CardForm {
  company_id: string;
  company_name: string;
  classification_id: string;
  classification_name: string;
}

type TabKey = 'process' | 'modules' | 'compartments' | 'machines' | 'ingredients' | 'formulas';
const TABS: { key: TabKey; label: string; access: PermissionId; Tab(props: TabProps): React.ReactElement }[] = [
  { key: 'process', label: 'Factory Classification Details', access: Perm.VIEW_FACTORY_PROCESSTYPE, Tab: ProcessTab },
  { key: 'modules', label: 'Modules', access: Perm.VIEW_FACTORY_MODULE, Tab: ModulesTab },
  { key: 'compartments', label: 'Factory Compartments', access: Perm.VIEW_FACTORY_COMPARTMENT, Tab: CompartmentsTab },
  { key: 'machines', label: 'Machines', access: Perm.VIEW_FACTORY_MACHINE, Tab: MachinesTab },
  { key: 'ingredients', label: 'Factory Ingredients', access: Perm.VIEW_FACTORY_INGREDIENT, Tab: IngredientsTab },
  { key: 'formulas', label: 'Formulas', access: Perm.VIEW_FACTORY_FORMULA, Tab: FormulasTab },
];

/** Hand-over keys of the pages below the hub, dropped whenever the hub opens. */
const DROPPED_ON_LOAD = [HandOverKey.machineArduinoId, HandOverKey.formulaId, HandOverKey.compartmentName, HandOverKey.machineId, HandOverKey.instructionId];

interface CompanyRow { company_id: string; company_name: string }
interface ClassificationRow { classification_id: string; classification_name: string }

export default function FactoryHubPage() {
  return usePageGuard(Perm.VIEW_FACTORY) ? <Hub /> : null;
}

function Hub() {
  const navigate = useNavigate();
  const crumbs = useBreadcrumbs();
  const term = useClientTerm();
  const roleTerm = (text: string) => term(text);
  const factoryId = sessionStore.getItem(FactoryKey.factoryId) ?? '';
  const factoryName = sessionStore.getItem(FactoryKey.factoryName) ?? '';
  const classificationKey = sessionStore.getItem(FactoryKey.classificationId) ?? '';
  const classificationKeyName = sessionStore.getItem(FactoryKey.classificationName) ?? '';
  const userId = sessionStore.getItem(SessionKey.userId) ?? '';
  useEffect(() => {
    for (const key of DROPPED_ON_LOAD) sessionStore.removeItem(key);
  }, []);

  const detail = useDetailCard<FactoryDetails, CardForm>({
    load: () => FactoryService.getFactoryDetails(factoryId),
    toForm: (r) => ({
      company_id: displayText(r.company_id, ''),
      company_name: displayText(r.company_name, ''),
      classification_id: displayText(r.classification_id, ''),
      classification_name: displayText(r.classification_name, ''),
    }),
    notices: { success: 'Success get factory details', serverError: 'Server error: Failed to get factory details', networkError: 'Network error: Failed to get factory details' },
    save: (f) => FactoryService.saveFactory({ factory_id: factoryId, factory_name: factoryName, classification_id: f.classification_id, company_id: f.company_id, user_id: userId }),
    saveNotices: { success: 'Success edit data factory', serverError: 'Server error: Failed to edit data factory', networkError: 'Network error: Failed to edit data factory', failureFrom: 'data' },
    confirmSave: () => ({
      title: 'Confirm Factory Changes',
      intro: 'You are about to update the factory:',
      values: [
        { label: '', value: factoryId },
        { label: 'Factory Name: ', value: factoryName },
      ],
      question: 'Are you sure you want to proceed?',
      actionLabel: 'Confirm',
    }),
    // A refused save must not leave unsaved picks looking stored.
    reloadAfterFailedSave: true,
    viewAfterFailedSave: true,
  });

  const [picker, setPicker] = useState<'company' | 'classification' | null>(null);
  const [duplicating, setDuplicating] = useState(false);
  const [busy, setBusy] = useState<Partial<Record<TabKey, boolean>>>({});
  const busyOf = useCallback((key: TabKey) => (on: boolean) => setBusy((b) => (b[key] === on ? b : { ...b, [key]: on })), []);

  const tabs = TABS.filter((t) => hasAccess(t.access));
  const [tab, setTab] = useState<TabKey | undefined>(tabs[0]?.key);
  const shownTab = tabs.some((t) => t.key === tab) ? tab : tabs[0]?.key;
  const loadedClassification = displayText(detail.record?.classification_id, '');
  const form = detail.form;
  const fcTerm = term('Factory Classification');

  const companyNotices: ReadNotices = {
    success: 'Success get data companies',
    serverError: 'Server error: Failed to get data companies',
    networkError: 'Network error: Failed to get data companies',
    notFound: 'Company not found',
  };
  const classificationNotices: ReadNotices = {
    success: `Success get data ${fcTerm}`,
    serverError: `Server error: Failed to get data for ${fcTerm}`,
    networkError: `Network error: Failed to get data for ${fcTerm}`,
    notFound: `${fcTerm} not found`,
  };

  return (
    <Box>
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        <BackButton label={term('Back to Factory Details')} to="/factory" />
        {crumbs.trail}
      </Stack>
      <PageHeader
        title={term('Factory Details').toUpperCase()}
        description={term('Manage and configure factory details')}
        actions={
          <>
            <Chip label={`${classificationKey} - ${classificationKeyName}`} sx={{ bgcolor: 'rgba(255,255,255,0.85)' }} />
            <Chip label={`${factoryId} - ${factoryName}`} sx={{ bgcolor: 'rgba(255,255,255,0.85)' }} />
            <ModeChip editing={detail.editing} />
            <EditButton detail={detail} label="EDIT" tooltip={term('Edit factory')} access={Perm.SETTING_FACTORY} />
            {!detail.editing && hasAccess(Perm.SETTING_FACTORY) && (
              <Tooltip title={term('Duplicate factory')}>
                <Button variant="contained" color="inherit" startIcon={<ContentCopyIcon />} onClick={() => setDuplicating(true)}>
                  DUPLICATE
                </Button>
              </Tooltip>
            )}
          </>
        }
      />
      <DetailCard detail={detail} title={term('Factory Information')} spinnerTitle="Loading...">
        <Stack spacing={2}>
          <PickedField label={term('Company')} value={form ? `${form.company_id} - ${form.company_name}` : ''} editing={detail.editing} onChoose={() => setPicker('company')} />
          <TextInput field={{ value: factoryName, onChange: () => undefined, disabled: true }} label={term('Factory')} />
          <PickedField
            label={fcTerm}
            value={form ? `${form.classification_id} - ${form.classification_name}` : ''}
            editing={detail.editing}
            onChoose={() => setPicker('classification')}
          />
        </Stack>
      </DetailCard>
      {loadedClassification !== '' && tabs.length > 0 && shownTab && (
        <Card sx={{ mt: 2 }}>
          <Tabs value={shownTab} onChange={(_, v: TabKey) => setTab(v)} variant="scrollable" sx={{ borderBottom: 1, borderColor: 'divider', px: 2 }}>
            {tabs.map((t) => (
              <Tab key={t.key} value={t.key} label={roleTerm(t.label)} id={`tab-${t.key}`} aria-controls={`panel-${t.key}`} />
            ))}
          </Tabs>
          {tabs.map((t) => (
            <Box key={`${t.key}-${loadedClassification}`} role="tabpanel" id={`panel-${t.key}`} aria-labelledby={`tab-${t.key}`} hidden={t.key !== shownTab} sx={{ p: 3 }}>
              <t.Tab factoryId={factoryId} classificationId={loadedClassification} term={term} onBusy={busyOf(t.key)} />
            </Box>
          ))}
        </Card>
      )}
      <PickListDialog<CompanyRow>
        open={picker === 'company'}
        title="Choose Company"
        subtitle="Select a company for the current setting"
        searchLabel="Search Company"
        searchPlaceholder="Search by Company ID or Name..."
        load={(q) => CompanyService.getCompanies<CompanyRow>(q.keyword, { page: 0, limit: 0 }, userId)}
        notices={companyNotices}
        columns={[col<CompanyRow>('company_id', 'Company ID'), col<CompanyRow>('company_name', 'Company Name')]}
        rowKey={(r) => displayText(r.company_id)}
        empty={{ title: 'No companies found' }}
        hidePagerWhenEmpty
        choose={{
          label: 'Choose',
          header: 'Action',
          onChoose: (r) => {
            detail.setForm((f) => ({ ...f, company_id: displayText(r.company_id, ''), company_name: displayText(r.company_name, '') }));
            setPicker(null);
          },
        }}
        onCancel={() => setPicker(null)}
      />
      <PickListDialog<ClassificationRow>
        open={picker === 'classification'}
        title={`Choose ${fcTerm}`}
        subtitle={`Select a ${fcTerm} for the current setting`}
        searchLabel="Search Classification"
        searchPlaceholder="Search by Classification ID or Name..."
        load={(q) => FactoryClassificationService.getFactoriesClassification<ClassificationRow>(q.keyword, { page: q.page, limit: q.limit })}
        notices={classificationNotices}
        pageSizes={PageSizes.fives}
        columns={[col<ClassificationRow>('classification_id', 'Classification ID'), col<ClassificationRow>('classification_name', 'Classification Name')]}
        rowKey={(r) => displayText(r.classification_id)}
        empty={{ title: 'No classifications found' }}
        hidePagerWhenEmpty
        choose={{
          label: 'Choose',
          header: 'Action',
          onChoose: (r) => {
            detail.setForm((f) => ({ ...f, classification_id: displayText(r.classification_id, ''), classification_name: displayText(r.classification_name, '') }));
            setPicker(null);
          },
        }}
        onCancel={() => setPicker(null)}
      />
      <DuplicateDialog open={duplicating} factoryId={factoryId} userId={userId} onClose={() => setDuplicating(false)} onDone={() => void navigate('/factory')} />
      <ModalSpinner open={!detail.loading && !detail.saving && Object.values(busy).some(Boolean)} title="Loading..." />
      {crumbs.backdrop}
    </Box>
  );
}

function PickedField({ label, value, editing, onChoose }: { label: string; value: string; editing: boolean; onChoose(): void }) {
  return (
    <Stack direction="row" spacing={1} sx={{ alignItems: 'center' }}>
      <Box sx={{ flexGrow: 1 }}>
        <TextInput field={{ value, onChange: () => undefined, disabled: true }} label={label} />
      </Box>
      {editing && (
        <Button variant="outlined" onClick={onChoose}>
          Choose
        </Button>
      )}
    </Stack>
  );
}

const DUPLICATE: WriteNotices = {
  success: 'Success duplicate factory',
  serverError: 'Failed to duplicate factory',
  networkError: 'Failed to get duplicate factory',
  failureFrom: 'data',
};

function DuplicateDialog({ open, factoryId, userId, onClose, onDone }: { open: boolean; factoryId: string; userId: string; onClose(): void; onDone(): void }) {
  const [name, setName] = useState('');
  const confirm = useConfirm();
  const ask = () =>
    confirm.ask({
      title: 'Confirm Factory Duplication',
      intro: 'You are about to duplicate the following factory:',
      values: [
        { label: 'Factory ID:', value: factoryId },
        { label: 'New Factory Name:', value: name },
      ],
      question: 'Are you sure you want to create this duplicate factory?',
      actionLabel: 'Confirm',
      actionDisabled: name.trim() === '',
      onConfirm: async () => {
        const result = await runWrite(() => FactoryService.duplicateFactory({ factory_id: factoryId, new_factory_name: name, user_id: userId }), DUPLICATE);
        if (!result.ok) return false;
        onClose();
        onDone();
        return true;
      },
    });
  return (
    <>
      <Dialog open={open} onClose={onClose} maxWidth="sm" fullWidth>
        <DialogTitle>
          Duplicate Factory
          <Typography variant="body2" color="text.secondary">
            Create a copy of an existing factory
          </Typography>
        </DialogTitle>
        <DialogContent>
          <Stack spacing={2} sx={{ pt: 1 }}>
            <TextInput field={{ value: factoryId, onChange: () => undefined, disabled: true }} label="Factory ID" />
            <TextInput field={{ value: name, onChange: setName }} label="New Factory Name *" upperCase placeholder="Enter new factory name" />
          </Stack>
        </DialogContent>
        <DialogActions>
          <Button onClick={onClose}>Cancel</Button>
          <Button variant="contained" disabled={name.trim() === ''} onClick={ask}>
            Duplicate
          </Button>
        </DialogActions>
      </Dialog>
      <ConfirmDialog controller={confirm} />
    </>
  );
}
