// The header of every formula and procedure screen: the title, the working factory and its
// classification, optionally the formula, and the breadcrumb trail above.
import type { ReactNode } from 'react';
import { Box, Typography } from '@mui/material';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { fieldText } from '../../core/ui/displayText.ts';
import type { FormulaContext } from './context.ts';

export interface HeaderLinesProps {
  ctx: FormulaContext;
  /** A third line such as "Formula : FML00000001". */
  formulaLine?: string;
}

/** "<factory id> - <factory name>", "<classification id> - <classification name>" and the formula line. */
export function HeaderLines({ ctx, formulaLine }: HeaderLinesProps) {
  return (
    <Box component="span" sx={{ display: 'block' }}>
      <Typography component="span" variant="body2" sx={{ display: 'block' }}>
        {`${fieldText(ctx.factoryId)} - ${fieldText(ctx.factoryName)}`}
      </Typography>
      <Typography component="span" variant="body2" sx={{ display: 'block' }}>
        {`${fieldText(ctx.classificationId)} - ${fieldText(ctx.classificationName)}`}
      </Typography>
      {formulaLine !== undefined && (
        <Typography component="span" variant="body2" sx={{ display: 'block', fontWeight: 600 }}>
          {formulaLine}
        </Typography>
      )}
    </Box>
  );
}

export interface FormulaHeaderProps extends HeaderLinesProps {
  title: string;
  /** Buttons and chips on the right. */
  actions?: ReactNode;
  /** Trailing segments shown as plain text (default 1). */
  plainCrumbs?: number;
}

export function FormulaHeader({ title, actions, plainCrumbs = 1, ...lines }: FormulaHeaderProps) {
  const crumbs = useBreadcrumbs(plainCrumbs);
  return (
    <>
      <Box sx={{ mb: 2 }}>{crumbs.trail}</Box>
      <PageHeader title={title} description={<HeaderLines {...lines} />} actions={actions} />
      {crumbs.backdrop}
    </>
  );
}
