import { useNavigate } from 'react-router-dom';
import { Box, Button, Paper, Typography } from '@mui/material';
import { HEADER_GRADIENT } from '../../core/ui/theme.ts';
import { goHomeTarget } from './goHomeTarget.ts';

export default function ForbiddenPage() {
  const navigate = useNavigate();
  return (
    <Box sx={{ minHeight: '80vh', display: 'flex', alignItems: 'center', justifyContent: 'center' }}>
      <Paper sx={{ maxWidth: 560, p: 5, textAlign: 'center', borderRadius: 3 }} elevation={3}>
        <Typography
          sx={{
            fontSize: 96,
            fontWeight: 800,
            lineHeight: 1,
            background: HEADER_GRADIENT,
            WebkitBackgroundClip: 'text',
            backgroundClip: 'text',
            WebkitTextFillColor: 'transparent',
          }}
        >
          403
        </Typography>
        <Typography variant="h4" component="h1" sx={{ fontWeight: 700, my: 2 }}>
          Access Forbidden
        </Typography>
        <Typography color="text.secondary" sx={{ mb: 3 }}>
          You don&apos;t have permission to access this page. This area requires specific privileges that your
          current account doesn&apos;t possess. Please contact your administrator if you believe this is an error.
        </Typography>
        <Button variant="contained" size="large" onClick={() => navigate(goHomeTarget())}>
          Go Home
        </Button>
        <Typography variant="caption" component="p" color="text.secondary" sx={{ mt: 3 }}>
          Error Code: 403_FORBIDDEN_ACCESS • Unauthorized resource access attempt
        </Typography>
      </Paper>
    </Box>
  );
}
