import type { ReactNode } from 'react';
import { Box, Chip, Stack } from '@mui/material';
import { BackButton } from '../../core/form/BackButton.tsx';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { classificationRoute, type SettingKeys } from './settingKeys.ts';

export interface SettingsPageFrameProps {
  keys: SettingKeys;
  title: string;
  description: string;
  /** A read or write of the page runs. */
  busy: boolean;
  spinnerTitle?: string;
  spinnerMessage?: string;
  children: ReactNode;
}

/** The frame of a classification's settings page: way back to the hub, header with its chip, spinner. */
export function SettingsPageFrame({ keys, title, description, busy, spinnerTitle = '', spinnerMessage = '', children }: SettingsPageFrameProps) {
  const crumbs = useBreadcrumbs();
  return (
    <Box>
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        <BackButton label="Back to Factory Classification Details" to={classificationRoute(keys.classificationId)} />
        {crumbs.trail}
      </Stack>
      <PageHeader
        title={title}
        description={description}
        actions={<Chip label={`${keys.classificationId} - ${keys.classificationName}`} sx={{ bgcolor: 'rgba(255,255,255,0.85)' }} />}
      />
      {children}
      <ModalSpinner open={busy} title={spinnerTitle} message={spinnerMessage} />
      {crumbs.backdrop}
    </Box>
  );
}
