import { Typography } from '@mui/material';
import { type CheckDialogProps, CheckFrame, ConfirmButton, LinesAlert, SectionCard, useSaveNow } from './parts.tsx';

export function MixerDialog(props: CheckDialogProps) {
  const { indicator, finding, onClose } = props;
  const { saving, save } = useSaveNow(props);
  return (
    <CheckFrame
      indicator={indicator}
      onClose={onClose}
      subtitle={finding.message || 'Check mixer readiness before proceeding'}
      actions={<ConfirmButton label="Confirm" onClick={save} disabled={saving} />}
    >
      <SectionCard title="Mixer Readiness Check">
        <Typography variant="body2">{finding.message || 'Please verify that all mixers in the dissolution machine are ready for operation'}</Typography>
      </SectionCard>
      <LinesAlert
        severity={finding.status === 'WARN' ? 'warning' : 'info'}
        title="VERIFICATION REQUIRED"
        lines={['Please verify mixer readiness before starting the dissolution process to ensure accurate results.']}
      />
    </CheckFrame>
  );
}
