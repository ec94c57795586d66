// The print page of a factory: its title and breadcrumbs; nothing is printed from here yet.
import { Box } from '@mui/material';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';

export default function PrintPage() {
  const crumbs = useBreadcrumbs();
  return (
    <Box>
      {crumbs.trail}
      <PageHeader title="PRINT ANALYSIS" />
      {crumbs.backdrop}
    </Box>
  );
}
