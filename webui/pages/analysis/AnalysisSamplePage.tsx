// /analysis/[analysisID]/sample: the SAMPLE entries of one run order (stored `GroupOrderNum`),
// the template's test equation with its results per sample, the sample RSD, and each group's peaks.
import { useCallback, useMemo, useRef, useState } from 'react';
import { Box, Button, Card, CardContent, Tooltip, Typography } from '@mui/material';
import CalculateIcon from '@mui/icons-material/Calculate';
import FunctionsIcon from '@mui/icons-material/Functions';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { RowAction } from '../../core/list/RowAction.tsx';
import { runWrite } from '../../core/notices/runWrite.ts';
import { readList, readOne } from '../../core/services/envelope.ts';
import type { AnalysisEntry } from '../../core/services/MonitoringQueueService.ts';
import { QcService, type LastCalculation, type RsdResult } from '../../core/services/QcService.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { notify } from '../../core/ui/notify.tsx';
import type { Column } from '../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import {
  equationResultText,
  isConstant,
  runOrderGroups,
  sampleArea,
  sampleEntries,
  showsSampleRsdButton,
  text,
  type AnalysisView,
} from './analysis.ts';
import { AnalysisHeader } from './AnalysisHeader.tsx';
import { AnalysisInformation } from './AnalysisInformation.tsx';
import { EquationDetailsDialog } from './EquationDetailsDialog.tsx';
import { RsdTable } from './RsdTable.tsx';
import { RunOrderFoldOuts } from './RunOrderFoldOuts.tsx';
import { useAnalysisRead, useStoredAnalysis } from './useAnalysis.ts';
import { useRunOrders } from './useRunOrders.ts';

const SAMPLE_RSD_NOTICES = {
  success: 'Success get data result sample RSD.',
  serverError: 'Server error: Failed to get data result sample RSD.',
  networkError: 'Network error: Failed to get data result sample RSD.',
  notFoundCase: false,
} as const;

const CALCULATE_RSD_NOTICES = {
  success: 'Success to calculate sample RSD',
  serverError: 'Server error: Failed to calculate sample RSD',
  networkError: 'Network error: Failed to calculate sample RSD',
  failureFrom: 'data',
} as const;

// The service's own message is not shown for a failed calculation.
const EQUATION_NOTICES = {
  success: 'Calculation completed successfully.',
  successFrom: 'none',
  serverError: 'Server error: Calculation failed. Please try again.',
  networkError: 'Network error: Failed to calculate equation',
  failureFrom: 'none',
} as const;

const DETAILS_NOTICES = {
  success: 'Success get equation details',
  serverError: 'Server error: Failed to get equation details',
  networkError: 'Network error: Failed to get equation details',
};

const NOTE =
  'Note: The calculated data is required to generate the sample RSD. Please ensure this data exists before click the "Generate Sample RSD" button.';

export default function AnalysisSamplePage() {
  const granted = usePageGuard(Perm.VIEW_ANALYSIS);
  return granted ? <AnalysisSamples /> : null;
}

interface SampleQuery {
  analysisType: string;
  solutionAnalysisType: string;
  purposeOfInjection: string;
}

/** The sample RSD is asked for with the header's type and the first sample entry's. */
function sampleQuery(view: AnalysisView): SampleQuery | null {
  const first = sampleEntries(view.entries)[0];
  if (!first) return null;
  return {
    analysisType: text(view.header.analysis_type),
    solutionAnalysisType: text(first.solution_analysis_type),
    purposeOfInjection: text(first.purpose_of_injection),
  };
}

