import { Button } from '@mui/material';
import ArrowBackIcon from '@mui/icons-material/ArrowBack';
import { useNavigate } from 'react-router-dom';

/** "Back to Solvents": leaves for the given route. */
export function BackButton({ label, to }: { label: string; to: string }) {
  const navigate = useNavigate();
  return (
    <Button variant="outlined" startIcon={<ArrowBackIcon />} onClick={() => void navigate(to)} sx={{ bgcolor: '#fff' }}>
      {label}
    </Button>
  );
}
