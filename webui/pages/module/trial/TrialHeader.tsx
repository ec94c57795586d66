// The header of the trial screens: a back icon button, the title and line, and white chips.
import { Chip, IconButton, Tooltip } from '@mui/material';
import ArrowBackIcon from '@mui/icons-material/ArrowBack';
import { PageHeader } from '../../../core/ui/PageHeader.tsx';

export interface TrialHeaderProps {
  title: string;
  description: string;
  /** The back button's tooltip, such as "Back to Modules". */
  back: string;
  onBack(): void;
  chips: readonly string[];
}

const CHIP_SX = { bgcolor: 'rgba(255,255,255,0.2)', color: '#fff' } as const;

export function TrialHeader({ title, description, back, onBack, chips }: TrialHeaderProps) {
  return (
    <PageHeader
      title={title}
      description={description}
      leading={
        <Tooltip title={back}>
          <IconButton aria-label={back} sx={{ color: '#fff' }} onClick={onBack}>
            <ArrowBackIcon />
          </IconButton>
        </Tooltip>
      }
      actions={chips.map((c) => (
        <Chip key={c} sx={CHIP_SX} label={c} />
      ))}
    />
  );
}
