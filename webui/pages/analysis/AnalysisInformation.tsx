// "Analysis Information": the analysis header's product and purpose, on both analysis screens.
import { Card, CardContent, Typography } from '@mui/material';
import type { AnalysisEntry } from '../../core/services/MonitoringQueueService.ts';
import { ReadOnlyFields } from '../../core/ui/ReadOnlyFields.tsx';
import { dashJoin } from './analysis.ts';

export function AnalysisInformation({ header: h }: { header: AnalysisEntry }) {
  return (
    <Card sx={{ mb: 3 }}>
      <CardContent>
        <Typography variant="h6" component="h2" sx={{ mb: 2 }}>
          Analysis Information
        </Typography>
        <ReadOnlyFields
          fields={[
            { label: 'Product Name', value: dashJoin(h.product_id, h.product_name) },
            { label: 'Type of Analysis', value: h.analysis_type },
            { label: 'Sample Origin', value: h.sample_origin_process },
            { label: 'Active Substance', value: dashJoin(h.active_substance, h.active_substance_name) },
            { label: 'Analysis Purpose', value: h.analysis_purpose },
            { label: 'Formulation ID / Batch Number', value: h.batch_number },
          ]}
        />
      </CardContent>
    </Card>
  );
}
