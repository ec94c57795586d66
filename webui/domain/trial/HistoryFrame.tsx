// The frame of the trial history and log screens: the title card with the working factory (and
// its classification), the breadcrumbs of the address, and the spinner while the screen reads.
import type { ReactNode } from 'react';
import { Box, Typography } from '@mui/material';
import { FactoryKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';

export interface HistoryFrameProps {
  title: string;
  /** The classification line under the factory line (every screen but the logs). */
  withClassification?: boolean;
  /** Covers the screen with the spinner. */
  busy?: boolean;
  children: ReactNode;
}

export function HistoryFrame({ title, withClassification = true, busy = false, children }: HistoryFrameProps) {
  // The trail only: these screens draw no navigation backdrop.
  const { trail } = useBreadcrumbs(1);
  const factory = `${sessionStore.getItem(FactoryKey.factoryId) ?? ''} - ${sessionStore.getItem(FactoryKey.factoryName) ?? ''}`;
  const classification = `${sessionStore.getItem(FactoryKey.classificationId) ?? ''} - ${sessionStore.getItem(FactoryKey.classificationName) ?? ''}`;
  return (
    <Box>
      <PageHeader
        title={title}
        description={
          <>
            <Typography variant="body2" component="span" sx={{ display: 'block' }}>
              {factory}
            </Typography>
            {withClassification && (
              <Typography variant="body2" component="span" sx={{ display: 'block' }}>
                {classification}
              </Typography>
            )}
          </>
        }
      />
      <Box sx={{ mb: 2 }}>{trail}</Box>
      {children}
      <ModalSpinner open={busy} title="Loading..." message="Please wait while we fetch the trial history" />
    </Box>
  );
}

/** A titled table section of a history screen. */
export function HistorySection({ title, children }: { title: string; children: ReactNode }) {
  return (
    <Box component="section" aria-label={title} sx={{ mb: 3 }}>
      <Typography variant="h6" component="h2" sx={{ mb: 1 }}>
        {title}
      </Typography>
      {children}
    </Box>
  );
}
