// Pieces of the instruction and formula trial screens: the trial state dialogs, the header
// information, the process type chips and the camera button.
import { Fragment, memo, type ReactNode } from 'react';
import { Box, Button, Chip, Dialog, DialogActions, DialogContent, Paper, Stack, Tooltip, Typography } from '@mui/material';
import VideocamIcon from '@mui/icons-material/Videocam';
import { CAMERA_URL } from '../../core/http/serviceUrls.ts';
import { HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { readWorkingFactory, type WorkingFactory } from '../factory/workingFactory.ts';
import type { ChipColour, ProcessTypeChip } from './trialRules.ts';

/** The ids a trial screen works with, read from local storage once. */
export interface TrialContext extends WorkingFactory {
  formulaId: string;
  userId: string;
}

export function trialContext(): TrialContext {
  return {
    ...readWorkingFactory(),
    formulaId: sessionStore.getItem(HandOverKey.formulaId) ?? '',
    userId: sessionStore.getItem(SessionKey.userId) ?? '',
  };
}

/** The factory line and the classification line under a trial screen's title. */
export function TrialFactoryLines({ ctx }: { ctx: TrialContext }) {
  return (
    // Spans: the header sets this inside a paragraph.
    <Box component="span" sx={{ display: 'block' }}>
      <Typography variant="body2" component="span" sx={{ display: 'block' }}>{`${ctx.factoryId} - ${ctx.factoryName}`}</Typography>
      <Typography variant="body2" component="span" sx={{ display: 'block' }}>{`${ctx.classificationId} - ${ctx.classificationName}`}</Typography>
    </Box>
  );
}

export type TrialDialogKind = 'overwrite' | 'newTrial';

export interface TrialStateDialogProps {
  kind: TrialDialogKind | null;
  trialId: string;
  /** "Overwrite" or "New Trial". */
  onPrimary(): void;
  /** "Open Last Trial". */
  onOpenLast(): void;
  /** Closing the dialog without a choice. */
  onDismiss(): void;
}

const DIALOG_TEXTS: Record<TrialDialogKind, { state: string; first: string; second: string; end: string; primary: string }> = {
  overwrite: { state: ' has not been processed yet. ', first: 'OVERWRITE', second: 'OPEN', end: ' last trial?', primary: 'Overwrite' },
  newTrial: { state: ' has already processed. ', first: 'CREATE NEW', second: 'OPEN LAST TRIAL', end: '?', primary: 'New Trial' },
};

/** "NEEDDELETE" asks to overwrite or open the last trial; "NEEDCONFIRM" to create a new one or open it. */
export function TrialStateDialog({ kind, trialId, onPrimary, onOpenLast, onDismiss }: TrialStateDialogProps) {
  const t = DIALOG_TEXTS[kind ?? 'overwrite'];
  return (
    <Dialog open={kind !== null} onClose={onDismiss} aria-label={kind === 'newTrial' ? 'New trial' : 'Overwrite trial'}>
      <DialogContent>
        <Typography>
          {'Last trial with ID '}
          <strong>{trialId}</strong>
          {t.state}
          <br />
          {' Would you like to '}
          <strong>{t.first}</strong>
          {' or'}
          {' '}
          <strong>{t.second}</strong>
          {t.end}
        </Typography>
      </DialogContent>
      <DialogActions>
        <Button variant="contained" onClick={onPrimary}>
          {t.primary}
        </Button>
        <Button variant="outlined" onClick={onOpenLast}>
          Open Last Trial
        </Button>
      </DialogActions>
    </Dialog>
  );
}

export interface TrialInfoProps {
  trialId: string;
  date: string;
  userId: string;
  /** The screen's buttons, on the right. */
  actions: ReactNode;
}

export function TrialInfo({ trialId, date, userId, actions }: TrialInfoProps) {
  return (
    <Paper variant="outlined" sx={{ p: 2, mb: 2 }}>
      <Stack direction={{ xs: 'column', md: 'row' }} spacing={2} sx={{ justifyContent: 'space-between', alignItems: { md: 'center' } }}>
        <Box>
          <Typography variant="body2" data-testid="trial-id">{`Trial ID: ${trialId}`}</Typography>
          <Typography variant="body2">{`Trial Date: ${date}`}</Typography>
          <Typography variant="body2">{`Trial By: ${userId}`}</Typography>
        </Box>
        <Stack direction="row" spacing={1} useFlexGap sx={{ flexWrap: 'wrap' }}>
          {actions}
        </Stack>
      </Stack>
    </Paper>
  );
}

export interface ProcessTypeChipsProps {
  chips: readonly ProcessTypeChip[];
  colour(status: string): ChipColour;
  /** The instruction trial lists each chip's Arduino statuses in its tooltip. */
  withArduinoTooltip?: boolean;
}

function arduinoTooltip(chip: ProcessTypeChip): ReactNode {
  if (chip.arduinoStatuses.length === 0) return 'No Arduino Status Available';
  return (
    <>
      {chip.arduinoStatuses.map((a, i) => (
        <div key={`${a.mac}-${i}`}>{`${a.mac}: ${a.status}`}</div>
      ))}
    </>
  );
}

export const ProcessTypeChips = memo(function ProcessTypeChips({ chips, colour, withArduinoTooltip = false }: ProcessTypeChipsProps) {
  return (
    <Stack direction="row" spacing={1} useFlexGap sx={{ mb: 2, flexWrap: 'wrap', alignItems: 'center' }} data-testid="process-type-chips">
      {chips.map((c, i) => {
        const chip = <Chip size="small" label={c.status} color={colour(c.status)} data-process-type={c.process_type_name} />;
        return (
          <Fragment key={`${c.process_type_id}-${i}`}>
            {i > 0 && <Typography color="text.secondary">|</Typography>}
            <Typography variant="body2">{`${c.process_type_name} :`}</Typography>
            {withArduinoTooltip ? (
              <Tooltip title={arduinoTooltip(c)}>
                <span>{chip}</span>
              </Tooltip>
            ) : (
              chip
            )}
          </Fragment>
        );
      })}
    </Stack>
  );
});

/** `/video_feed` under the camera's address. */
export function videoFeedUrl(base: string = CAMERA_URL): string {
  return `${base.replace(/\/+$/, '')}/video_feed`;
}

/** Opens the camera's video feed in a new window. */
export function CameraButton() {
  return (
    <Button size="small" variant="outlined" startIcon={<VideocamIcon />} onClick={() => window.open(videoFeedUrl(), '_blank', 'noopener,noreferrer')}>
      Camera
    </Button>
  );
}
