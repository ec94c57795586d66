// `/template`: the company's QC templates, and the set-up pages of the working factory.
import { useCallback, useEffect, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Chip, Stack, Typography } from '@mui/material';
import GroupWorkIcon from '@mui/icons-material/GroupWork';
import SettingsIcon from '@mui/icons-material/Settings';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { clientTerm } from '../../core/access/clientTerm.ts';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { ChoiceInput } from '../../core/form/ChoiceInput.tsx';
import { useChoices } from '../../core/form/useChoices.ts';
import { actionsCol, col, ValueChip } from '../../core/list/columns.tsx';
import { ListPage, type ListPageTexts } from '../../core/list/ListPage.tsx';
import { RowAction } from '../../core/list/RowAction.tsx';
import { DeleteRowButton, useDeleteConfirm } from '../../core/list/useDeleteConfirm.tsx';
import { useListController } from '../../core/list/useListController.ts';
import { readNotices, writeNotices, type ReadNotices } from '../../core/notices/texts.ts';
import { readList } from '../../core/services/envelope.ts';
import { FactoryService } from '../../core/services/FactoryService.ts';
import { ProcessTypeService } from '../../core/services/ProcessTypeService.ts';
import { TemplateProcessService, type TemplateRow } from '../../core/services/TemplateProcessService.ts';
import { FactoryKey, HandOverKey, SessionKey, type FactoryChoice } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { notify } from '../../core/ui/notify.tsx';
import { PageSizes } from '../../core/ui/paging.ts';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { useLatestRead } from '../../core/ui/useLatestRead.ts';
import { createdDate, listStatusColor } from './listFormat.ts';
import { compatibleTypes, shownButtons, typeForButton, type ProcessTypeRef, type SetupButton } from './setupButtons.ts';

const TEXTS: ListPageTexts = {
  title: 'QC HPLC TEMPLATE',
  description: 'Manage HPLC analysis templates and quality control processes',
  searchPlaceholder: 'Search by Product ID or Product Name...',
  plural: 'templates',
  spinnerTitle: 'Loading Templates',
  spinnerMessage: 'Please wait while we fetch the template data...',
  empty: { title: 'No Templates Found', noneLine: 'No HPLC templates available in the system' },
};

const PROCESS_TYPE_NOTICES: ReadNotices = {
  success: 'Success to get process type data',
  successFromMessage: true,
  serverError: 'Failed to get process type data',
  networkError: 'Failed to get process type data',
  notFoundCase: false,
};

function factoryNotices(role: string | null): ReadNotices {
  const plural = clientTerm('Factories', role);
  return {
    success: `Success get data ${plural}`,
    serverError: `Server error: Failed to get data for ${plural}`,
    networkError: `Network error: Failed to get data for ${plural}`,
    notFound: `${plural} not found`,
    notFoundAsError: true,
  };
}

function storeFactory(f: FactoryChoice): void {
  sessionStore.setItem(FactoryKey.factoryId, f.factory_id);
  sessionStore.setItem(FactoryKey.factoryName, f.factory_name);
  sessionStore.setItem(FactoryKey.classificationId, f.classification_id);
  sessionStore.setItem(FactoryKey.classificationName, f.classification_name);
}

function readFactory() {
  return {
    id: sessionStore.getItem(FactoryKey.factoryId) ?? '',
    name: sessionStore.getItem(FactoryKey.factoryName) ?? '',
    classificationId: sessionStore.getItem(FactoryKey.classificationId) ?? '',
    classificationName: sessionStore.getItem(FactoryKey.classificationName) ?? '',
  };
}

