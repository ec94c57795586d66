// The three dialogs of a revolver cleaning: open the lid, the instructions, close the lid.
import type { ReactNode } from 'react';
import { Alert, Box, Button, CircularProgress, Dialog, DialogActions, DialogContent, DialogTitle, List, ListItem, ListItemText, Typography } from '@mui/material';

export type LidDialog = 'open' | 'close' | null;

export interface CleaningDialogsProps {
  lidDialog: LidDialog;
  instructionsOpen: boolean;
  lidError: string;
  opening: boolean;
  closing: boolean;
  onCancelOpen(): void;
  onOpenLid(): void;
  onFinishCleaning(): void;
  onBackToInstructions(): void;
  onCloseLid(): void;
}

const STEPS: readonly [string, string][] = [
  ['Open the storage lid', 'Unlock and open the lid as instructed.'],
  ['Remove the revolver safely', 'Take it out while following standard safety precautions.'],
  ['Clean the revolver', 'Perform cleaning and inspection using approved methods and materials.'],
  ['Return the revolver to storage', 'Place it back securely in its proper position.'],
  ['Close and secure the lid', 'Ensure the lid is fully closed and locked if required.'],
];

function Heading({ id, title, subtitle }: { id: string; title: string; subtitle: string }) {
  return (
    <DialogTitle id={id}>
      {title}
      <Typography variant="body2" color="text.secondary" component="span" sx={{ display: 'block' }}>
        {subtitle}
      </Typography>
    </DialogTitle>
  );
}

function Waiting({ text }: { text: string }) {
  return (
    <Box sx={{ display: 'flex', alignItems: 'center', gap: 1, mt: 2 }}>
      <CircularProgress size={20} />
      <Typography variant="body2">{text}</Typography>
    </Box>
  );
}

function LidError({ text, suffix = '' }: { text: string; suffix?: string }): ReactNode {
  return text ? (
    <Alert severity="error" sx={{ mt: 2 }}>
      {`${text}${suffix}`}
    </Alert>
  ) : null;
}

export function CleaningDialogs(p: CleaningDialogsProps) {
  return (
    <>
      <Dialog
        open={p.lidDialog === 'open'}
        onClose={() => {
          if (!p.opening) p.onCancelOpen();
        }}
        aria-labelledby="open-lid-title"
        maxWidth="sm"
        fullWidth
      >
        <Heading id="open-lid-title" title="Open Lid for Cleaning" subtitle="Prepare the system for revolver cleaning procedure" />
        <DialogContent>
          <Alert severity="info">Are you ready to open the lid for revolver cleaning? The system will verify the lid can be opened safely.</Alert>
          <LidError text={p.lidError} />
          {p.opening && <Waiting text="Opening lid and preparing for cleaning..." />}
        </DialogContent>
        <DialogActions>
          <Button onClick={p.onCancelOpen} disabled={p.opening}>
            Cancel
          </Button>
          <Button variant="contained" onClick={p.onOpenLid} disabled={p.opening}>
            {p.opening ? 'Opening...' : 'Open Lid'}
          </Button>
        </DialogActions>
      </Dialog>

      <Dialog open={p.instructionsOpen} aria-labelledby="cleaning-instructions-title" maxWidth="md" fullWidth>
        <Heading id="cleaning-instructions-title" title="Revolver Cleaning Instructions" subtitle="Step-by-step guide for proper revolver maintenance" />
        <DialogContent>
          <LidError text={p.lidError} suffix=" - Please try again." />
          <Typography variant="subtitle1" sx={{ fontWeight: 700, mt: 1 }}>
            Cleaning Procedure:
          </Typography>
          <List dense>
            {STEPS.map(([title, line], i) => (
              <ListItem key={title}>
                <ListItemText primary={`${i + 1}. ${title}`} secondary={line} />
              </ListItem>
            ))}
          </List>
          <Alert severity="warning">
            <strong>Important:</strong> Ensure all safety protocols are followed during the cleaning process. Use appropriate personal protective equipment.
          </Alert>
        </DialogContent>
        <DialogActions>
          <Button variant="contained" onClick={p.onFinishCleaning} disabled={p.closing}>
            {p.closing ? 'Processing...' : 'Finish Cleaning'}
          </Button>
        </DialogActions>
      </Dialog>

      <Dialog
        open={p.lidDialog === 'close'}
        onClose={() => {
          if (!p.closing) p.onBackToInstructions();
        }}
        aria-labelledby="close-lid-title"
        maxWidth="sm"
        fullWidth
      >
        <Heading id="close-lid-title" title="Close Lid After Cleaning" subtitle="Finalize the cleaning process and secure the system" />
        <DialogContent>
          <Alert severity="info">Please ensure the revolver has been properly cleaned and returned to its position. Ready to close the lid?</Alert>
          <LidError text={p.lidError} />
          {p.closing && <Waiting text="Closing lid and finalizing cleaning process..." />}
        </DialogContent>
        <DialogActions>
          <Button onClick={p.onBackToInstructions} disabled={p.closing}>
            Back to Instructions
          </Button>
          <Button variant="contained" onClick={p.onCloseLid} disabled={p.closing}>
            {p.closing ? 'Closing...' : 'Close Lid & Finish'}
          </Button>
        </DialogActions>
      </Dialog>
    </>
  );
}
