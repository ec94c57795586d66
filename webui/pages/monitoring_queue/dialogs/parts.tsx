// The frame and the small views every check dialog is drawn from.
import { useId, useRef, useState, type ReactNode } from 'react';
import { Alert, AlertTitle, Box, Button, Card, CardContent, Chip, IconButton, Stack, Typography } from '@mui/material';
import CloseIcon from '@mui/icons-material/Close';
import { ModalBox } from '../../../core/ui/ModalBox.tsx';
import { displayText } from '../../../core/ui/displayText.ts';
import { notify } from '../../../core/ui/notify.tsx';
import { CHECKS, SAVES_AT_ONCE, showsSettingOnly, type Finding, type Indicator } from '../precheck.ts';

/** What the screen hands every check dialog. */
export interface CheckDialogProps {
  indicator: Indicator;
  /** The finding this dialog was opened with; it shows and confirms this one only. */
  finding: Finding;
  onClose(): void;
  /** The debounced save; the dialog stays open. */
  confirm(finding: Finding): void;
  /** The save made at once; resolves whether it was stored. */
  confirmNow(finding: Finding): Promise<boolean>;
}

interface FrameProps {
  indicator: Indicator;
  subtitle: ReactNode;
  onClose(): void;
  actions: ReactNode;
  children: ReactNode;
}

/** A check's dialog: closes on a click outside it or on Escape; several may be open. */
export function CheckFrame({ indicator, subtitle, onClose, actions, children }: FrameProps) {
  const titleId = useId();
  return (
    <ModalBox open onClose={onClose} scroll width={1040} labelledBy={titleId}>
      <Box role="dialog" aria-modal="true" aria-labelledby={titleId} data-indicator={indicator}>
        <Stack direction="row" sx={{ alignItems: 'flex-start', gap: 2, mb: 2 }}>
          <Box sx={{ flexGrow: 1 }}>
            <Typography id={titleId} variant="h6" component="h2" sx={{ fontWeight: 700 }}>
              {CHECKS[indicator]}
            </Typography>
            <Typography variant="body2" color="text.secondary">
              {subtitle}
            </Typography>
          </Box>
          <IconButton aria-label="Close" onClick={onClose} size="small">
            <CloseIcon />
          </IconButton>
        </Stack>
        <Stack spacing={2}>{children}</Stack>
        <Stack direction="row" spacing={1} sx={{ justifyContent: 'flex-end', mt: 3 }}>
          {actions}
        </Stack>
      </Box>
    </ModalBox>
  );
}

export function SectionCard({ title, chip, children }: { title: string; chip?: string; children: ReactNode }) {
  return (
    <Card variant="outlined">
      <CardContent>
        <Stack direction="row" spacing={1} sx={{ alignItems: 'center', mb: 1 }}>
          <Typography variant="subtitle1" component="h3" sx={{ fontWeight: 700 }}>
            {title}
          </Typography>
          {chip !== undefined && <Chip size="small" color="primary" label={chip} />}
        </Stack>
        {children}
      </CardContent>
    </Card>
  );
}

export function LinesAlert({ severity, title, lines, children }: { severity: 'success' | 'info' | 'warning' | 'error'; title: string; lines?: readonly string[]; children?: ReactNode }) {
  return (
    <Alert severity={severity}>
      <AlertTitle>{title}</AlertTitle>
      {lines?.map((line, k) => (
        <Typography key={k} variant="body2">
          {line}
        </Typography>
      ))}
      {children}
    </Alert>
  );
}

/** "Label:" in bold and the value as text. */
export function Pair({ label, value }: { label: string; value: unknown }) {
  return (
    <Typography variant="body2">
      <Box component="strong" sx={{ mr: 0.5 }}>
        {label}
      </Box>
      {displayText(value)}
    </Typography>
  );
}

/** A chip of a service value; "-" when empty. */
export function TextChip({ value, color = 'default' }: { value: unknown; color?: 'default' | 'primary' | 'success' | 'warning' | 'error' | 'info' }) {
  return <Chip size="small" color={color} label={displayText(value)} />;
}

export function ConfirmButton({ label, onClick, disabled }: { label: string; onClick(): void; disabled?: boolean }) {
  return (
    <Button variant="contained" onClick={onClick} disabled={disabled}>
      {label}
    </Button>
  );
}

/** "Confirm" sends the debounced save; when the set-up must change, "Setting" stands there instead. */
export function ConfirmOrSetting({ indicator, finding, confirm }: CheckDialogProps) {
  // Where "Setting" should lead is not settled; it changes nothing here.
  if (showsSettingOnly(indicator, finding)) return <ConfirmButton label="Setting" onClick={() => undefined} />;
  return <ConfirmButton label="Confirm" onClick={() => confirm(finding)} />;
}

/**
 * The save of the mixer, cleaning and vial dialogs: sent at once, once however often the button
 * is pressed while it runs; on success the dialog closes with its own notice, on failure it stays.
 */
export function useSaveNow({ indicator, finding, confirmNow, onClose }: CheckDialogProps): { saving: boolean; save(): void } {
  const [saving, setSaving] = useState(false);
  const running = useRef(false);
  const texts = SAVES_AT_ONCE[indicator];
  const save = () => {
    if (running.current) return;
    running.current = true;
    setSaving(true);
    void confirmNow(finding).then((stored) => {
      running.current = false;
      setSaving(false);
      if (!texts) return;
      if (stored) {
        notify('success', texts.success);
        onClose();
      } else {
        notify('error', texts.failure);
      }
    });
  };
  return { saving, save };
}
