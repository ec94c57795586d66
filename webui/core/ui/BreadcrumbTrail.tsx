// The page's breadcrumbs as a part of their own: a screen that redraws often (a live channel, a
// busy page) leaves the trail alone.
import { memo } from 'react';
import { Box } from '@mui/material';
import { useBreadcrumbs } from './breadcrumbs.tsx';

export const BreadcrumbTrail = memo(function BreadcrumbTrail({ depth = 1 }: { depth?: number }) {
  const { trail, backdrop } = useBreadcrumbs(depth);
  return (
    <>
      {backdrop}
      <Box sx={{ mb: 2 }}>{trail}</Box>
    </>
  );
});