/** The working factory's compatible process types; null until read (or after a failed read: no buttons). */
function useProcessTypes() {
  const [types, setTypes] = useState<ProcessTypeRef[] | null>(null);
  const latest = useLatestRead();
  const read = useCallback(
    async (factoryId: string) => {
      const ticket = latest.begin();
      const result = await readList<ProcessTypeRef>(ProcessTypeService.getProcessTypeByFactoryID<ProcessTypeRef>(factoryId), PROCESS_TYPE_NOTICES);
      if (!latest.isCurrent(ticket)) return;
      if (result.notice) notify(result.notice.kind, result.notice.text);
      if (result.outcome !== 'ok') {
        setTypes(null);
        return;
      }
      const compatible = compatibleTypes(result.rows);
      setTypes(compatible);
      if (shownButtons(compatible).length === 0) notify('info', 'The selected factory does not have any compatible process types.');
    },
    [latest],
  );
  return { types, load: useDebouncedAction(read) };
}

export default function TemplateListPage() {
  const navigate = useNavigate();
  const crumbs = useBreadcrumbs(1);
  const [role] = useState(() => sessionStore.getItem(SessionKey.userRole));
  const [companyId] = useState(() => sessionStore.getItem(SessionKey.companyId) ?? '');
  const [factory, setFactory] = useState(readFactory);
  // The choice stays on screen for the visit, so a CLIENT_ADMIN may change it again.
  const [choosesFactory] = useState(() => role === 'CLIENT_ADMIN' && !factory.id);
  const processTypes = useProcessTypes();
  const factories = useChoices<FactoryChoice>({
    load: () => FactoryService.getFactories<FactoryChoice>('', { page: 0, limit: 0 }),
    notices: factoryNotices(role),
    autoLoad: choosesFactory,
  });

  const { load: loadTypes } = processTypes;
  useEffect(() => {
    if (factory.id) loadTypes(factory.id);
  }, [factory.id, loadTypes]);

  const list = useListController<TemplateRow>({
    load: ({ keyword, page, limit }) => TemplateProcessService.getTemplateProcess<TemplateRow>(companyId, keyword, { page, limit }),
    notices: readNotices('template'),
    pageSizes: PageSizes.tens,
    // "Reset Search" keeps the page; SEARCH and Enter read page 0.
    keepPageOnSearch: 'reset',
    reloadAfterWrite: 'samePage',
  });
  const del = useDeleteConfirm<TemplateRow>({
    list,
    call: (r) => TemplateProcessService.deleteTemplateProcess({ company_id: companyId, template_id: r.template_id }),
    notices: writeNotices('template process', 'delete'),
    texts: (r) => ({
      kind: 'template',
      actionLabel: 'Delete Template',
      values: [
        { label: 'Template ID: ', value: displayText(r.template_id) },
        { label: 'Product: ', value: `${displayText(r.product_id)} - ${displayText(r.product_name)}` },
        { label: 'Analysis Type: ', value: displayText(r.analysis_type) },
      ],
    }),
  });

  const open = (r: TemplateRow) => {
    sessionStore.setItem(HandOverKey.sampleId, displayText(r.sample_id, ''));
    sessionStore.setItem(HandOverKey.templateId, displayText(r.template_id, ''));
    void navigate(`/template/${encodeURIComponent(displayText(r.template_id, ''))}`);
  };
  const openSetup = (button: SetupButton) => {
    const type = typeForButton(button, processTypes.types ?? []);
    if (!type) {
      notify('error', 'Process type not found');
      return;
    }
    sessionStore.setItem(HandOverKey.processTypeId, type.process_type_id);
    sessionStore.setItem(HandOverKey.processTypeName, type.process_type_name);
    void navigate(button.path);
  };
  const chooseFactory = (f: FactoryChoice) => {
    storeFactory(f);
    setFactory(readFactory());
  };

  const columns = [
    col<TemplateRow>('template_id', 'Template ID', (v) => <ValueChip value={v} />),
    col<TemplateRow>('product_id', 'Product', (_, r) => (
      <>
        <Typography variant="body2">{displayText(r.product_id)}</Typography>
        <Typography variant="body2" color="text.secondary">
          {displayText(r.product_name)}
        </Typography>
      </>
    )),
    col<TemplateRow>('weight_per_unit', 'Weight/Unit', (_, r) => (
      <>
        <Typography variant="body2">{`${displayText(r.weight_per_unit)} ${displayText(r.weight_unit, '')}`}</Typography>
        <Typography variant="caption" color="text.secondary">{`per ${displayText(r.product_unit)}`}</Typography>
      </>
    )),
    col<TemplateRow>('analysis_type', 'Analysis Type'),
    col<TemplateRow>('sample_origin_process', 'Sample Origin'),
    col<TemplateRow>('solution_analysis_type', 'Solution Type'),
    col<TemplateRow>('target_concentration', 'Target Conc.'),
    col<TemplateRow>('sample_total', 'Total Sample', (_, r) => `${displayText(r.sample_total)} ${displayText(r.sample_unit, '')}`),
    col<TemplateRow>('template_status', 'Status', (v) => <Chip size="small" color={listStatusColor(v)} label={displayText(v)} />),
    col<TemplateRow>('created_by', 'Created By', (_, r) => (
      <>
        <Typography variant="body2">{displayText(r.created_by)}</Typography>
        <Typography variant="caption" color="text.secondary">
          {createdDate(r.created_at)}
        </Typography>
      </>
    )),
    actionsCol<TemplateRow>((r) => (
      <Stack direction="row">
        <RowAction label="View Details" icon={<VisibilityIcon />} onClick={() => open(r)} />
        <DeleteRowButton del={del} row={r} label="Delete Template" access={Perm.SETTING_QCTEMPLATE} />
      </Stack>
    )),
  ];

  const buttons = hasAccess(Perm.VIEW_QC_DISSOLUTION) ? shownButtons(processTypes.types ?? []) : [];
  const header = (
    <>
      <Box sx={{ mb: 2 }}>{crumbs.trail}</Box>
      <PageHeader
        title={TEXTS.title}
        description={TEXTS.description}
        actions={
          <Stack direction="row" spacing={1} sx={{ flexWrap: 'wrap' }}>
            {factory.classificationId && <Chip sx={{ bgcolor: 'rgba(255,255,255,0.85)' }} label={`${factory.classificationId} - ${factory.classificationName}`} />}
            {factory.id && <Chip sx={{ bgcolor: 'rgba(255,255,255,0.85)' }} label={`${factory.id} - ${factory.name}`} />}
          </Stack>
        }
      />
      {choosesFactory && (
        <Box sx={{ maxWidth: 420, mb: 2 }}>
          <ChoiceInput<FactoryChoice>
            field={{ value: factory.id, onChange: () => undefined }}
            label={`Select ${clientTerm('Factory', role)}`}
            required
            options={factories.options}
            optionKey={(f) => f.factory_id}
            optionLabel={(f) => displayText(f.factory_name)}
            onPick={chooseFactory}
            loading={factories.loading}
          />
        </Box>
      )}
      <Stack direction="row" spacing={1} sx={{ flexWrap: 'wrap', mb: 2, gap: 1 }}>
        {buttons.map((b) => (
          <Button key={b.label} variant="outlined" startIcon={<SettingsIcon />} onClick={() => openSetup(b)} sx={{ bgcolor: '#fff' }}>
            {b.label}
          </Button>
        ))}
        <Box sx={{ flexGrow: 1 }} />
        {hasAccess(Perm.VIEW_QCGROUPTEMPLATE) && (
          <Button variant="contained" color="secondary" startIcon={<GroupWorkIcon />} onClick={() => void navigate('/template/group')}>
            Group
          </Button>
        )}
      </Stack>
    </>
  );

  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_QCTEMPLATE}
      texts={TEXTS}
      columns={columns}
      rowKey={(r) => displayText(r.template_id, '')}
      header={header}
      add={{ label: 'Add QC HPLC TEMPLATE', firstLabel: 'Create First Template', access: Perm.SETTING_QCTEMPLATE, onAdd: () => void navigate('/template/add') }}
      confirms={[del.confirm]}
    >
      {crumbs.backdrop}
    </ListPage>
  );
}