function AnalysisSamples() {
  const stored = useStoredAnalysis();
  const [results, setResults] = useState<readonly RsdResult[] | null>(null);
  const [resultsLoading, setResultsLoading] = useState(false);

  const readResults = useCallback(
    async (q: SampleQuery) => {
      setResultsLoading(true);
      const r = await readList<RsdResult>(
        QcService.getResultSample(stored.ids, stored.analysisId, q.analysisType, q.solutionAnalysisType, q.purposeOfInjection),
        SAMPLE_RSD_NOTICES,
      );
      setResultsLoading(false);
      if (r.outcome === 'ok') setResults(r.rows);
      else if (r.outcome !== 'network') setResults(null);
      if (r.notice) notify(r.notice.kind, r.notice.text);
    },
    [stored],
  );

  const analysis = useAnalysisRead(stored, stored.groupOrderNum, (view) => {
    const q = sampleQuery(view);
    if (q) void readResults(q);
  });
  const view = analysis.view;
  const samples = useMemo(() => sampleEntries(view?.entries ?? []), [view]);
  const groups = useMemo(() => runOrderGroups(samples), [samples]);
  const runOrders = useRunOrders({ ids: stored.ids, analysisId: stored.analysisId });

  // Once a calculation has failed, "Calculate" stays off until the screen is opened again.
  const [calcOff, setCalcOff] = useState(false);
  const [calculating, setCalculating] = useState(false);
  const calculateEquation = useDebouncedAction(async () => {
    setCalculating(true);
    const r = await runWrite(() => QcService.calculateEquation({ ...stored.ids, analysis_id: stored.analysisId, user_id: stored.userId }), EQUATION_NOTICES);
    setCalculating(false);
    if (!r.ok) return;
    setCalcOff(false);
    analysis.reload();
  });
  const onCalculate = () => {
    setCalcOff(true);
    calculateEquation();
  };

  const [rsdBusy, setRsdBusy] = useState(false);
  const calculateRsd = useDebouncedAction(async () => {
    const q = view ? sampleQuery(view) : null;
    if (!q) return;
    setRsdBusy(true);
    const r = await runWrite(
      () =>
        QcService.calculateSampleRSD({
          ...stored.ids,
          analysis_id: stored.analysisId,
          analysis_type: q.analysisType,
          solution_analysis_type: q.solutionAnalysisType,
          purpose_of_injection: q.purposeOfInjection,
          user_id: stored.userId,
        }),
      CALCULATE_RSD_NOTICES,
    );
    setRsdBusy(false);
    if (r.ok) await readResults(q);
  });

  // The dialog opens at once; it keeps the last details until another row is opened.
  const [dialog, setDialog] = useState<{ open: boolean; order: string }>({ open: false, order: '' });
  const [details, setDetails] = useState<LastCalculation | null>(null);
  const lastOrder = useRef<string | null>(null);
  const readDetails = useDebouncedAction(async (order: string) => {
    const r = await readOne<LastCalculation>(QcService.getHistoryLastCalculateEquation(stored.ids, stored.analysisId, order), DETAILS_NOTICES);
    if (r.ok) setDetails(r.value && typeof r.value === 'object' ? r.value : null);
    if (r.notice) notify(r.notice.kind, r.notice.text);
  });
  const openDetails = (row: AnalysisEntry) => {
    const order = text(row.group_order_num);
    if (lastOrder.current !== order) setDetails(null);
    lastOrder.current = order;
    setDialog({ open: true, order });
    readDetails(order);
  };

  const columns: Column<AnalysisEntry>[] = [
    { id: 'group_order_num', label: 'Group Order Num', render: (r) => displayText(r.group_order_num) },
    { id: 'sample_id', label: 'Sample ID', render: (r) => displayText(r.sample_id) },
    { id: 'solution_analysis_type', label: 'Solution Analysis Type', render: (r) => displayText(r.solution_analysis_type) },
    { id: 'avg_sample_area', label: 'Sample Area', render: (r) => sampleArea(r.avg_sample_area) },
    { id: 'equation_result', label: 'Equation Result', render: (r) => equationResultText(r.equation_result) },
    { id: 'calculated_equation_at', label: 'Calculated at', render: (r) => text(r.calculated_equation_at) || '-' },
    {
      id: 'action',
      label: 'Action',
      render: (r) => <RowAction label="View Equation Details" icon={<VisibilityIcon />} onClick={() => openDetails(r)} />,
    },
  ];

  const equation = text(view?.equation?.equation);
  const mappings = view?.mappings ?? [];
  const showRsdButton = hasAccess(Perm.CALCULATE_RSD_SAMPLE) && showsSampleRsdButton(samples);

  return (
    <Box>
      <AnalysisHeader
        title="Sample Details"
        analysisId={stored.analysisId}
        actions={
          showRsdButton && (
            <Tooltip describeChild title="Generate Sample RSD">
              <Button variant="contained" color="inherit" sx={{ color: 'primary.main', bgcolor: '#fff' }} startIcon={<FunctionsIcon />} onClick={calculateRsd}>
                CALCULATE RSD SAMPLE
              </Button>
            </Tooltip>
          )
        }
      />
      <AnalysisInformation header={view?.header ?? { analysis_id: '' }} />
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Typography variant="h6" component="h2" sx={{ mb: 2 }}>
            Calculation Equation
          </Typography>
          <Box sx={{ display: 'flex', alignItems: 'center', gap: 2, flexWrap: 'wrap', mb: 2 }}>
            <Box sx={{ flexGrow: 1 }}>
              <Typography variant="subtitle2">Equation Formula</Typography>
              <Typography sx={{ fontFamily: 'monospace' }}>{equation || 'No equation defined'}</Typography>
            </Box>
            <Button variant="contained" startIcon={<CalculateIcon />} disabled={calcOff} onClick={onCalculate}>
              Calculate
            </Button>
          </Box>
          {mappings.length > 0 && (
            <Box sx={{ mb: 2 }}>
              <Typography variant="subtitle2">Description :</Typography>
              {mappings.map((m, i) => (
                <Typography key={i} variant="body2">
                  <strong>{text(m.variable)}</strong>
                  {` : ${text(m.variable_description)}`}
                  {isConstant(m) && ` (CONSTANT VALUE: ${text(m.variable_value)})`}
                </Typography>
              ))}
            </Box>
          )}
          <RowsTable columns={columns} rows={samples} rowKey={(r, i) => `${displayText(r.group_order_num, '')}|${displayText(r.sample_id, '')}|${i}`} label="Samples" />
          <Typography variant="body2" color="text.secondary" sx={{ mt: 1 }}>
            {NOTE}
          </Typography>
          {results && results.length > 0 && <RsdTable results={results} kind="sample" />}
        </CardContent>
      </Card>
      <RunOrderFoldOuts groups={groups} runOrders={runOrders} countText={`${samples.length} samples`} />
      <EquationDetailsDialog open={dialog.open} order={dialog.order} details={details} onClose={() => setDialog((d) => ({ ...d, open: false }))} />
      <ModalSpinner
        open={(analysis.loading || runOrders.busy || resultsLoading || rsdBusy) && !calculating}
        title="Loading Sample Details..."
        message="Please wait while we fetch the sample information..."
      />
      <ModalSpinner open={calculating} title="Calculating Equation..." message="Please wait while the system processes and analyzes your calculation data." />
    </Box>
  );
}
