import { Typography } from '@mui/material';
import { field } from '../detailRows.ts';
import type { Indicator } from '../precheck.ts';
import { type CheckDialogProps, CheckFrame, ConfirmButton, LinesAlert, Pair, SectionCard } from './parts.tsx';

const TEXTS: Partial<Record<Indicator, { subtitle: string; card: string; text: string; verify: string }>> = {
  DISSOLUTION_FILTERS: {
    subtitle: 'Check filter condition and settings before proceeding',
    card: 'Filter Condition Check',
    text: 'Please verify that all filters in the dissolution machine are in proper condition and correctly configured',
    verify: 'Please verify filter condition and settings before starting the dissolution process to ensure accurate and reliable results.',
  },
  DISSOLUTION_VESSEL_CONTAINER: {
    subtitle: 'Check the vessel container volume and condition before proceeding',
    card: 'Vessel Container Check',
    text: 'Please verify the dissolution vessel container is properly filled and ready for analysis',
    verify: 'Please verify the vessel container level before starting the dissolution process.',
  },
};

/** The filter and vessel checks: the first row found, confirmed as it stands. */
export function VolumeCheckDialog(props: CheckDialogProps) {
  const { indicator, finding, onClose, confirm } = props;
  const texts = TEXTS[indicator] ?? TEXTS.DISSOLUTION_FILTERS!;
  const first = finding.current[0];
  return (
    <CheckFrame
      indicator={indicator}
      onClose={onClose}
      subtitle={finding.message || texts.subtitle}
      actions={<ConfirmButton label="Confirm" onClick={() => confirm(finding)} />}
    >
      <SectionCard title={texts.card}>
        <Typography variant="body2" sx={{ mb: 1 }}>
          {finding.message || texts.text}
        </Typography>
        <Pair label="Current Volume:" value={`${field(first, 'curr_estimated_value') || '-'} mL`} />
        <Pair label="Status:" value={field(first, 'status')} />
        <Pair label="Notes:" value={field(first, 'notes')} />
      </SectionCard>
      <LinesAlert severity={finding.status === 'WARN' ? 'warning' : 'info'} title="VERIFICATION REQUIRED" lines={[texts.verify]}>
        {finding.analysis_id && (
          <>
            <Pair label="Analysis ID:" value={finding.analysis_id} />
            <Pair label="Step No:" value={finding.step_no} />
          </>
        )}
      </LinesAlert>
    </CheckFrame>
  );
}
