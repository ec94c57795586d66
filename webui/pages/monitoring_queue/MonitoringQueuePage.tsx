import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Chip, Tab, Tabs, Typography } from '@mui/material';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { clientTerm } from '../../core/access/clientTerm.ts';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { useChoices } from '../../core/form/useChoices.ts';
import { actionsCol, col, ListTable, RowAction, useListController, ValueChip } from '../../core/list/index.ts';
import { readNotices } from '../../core/notices/index.ts';
import { FactoryService } from '../../core/services/FactoryService.ts';
import { type Analysis, MonitoringQueueService } from '../../core/services/MonitoringQueueService.ts';
import { FactoryKey, type FactoryChoice, HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { PageSizes, showingText } from '../../core/ui/paging.ts';
import { SearchRow } from '../../core/ui/search.tsx';
import { CheckDialog } from './dialogs/CheckDialog.tsx';
import { FactoryChoiceRow } from './FactoryChoiceRow.tsx';
import { LevelsTab } from './LevelsTab.tsx';
import { analysisForStart, shownEntries, statusColour } from './queue.ts';
import { useModuleLevels } from './useModuleLevels.ts';
import { usePrecheck } from './usePrecheck.ts';

const QUEUE_SORT = 'DESC';

function storedFactory(): FactoryChoice | null {
  const factory_id = sessionStore.getItem(FactoryKey.factoryId);
  if (!factory_id) return null;
  return {
    factory_id,
    factory_name: sessionStore.getItem(FactoryKey.factoryName) ?? '',
    classification_id: sessionStore.getItem(FactoryKey.classificationId) ?? '',
    classification_name: sessionStore.getItem(FactoryKey.classificationName) ?? '',
  };
}

function storeFactory(choice: FactoryChoice | null): void {
  const keys: [string, keyof FactoryChoice][] = [
    [FactoryKey.factoryId, 'factory_id'],
    [FactoryKey.factoryName, 'factory_name'],
    [FactoryKey.classificationId, 'classification_id'],
    [FactoryKey.classificationName, 'classification_name'],
  ];
  for (const [key, from] of keys) {
    if (choice) sessionStore.setItem(key, displayText(choice[from], ''));
    else sessionStore.removeItem(key);
  }
}

/** /monitoring_queue */
export default function MonitoringQueuePage() {
  const granted = usePageGuard(Perm.VIEW_QC_MONITORING);
  return granted ? <MonitoringQueue /> : null;
}

function MonitoringQueue() {
  const navigate = useNavigate();
  const [role] = useState(() => sessionStore.getItem(SessionKey.userRole));
  const [companyId] = useState(() => sessionStore.getItem(SessionKey.companyId) ?? '');
  const [startFactory] = useState(storedFactory);
  const [choice, setChoice] = useState(startFactory);
  const [tab, setTab] = useState(0);
  const term = (text: string) => clientTerm(text, role);
  const clientAdmin = role === 'CLIENT_ADMIN';
  const factoriesWord = term('Factories');

  // Start-up order: the factory list, the levels of the stored classification, then the queue.
  const factories = useChoices<FactoryChoice>({
    load: () => FactoryService.getFactories<FactoryChoice>('', { page: 0, limit: 0 }),
    notices: {
      success: `Success get data ${factoriesWord}`,
      serverError: `Server error: Failed to get data for ${factoriesWord}`,
      networkError: `Network error: Failed to get data for ${factoriesWord}`,
      notFound: `${factoriesWord} not found`,
      notFoundAsError: true,
    },
    autoLoad: clientAdmin,
  });
  const levels = useModuleLevels();
  useEffect(() => {
    if (startFactory) levels.load(startFactory.classification_id);
    // Once, at start; a later choice loads its own levels.
  }, []);
  const list = useListController<Analysis>({
    load: ({ keyword, page, limit }) => MonitoringQueueService.getMonitoringQueue<Analysis>(companyId, keyword, QUEUE_SORT, { page, limit }),
    notices: readNotices('monitoring queue'),
    pageSizes: PageSizes.tens,
    keepPageOnSearch: 'buttons',
    shownRows: shownEntries,
  });
  // Choosing the size already shown reads nothing (the pager reports every choice).
  const table = { ...list, setLimit: (limit: number) => limit !== list.limit && list.setLimit(limit) };
  const precheck = usePrecheck();
  const startId = analysisForStart(list.rows);

  const choose = (next: FactoryChoice | null) => {
    storeFactory(next);
    setChoice(next);
    if (!next) {
      levels.clear();
      return;
    }
    list.reload();
    levels.load(next.classification_id);
  };

  const columns = [
    col<Analysis>('analysis_id', 'Analysis ID', (v) => <ValueChip value={v} />),
    col<Analysis>('group_order_num', 'Order No'),
    col<Analysis>('product_id', 'Product', (v, row) => (
      <Box>
        <Typography variant="body2">{displayText(v)}</Typography>
        <Typography variant="caption" color="text.secondary">
          {displayText(row.product_name)}
        </Typography>
      </Box>
    )),
    col<Analysis>('batch_number', 'Batch No'),
    col<Analysis>('analysis_type', 'Analysis Type'),
    col<Analysis>('solution_analysis_type', 'Solution Type'),
    col<Analysis>('vessel', 'Vessel'),
    col<Analysis>('revol', 'Revolver'),
    col<Analysis>('vial', 'Vial'),
    col<Analysis>('analysis_status', 'Status', (v) => <Chip size="small" color={statusColour(v)} label={displayText(v)} />),
    actionsCol<Analysis>(
      (row) => (
        <RowAction
          label="View Detail Step"
          icon={<VisibilityIcon />}
          onClick={() => {
            sessionStore.setItem(HandOverKey.groupOrderNum, displayText(row.group_order_num, ''));
            sessionStore.setItem(HandOverKey.analysisId, displayText(row.analysis_id, ''));
            navigate(`/monitoring_queue/${encodeURIComponent(displayText(row.analysis_id, ''))}`);
          }}
        />
      ),
      { access: Perm.SETTING_QC_MONITORING },
    ),
  ].filter((c) => !c.access || hasAccess(c.access));

  return (
    <Box>
      <PageHeader title="Monitoring Queue QC HPLC Analyze" description="Monitor and manage analysis queue processes in real-time" />
      <SearchRow
        value={list.keyword}
        onChange={list.setKeyword}
        onSearch={list.search}
        onEnter={list.enterSearch}
        onReset={list.resetSearch}
        placeholder="Search by Analysis ID, Product, Analysis Type, ..."
        actions={
          hasAccess(Perm.RUN_QC_MONITORING) && (
            <>
              <Button variant="contained" color="success" disabled={startId === ''} onClick={() => precheck.start(startId)}>
                Start
              </Button>
              {/* What these send is not settled; they stay off. */}
              <Button variant="contained" color="error" disabled>
                Stop
              </Button>
              <Button variant="contained" color="warning" disabled>
                Pause
              </Button>
              <Button variant="contained" disabled>
                Resume
              </Button>
            </>
          )
        }
      />
      {clientAdmin && (
        <FactoryChoiceRow term={term} fixed={startFactory !== null} choice={choice} options={factories.options} loading={factories.loading} onChoose={choose} />
      )}
      <Tabs value={tab} onChange={(_, next: number) => setTab(next)} sx={{ mb: 2 }}>
        <Tab label="MONITORING QUEUE" />
        <Tab label="INSTRUCTION MODULES" />
      </Tabs>
      {tab === 0 && (
        <Box>
          <Typography variant="h6" component="h2">
            Monitoring Queue
          </Typography>
          <Typography variant="body2" color="text.secondary">
            Manage monitoring queue
          </Typography>
          <Typography variant="body2" color="text.secondary" sx={{ my: 1 }}>
            {showingText(list.rows.length, list.total, 'Queue')}
          </Typography>
          <ListTable
            list={table}
            columns={columns}
            rowKey={(r) => `${displayText(r.analysis_id, '')}|${displayText(r.group_order_num, '')}`}
            empty={{ title: 'No Queue Items Found', keywordLine: 'Try adjusting your search criteria', noneLine: 'No monitoring queue data available' }}
          />
        </Box>
      )}
      {tab === 1 && <LevelsTab cards={levels.cards} onChange={levels.setCards} />}
      {precheck.checks.map((c) => (
        <CheckDialog
          key={c.key}
          indicator={c.indicator}
          finding={c.finding}
          onClose={() => precheck.close(c.indicator)}
          confirm={precheck.confirm}
          confirmNow={precheck.confirmNow}
        />
      ))}
      <ModalSpinner
        open={list.loading || factories.loading || levels.loading || precheck.busy}
        title="Loading Monitoring Data"
        message="Please wait while we fetch the monitoring information..."
      />
    </Box>
  );
}
