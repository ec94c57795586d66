import { memo } from 'react';
import { Chip, IconButton, Tooltip } from '@mui/material';
import ArrowBackIcon from '@mui/icons-material/ArrowBack';
import { PageHeader } from '../../../core/ui/PageHeader.tsx';

export interface MonitorHeaderProps {
  trialId: string;
  classificationId: string;
  classificationName: string;
  onBack(): void;
}

const CHIP_SX = { bgcolor: 'rgba(255,255,255,0.2)', color: '#fff' } as const;

export const MonitorHeader = memo(function MonitorHeader({ trialId, classificationId, classificationName, onBack }: MonitorHeaderProps) {
  return (
    <PageHeader
      title="Monitoring Trial Details"
      description="Real-time monitoring and control of trial processes"
      leading={
        <Tooltip title="Back to Trial Instruction Module">
          <IconButton aria-label="Back to Trial Instruction Module" sx={{ color: '#fff' }} onClick={onBack}>
            <ArrowBackIcon />
          </IconButton>
        </Tooltip>
      }
      actions={
        <>
          <Chip sx={CHIP_SX} label={`Trial ID: ${trialId}`} />
          <Chip sx={CHIP_SX} label={`${classificationId} - ${classificationName}`} />
        </>
      }
    />
  );
});
