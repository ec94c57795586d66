// /analysis: every analysis of the company, finished or not, by finish time (newest first, or
// last after "Sort"), with its view action.
import { useRef, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Chip, Tooltip, Typography } from '@mui/material';
import SortIcon from '@mui/icons-material/Sort';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { Perm } from '../../core/access/permissions.ts';
import { actionsCol, col, ListPage, readNotices, RowAction, useListController, ValueChip, type ListPageTexts } from '../../core/list/index.ts';
import { MonitoringQueueService, type AnalysisEntry } from '../../core/services/MonitoringQueueService.ts';
import { HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { analysisStatusColour } from '../../domain/analysis/status.ts';
import { flipSort, type SortOrder } from './analysis.ts';

const TEXTS: ListPageTexts = {
  title: 'History QC HPLC Analyze',
  description: 'Monitor and manage all analysis processes',
  searchPlaceholder: 'Search by Analysis ID, Product, or Batch No...',
  searchLabel: 'Search',
  resetButton: 'Reset',
  plural: 'analysis',
  spinnerTitle: 'Loading Analysis Data...',
  spinnerMessage: 'Please wait while we fetch the analysis information...',
  empty: { title: 'No Analysis Found', keywordLine: 'Try adjusting your search criteria', noneLine: 'No analysis data available' },
};

const READ = readNotices('analysis', { notFound: 'analysis not found' });

export default function AnalysisListPage() {
  const navigate = useNavigate();
  const [companyId] = useState(() => sessionStore.getItem(SessionKey.companyId) ?? '');
  const [sort, setSort] = useState<SortOrder>('DESC');
  // The order a read sends: set before the read is asked for, so a flip reads the new one.
  const sortNow = useRef<SortOrder>('DESC');
  const list = useListController<AnalysisEntry>({
    load: ({ keyword, page, limit }) => MonitoringQueueService.getAnalysis<AnalysisEntry>(companyId, keyword, sortNow.current, { page, limit }),
    notices: READ,
    pageSizes: PageSizes.tens,
  });
  const flip = () => {
    const next = flipSort(sortNow.current);
    sortNow.current = next;
    setSort(next);
    list.setLimit(list.limit);
  };
  const view = (row: AnalysisEntry) => {
    const id = displayText(row.analysis_id, '');
    sessionStore.setItem(HandOverKey.analysisId, id);
    void navigate(`/analysis/${encodeURIComponent(id)}`);
  };

  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_ANALYSIS}
      texts={TEXTS}
      rowKey={(r) => `${displayText(r.analysis_id, '')}|${displayText(r.group_order_num, '')}`}
      searchActions={
        <Tooltip describeChild title={`Sort by Finish Time (${sort})`}>
          <Button variant="outlined" startIcon={<SortIcon />} onClick={flip} sx={{ bgcolor: '#fff' }}>
            Sort
          </Button>
        </Tooltip>
      }
      columns={[
        col<AnalysisEntry>('analysis_id', 'Analysis ID', (v) => <ValueChip value={v} />),
        col<AnalysisEntry>('group_order_num', 'Order No'),
        col<AnalysisEntry>('product_id', 'Product', (v, row) => (
          <Box>
            <Typography variant="body2">{displayText(v)}</Typography>
            <Typography variant="caption" color="text.secondary">
              {displayText(row.product_name)}
            </Typography>
          </Box>
        )),
        col<AnalysisEntry>('batch_number', 'Batch No'),
        col<AnalysisEntry>('analysis_type', 'Analysis Type'),
        col<AnalysisEntry>('analysis_status', 'Status', (v) => <Chip size="small" color={analysisStatusColour(v)} label={displayText(v)} />),
        col<AnalysisEntry>('start_at', 'Start Time'),
        col<AnalysisEntry>('finish_at', 'Finish Time'),
        actionsCol<AnalysisEntry>((row) => <RowAction label="View Analysis Details" icon={<VisibilityIcon />} onClick={() => view(row)} />, {
          access: Perm.SETTING_ANALYSIS,
        }),
      ]}
    />
  );
}
