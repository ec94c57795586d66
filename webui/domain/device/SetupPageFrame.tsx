// The frame of a template-side set-up page: the way back to the templates, the header with the
// working factory and its classification, the breadcrumbs and the page's one spinner.
import { memo, type ReactNode } from 'react';
import { Box, Chip, Stack, Tab, Tabs, Typography } from '@mui/material';
import { BackButton } from '../../core/form/BackButton.tsx';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { readWorkingFactory, type WorkingFactory } from '../factory/workingFactory.ts';

/** The working factory as the set-up pages show it, read once when the page opens. */
export type SetupFactory = WorkingFactory;
export const readSetupFactory: () => SetupFactory = readWorkingFactory;

/** "Factory: FA1 - NAME" and "Classification: C1 - NAME". */
export function setupChips(f: SetupFactory): [string, string] {
  return [`Factory: ${f.factoryId} - ${f.factoryName}`, `Classification: ${f.classificationId} - ${f.classificationName}`];
}

const CHIP_SX = { bgcolor: 'rgba(255,255,255,0.85)', maxWidth: 360 } as const;

export interface SetupPageFrameProps {
  factory: SetupFactory;
  title: string;
  description: string;
  /** The modal spinner is shown (a read or write runs). */
  busy?: boolean;
  spinnerTitle?: string;
  spinnerMessage?: string;
  /** Where the back button leads (default the template list). */
  backTo?: string;
  backLabel?: string;
  children: ReactNode;
}

export function SetupPageFrame({
  factory,
  title,
  description,
  busy = false,
  spinnerTitle = '',
  spinnerMessage = '',
  backTo = '/template',
  backLabel = 'Back to Templates',
  children,
}: SetupPageFrameProps) {
  const crumbs = useBreadcrumbs();
  const [factoryChip, classificationChip] = setupChips(factory);
  return (
    <Box>
      <PageHeader
        title={title}
        description={description}
        leading={<BackButton label={backLabel} to={backTo} iconOnly />}
        actions={
          <>
            <Chip label={factoryChip} sx={CHIP_SX} />
            <Chip label={classificationChip} sx={CHIP_SX} />
          </>
        }
      />
      <Box sx={{ mb: 2 }}>{crumbs.trail}</Box>
      {children}
      <ModalSpinner open={busy} title={spinnerTitle} message={spinnerMessage} />
      {crumbs.backdrop}
    </Box>
  );
}

/** The bar over a tab's table: its heading on the left, its buttons on the right. */
export function SectionBar({ title, children }: { title?: string; children?: ReactNode }) {
  return (
    <Stack direction="row" sx={{ alignItems: 'center', justifyContent: title ? 'space-between' : 'flex-end', mb: 2 }}>
      {title && <Typography variant="h6">{title}</Typography>}
      {children}
    </Stack>
  );
}

export interface SetupTabsProps<T extends string> {
  tabs: readonly { value: T; label: string }[];
  value: T;
  onChange: (value: T) => void;
}

function SetupTabsBar<T extends string>({ tabs, value, onChange }: SetupTabsProps<T>) {
  return (
    <Tabs value={value} onChange={(_, v: T) => onChange(v)} sx={{ borderBottom: 1, borderColor: 'divider' }}>
      {tabs.map((t) => (
        <Tab key={t.value} value={t.value} label={t.label} />
      ))}
    </Tabs>
  );
}

/**
 * The page's tabs, drawn again only when the tab changes: the tab bar measures itself on every
 * draw, which under a stream of replies would lay out the whole page each frame.
 */
export const SetupTabs = memo(SetupTabsBar) as typeof SetupTabsBar;
