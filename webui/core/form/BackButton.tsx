import { Button, IconButton, Tooltip } from '@mui/material';
import ArrowBackIcon from '@mui/icons-material/ArrowBack';
import { useNavigate } from 'react-router-dom';

/**
 * "Back to Solvents": leaves for the given route. `iconOnly` draws the arrow alone, with the
 * label as its tooltip.
 */
export function BackButton({ label, to, iconOnly = false }: { label: string; to: string; iconOnly?: boolean }) {
  const navigate = useNavigate();
  if (iconOnly) {
    return (
      <Tooltip title={label}>
        <IconButton aria-label={label} onClick={() => void navigate(to)} sx={{ bgcolor: '#fff' }}>
          <ArrowBackIcon />
        </IconButton>
      </Tooltip>
    );
  }
  return (
    <Button variant="outlined" startIcon={<ArrowBackIcon />} onClick={() => void navigate(to)} sx={{ bgcolor: '#fff' }}>
      {label}
    </Button>
  );
}
