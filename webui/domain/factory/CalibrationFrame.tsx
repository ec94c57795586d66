// The frame of the four factory calibration pages: the guard, the way back to the factory, the
// header with the classification and factory chips, the breadcrumbs and the overlay.
import type { ReactNode } from 'react';
import { Box, Chip, Stack } from '@mui/material';
import { clientTerm } from '../../core/access/clientTerm.ts';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { BackButton } from '../../core/form/BackButton.tsx';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { factoryRoute, type CalibrationKeys } from './calibrationKeys.ts';

/** The page's body, drawn only with `VIEW_FACTORY_PROCESSTYPE` (else the page goes to /403). */
export function CalibrationGuard({ children }: { children: ReactNode }) {
  return usePageGuard(Perm.VIEW_FACTORY_PROCESSTYPE) ? <>{children}</> : null;
}

/** Whether the buttons that edit, save, cancel, reset or choose are shown. */
export const canCalibrate = () => hasAccess(Perm.SETTING_FACTORY_PROCESSTYPE);

export interface CalibrationFrameProps {
  keys: CalibrationKeys;
  title: string;
  subtitle: string;
  /** A read or write of the page runs. */
  busy: boolean;
  spinnerTitle?: string;
  spinnerMessage?: string;
  children: ReactNode;
}

const chipSx = { bgcolor: 'rgba(255,255,255,0.85)' };

export function CalibrationFrame({ keys, title, subtitle, busy, spinnerTitle = 'Loading...', spinnerMessage, children }: CalibrationFrameProps) {
  const crumbs = useBreadcrumbs(1);
  return (
    <Box>
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        <BackButton iconOnly label={clientTerm('Back to Factory Details', keys.userRole)} to={factoryRoute(keys.factoryId)} />
        {crumbs.trail}
      </Stack>
      <PageHeader
        title={title}
        description={subtitle}
        actions={
          <>
            <Chip label={`${keys.classificationId} - ${keys.classificationName}`} sx={chipSx} />
            <Chip label={`${keys.factoryId} - ${keys.factoryName}`} sx={chipSx} />
          </>
        }
      />
      {children}
      <ModalSpinner open={busy} title={spinnerTitle} message={spinnerMessage ?? ''} />
      {crumbs.backdrop}
    </Box>
  );
}
