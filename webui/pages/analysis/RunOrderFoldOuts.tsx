// "Template Processes": one fold-out per run order, ascending. Opening one (or its refresh icon,
// which leaves it as it is) reads that group's peaks, and on the analysis screen its standard RSD.
import { memo, useCallback, type ReactNode } from 'react';
import { Accordion, AccordionDetails, AccordionSummary, Box, Card, CardContent, Chip, IconButton, Tooltip, Typography } from '@mui/material';
import ExpandMoreIcon from '@mui/icons-material/ExpandMore';
import RefreshIcon from '@mui/icons-material/Refresh';
import type { AnalysisEntry } from '../../core/services/MonitoringQueueService.ts';
import { ReadOnlyFields } from '../../core/ui/ReadOnlyFields.tsx';
import { orNA, templatesLine, text, totalInjections, type RunOrderGroup } from './analysis.ts';
import { PeakView } from './PeakView.tsx';
import { RsdTable } from './RsdTable.tsx';
import type { RunOrderData, RunOrdersController } from './useRunOrders.ts';

export interface RunOrderFoldOutsProps {
  groups: readonly RunOrderGroup[];
  runOrders: RunOrdersController;
  /** "12 templates", "3 samples". */
  countText: string;
  /** Beside the count (the analysis screen's "VIEW SAMPLE DETAILS"). */
  headerAction?: ReactNode;
  /** Show each group's standard RSD results once read. */
  standardResults?: boolean;
  /** Under an entry's information (the analysis screen's "CALCULATE RSD STANDARD"). */
  entryAction?(entry: AnalysisEntry, group: RunOrderGroup): ReactNode;
}

export function RunOrderFoldOuts({ groups, runOrders, countText, headerAction, standardResults = false, entryAction }: RunOrderFoldOutsProps) {
  return (
    <Card sx={{ mb: 3 }}>
      <CardContent>
        <Box sx={{ display: 'flex', alignItems: 'center', gap: 2, mb: 2, flexWrap: 'wrap' }}>
          <Typography variant="h6" component="h2">
            Template Processes
          </Typography>
          <Chip size="small" color="primary" label={countText} />
          <Box sx={{ flexGrow: 1 }} />
          {headerAction}
        </Box>
        {groups.length === 0 ? (
          <Box sx={{ textAlign: 'center', py: 4 }}>
            <Typography variant="h6">No Template Processes Found</Typography>
            <Typography color="text.secondary">No template processes available for this analysis</Typography>
          </Box>
        ) : (
          groups.map((g) => (
            <FoldOut
              key={g.order}
              group={g}
              data={runOrders.dataOf(g.order)}
              open={runOrders.open}
              select={runOrders.select}
              standardResults={standardResults}
              entryAction={entryAction}
            />
          ))
        )}
      </CardContent>
    </Card>
  );
}

interface FoldOutProps {
  group: RunOrderGroup;
  data: RunOrderData;
  open(group: RunOrderGroup): void;
  select(order: string, index: number): void;
  standardResults: boolean;
  entryAction?(entry: AnalysisEntry, group: RunOrderGroup): ReactNode;
}

const FoldOut = memo(function FoldOut({ group, data, open, select, standardResults, entryAction }: FoldOutProps) {
  const onSelect = useCallback((index: number) => select(group.order, index), [select, group.order]);
  return (
    <Box sx={{ position: 'relative', mb: 1 }} data-testid="run-order" data-order={group.order}>
      <Accordion
        slotProps={{ transition: { unmountOnExit: true } }}
        onChange={(_, expanded) => {
          if (expanded) open(group);
        }}
      >
        <AccordionSummary expandIcon={<ExpandMoreIcon />} sx={{ '& .MuiAccordionSummary-content': { mr: 6 } }}>
          <Box sx={{ display: 'flex', alignItems: 'center', gap: 2, flexWrap: 'wrap' }}>
            <Chip size="small" color="primary" label={`Group ${group.order}`} />
            <Typography variant="body2">Template: {templatesLine(group.entries)}</Typography>
            <Chip size="small" variant="outlined" label={`${totalInjections(group.entries)} Total Injections`} />
          </Box>
        </AccordionSummary>
        <AccordionDetails>
          {group.entries.map((e, i) => (
            <Box key={i} sx={{ mb: 2 }}>
              <Typography variant="subtitle1" sx={{ fontWeight: 700, mb: 1 }}>
                Template Information
              </Typography>
              <ReadOnlyFields
                columns={5}
                fields={[
                  { label: 'Template ID', value: orNA(e.template_id) },
                  { label: 'Sample ID', value: orNA(e.sample_id) },
                  { label: 'Type of Solution Analysis', value: orNA(e.solution_analysis_type) },
                  { label: 'Purpose of Injection', value: orNA(e.purpose_of_injection) },
                  { label: 'Total Injection', value: orNA(e.total_injection) },
                ]}
              />
              {entryAction && <Box sx={{ mt: 1 }}>{entryAction(e, group)}</Box>}
            </Box>
          ))}
          {standardResults && data.results && data.results.length > 0 && <RsdTable results={data.results} kind="standard" />}
          <PeakView injections={data.injections} selected={data.selected} onSelect={onSelect} />
        </AccordionDetails>
      </Accordion>
      <Tooltip title="Refresh">
        <IconButton
          aria-label={`Refresh Group ${text(group.order)}`}
          size="small"
          onClick={() => open(group)}
          sx={{ position: 'absolute', top: 12, right: 48, zIndex: 1 }}
        >
          <RefreshIcon fontSize="small" />
        </IconButton>
      </Tooltip>
    </Box>
  );
});
