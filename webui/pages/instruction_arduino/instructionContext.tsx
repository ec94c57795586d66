// The factory these screens work on (from local storage), its paths, and the lines under each title.
import { useMemo } from 'react';
import { Box, Typography } from '@mui/material';
import { FactoryKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';

export interface InstructionContext {
  factoryId: string;
  factoryName: string;
  classificationId: string;
  classificationName: string;
  userId: string;
  /** `/factory/<id>/instruction_arduino` */
  list: string;
}

export function instructionContext(): InstructionContext {
  const factoryId = sessionStore.getItem(FactoryKey.factoryId) ?? '';
  return {
    factoryId,
    factoryName: sessionStore.getItem(FactoryKey.factoryName) ?? '',
    classificationId: sessionStore.getItem(FactoryKey.classificationId) ?? '',
    classificationName: sessionStore.getItem(FactoryKey.classificationName) ?? '',
    userId: sessionStore.getItem(SessionKey.userId) ?? '',
    list: `/factory/${encodeURIComponent(factoryId)}/instruction_arduino`,
  };
}

/** Read once per screen. */
export function useInstructionContext(): InstructionContext {
  return useMemo(instructionContext, []);
}

/** The factory line and, except on the step screen, the classification line. */
export function FactoryLines({ ctx, classification = true }: { ctx: InstructionContext; classification?: boolean }) {
  return (
    <Box>
      <Typography variant="body2">{`${ctx.factoryId} - ${ctx.factoryName}`}</Typography>
      {classification && <Typography variant="body2">{`${ctx.classificationId} - ${ctx.classificationName}`}</Typography>}
    </Box>
  );
}

/** The header of the list screens: the title over the factory lines, then the breadcrumb trail. */
export function FactoryListHeader({ title, ctx }: { title: string; ctx: InstructionContext }) {
  const crumbs = useBreadcrumbs(1);
  return (
    <>
      <PageHeader title={title} description={<FactoryLines ctx={ctx} />} />
      {crumbs.trail}
      {crumbs.backdrop}
    </>
  );
}
