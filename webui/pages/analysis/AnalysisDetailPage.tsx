// /analysis/[analysisID]: one analysis with its run-order groups, each group's peaks and standard
// RSD, and the final report. The analysis comes from local storage, not from the route.
import { useCallback, useMemo, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Tooltip } from '@mui/material';
import CalculateIcon from '@mui/icons-material/Calculate';
import DownloadIcon from '@mui/icons-material/Download';
import PrintIcon from '@mui/icons-material/Print';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { runWrite } from '../../core/notices/runWrite.ts';
import type { AnalysisEntry } from '../../core/services/MonitoringQueueService.ts';
import { QcService } from '../../core/services/QcService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { calculatesStandardRsd, runOrderGroups, sampleRunOrder, text, type RunOrderGroup } from './analysis.ts';
import { AnalysisHeader } from './AnalysisHeader.tsx';
import { AnalysisInformation } from './AnalysisInformation.tsx';
import { RunOrderFoldOuts } from './RunOrderFoldOuts.tsx';
import { useAnalysisRead, useStoredAnalysis } from './useAnalysis.ts';
import { useReport } from './useReport.ts';
import { useRunOrders } from './useRunOrders.ts';

const CALCULATE_NOTICES = {
  success: 'Success to calculate standard RSD',
  serverError: 'Server error: Failed to calculate standard RSD',
  networkError: 'Network error: Failed to calculate standard RSD',
  failureFrom: 'data',
} as const;

export default function AnalysisDetailPage() {
  const granted = usePageGuard(Perm.VIEW_ANALYSIS);
  return granted ? <AnalysisDetail /> : null;
}

function AnalysisDetail() {
  const navigate = useNavigate();
  const stored = useStoredAnalysis();
  const analysis = useAnalysisRead(stored, '');
  const header = analysis.view?.header;
  const entries = analysis.view?.entries;
  const groups = useMemo(() => runOrderGroups(entries ?? []), [entries]);
  const sampleOrder = useMemo(() => sampleRunOrder(entries ?? []), [entries]);
  const runOrders = useRunOrders({ ids: stored.ids, analysisId: stored.analysisId, standardAnalysisType: text(header?.analysis_type) });
  const report = useReport(stored, header);
  const [calculating, setCalculating] = useState(false);

  const calculate = useDebouncedAction(async (entry: AnalysisEntry, order: string) => {
    const query = {
      analysisType: text(header?.analysis_type),
      solutionAnalysisType: text(entry.solution_analysis_type),
      purposeOfInjection: text(entry.purpose_of_injection),
    };
    setCalculating(true);
    const r = await runWrite(
      () =>
        QcService.calculateStandardRSD({
          ...stored.ids,
          analysis_id: stored.analysisId,
          analysis_type: query.analysisType,
          solution_analysis_type: query.solutionAnalysisType,
          purpose_of_injection: query.purposeOfInjection,
          user_id: stored.userId,
        }),
      CALCULATE_NOTICES,
    );
    setCalculating(false);
    if (r.ok) await runOrders.readStandard(order, query);
  });

  const canCalculate = hasAccess(Perm.CALCULATE_RSD_STANDARD);
  const entryAction = useCallback(
    (entry: AnalysisEntry, group: RunOrderGroup) =>
      canCalculate && calculatesStandardRsd(entry) ? (
        <Button variant="contained" size="small" startIcon={<CalculateIcon />} onClick={() => calculate(entry, group.order)}>
          CALCULATE RSD STANDARD
        </Button>
      ) : null,
    [canCalculate, calculate],
  );

  const viewSamples = () => {
    if (sampleOrder === null) return;
    sessionStore.setItem(HandOverKey.groupOrderNum, sampleOrder);
    void navigate(`/analysis/${encodeURIComponent(stored.analysisId)}/sample`);
  };

  return (
    <Box>
      <AnalysisHeader
        title="History QC HPLC Analyze Details"
        analysisId={stored.analysisId}
        actions={
          <>
            {hasAccess(Perm.DOWNLOAD_ANALYSIS) && (
              <Button variant="contained" color="inherit" sx={{ color: 'primary.main', bgcolor: '#fff' }} startIcon={<DownloadIcon />} onClick={report.download}>
                Download PDF
              </Button>
            )}
            {hasAccess(Perm.PRINT_ANALYSIS) && (
              <Button variant="contained" color="inherit" sx={{ color: 'primary.main', bgcolor: '#fff' }} startIcon={<PrintIcon />} onClick={report.print}>
                Print PDF
              </Button>
            )}
          </>
        }
      />
      <AnalysisInformation header={header ?? { analysis_id: '' }} />
      <RunOrderFoldOuts
        groups={groups}
        runOrders={runOrders}
        countText={`${entries?.length ?? 0} templates`}
        standardResults
        entryAction={entryAction}
        headerAction={
          <Tooltip describeChild title="View detailed sample information">
            <span>
              <Button variant="contained" startIcon={<VisibilityIcon />} disabled={sampleOrder === null} onClick={viewSamples}>
                VIEW SAMPLE DETAILS
              </Button>
            </span>
          </Tooltip>
        }
      />
      <ModalSpinner
        open={analysis.loading || runOrders.busy || report.busy || calculating}
        title="Loading Analysis Details..."
        message="Please wait while we fetch the analysis information..."
      />
    </Box>
  );
}
