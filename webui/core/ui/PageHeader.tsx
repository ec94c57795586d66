import type { ReactNode } from 'react';
import { Box, Card, CardContent, Typography } from '@mui/material';
import { HEADER_GRADIENT } from './theme.ts';

export interface PageHeaderProps {
  title: string;
  description?: ReactNode;
  /** Left of the title, such as the back button. */
  leading?: ReactNode;
  /** Right of the title, such as the mode chip or the page's buttons. */
  actions?: ReactNode;
}

/** The gradient card at the top of a page: upper-cased title and a one-line description. */
export function PageHeader({ title, description, leading, actions }: PageHeaderProps) {
  return (
    <Card sx={{ background: HEADER_GRADIENT, color: '#fff', mb: 3 }}>
      <CardContent sx={{ display: 'flex', alignItems: 'center', gap: 2 }}>
        {leading}
        <Box sx={{ flexGrow: 1, minWidth: 0 }}>
          <Typography variant="h5" component="h1" sx={{ textTransform: 'uppercase', fontWeight: 700 }}>
            {title}
          </Typography>
          {description && <Typography variant="body2">{description}</Typography>}
        </Box>
        {actions && <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>{actions}</Box>}
      </CardContent>
    </Card>
  );
}
