// The RSD results of the standard (analysis screen) or sample (sample screen) injections.
import { Box, Typography } from '@mui/material';
import type { RsdResult } from '../../core/services/QcService.ts';
import type { Column } from '../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { rsdLines, type RsdLine } from './analysis.ts';

const KINDS = {
  standard: { title: 'RSD Standard Results', rsdLabel: 'RSD' },
  sample: { title: 'RSD Sample Results', rsdLabel: 'RSD (%)' },
} as const;

export function RsdTable({ results, kind }: { results: readonly RsdResult[]; kind: 'standard' | 'sample' }) {
  const { title, rsdLabel } = KINDS[kind];
  const columns: Column<RsdLine>[] = [
    { id: 'parameter', label: 'Parameter', render: (l) => l.parameter },
    { id: 'average', label: 'Average', render: (l) => l.average },
    { id: 'stdev', label: 'Stdev', render: (l) => l.stdev },
    { id: 'rsd', label: rsdLabel, render: (l) => l.rsd },
  ];
  const lines = results.flatMap((r) => rsdLines(r, kind));
  return (
    <Box sx={{ mt: 2 }}>
      <Typography variant="subtitle1" sx={{ fontWeight: 700 }}>
        {title}
      </Typography>
      <RowsTable columns={columns} rows={lines} rowKey={(l, i) => `${i}-${l.parameter}`} label={title} />
    </Box>
  );
}
