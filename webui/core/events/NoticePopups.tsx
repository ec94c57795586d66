// The two handling pop-ups the device core can raise on a running machine: "Error Handling" and
// "Resume Handling". Service texts are shown as text only.
import type { ReactNode } from 'react';
import { Alert, Box, Button, Chip, Dialog, DialogActions, DialogContent, DialogTitle, IconButton, Typography } from '@mui/material';
import CloseIcon from '@mui/icons-material/Close';
import { NO_INFO, parseNotice, resumeMessageLines, resumeStatus, type NoticeKind, type ParsedNotice } from './notice.ts';
import type { HandlingNotice } from './types.ts';

function Section({ label, children }: { label: string; children: ReactNode }) {
  return (
    <Box sx={{ mt: 2 }}>
      <Typography variant="overline" sx={{ fontWeight: 700, display: 'block' }}>
        {label}
      </Typography>
      {children}
    </Box>
  );
}

function Headlines({ parsed }: { parsed: ParsedNotice }) {
  return (
    <Box>
      <Typography variant="h6" sx={{ fontWeight: 700 }}>
        {parsed.headline}
      </Typography>
      {parsed.subHeadline && <Typography color="text.secondary">{parsed.subHeadline}</Typography>}
    </Box>
  );
}

function NoInformation({ kind }: { kind: NoticeKind }) {
  return (
    <Box sx={{ textAlign: 'center', py: 3 }}>
      <Typography variant="h6">{NO_INFO[kind].title}</Typography>
      <Typography color="text.secondary">{NO_INFO[kind].line}</Typography>
    </Box>
  );
}

interface PopupShellProps {
  open: boolean;
  title: string;
  line: string;
  onClose(): void;
  actions: ReactNode;
  children: ReactNode;
  testId: string;
}

function PopupShell({ open, title, line, onClose, actions, children, testId }: PopupShellProps) {
  return (
    <Dialog open={open} onClose={onClose} fullWidth maxWidth="sm" data-testid={testId}>
      <DialogTitle sx={{ pr: 6 }}>
        {title}
        <Typography variant="body2" color="text.secondary">
          {line}
        </Typography>
        <IconButton aria-label="close" onClick={onClose} sx={{ position: 'absolute', right: 8, top: 8 }}>
          <CloseIcon />
        </IconButton>
      </DialogTitle>
      <DialogContent dividers>{children}</DialogContent>
      <DialogActions>{actions}</DialogActions>
    </Dialog>
  );
}

export interface NoticePopupProps {
  open: boolean;
  notice: HandlingNotice | null;
  onClose(): void;
}

export function ErrorHandlingPopup({ open, notice, onClose }: NoticePopupProps) {
  const parsed = parseNotice('error', notice);
  return (
    <PopupShell
      open={open}
      title="Error Handling"
      line="Detailed error information and resolution steps"
      onClose={onClose}
      testId="error-handling-popup"
      actions={
        <Button variant="contained" onClick={onClose}>
          Close
        </Button>
      }
    >
      {parsed ? (
        <>
          <Headlines parsed={parsed} />
          <Section label="TIMESTAMP">
            <Typography>{parsed.parts[0]}</Typography>
          </Section>
          <Section label="ERROR CODE">
            <Chip color="error" label={parsed.parts[1]} />
          </Section>
          <Section label="ERROR MESSAGE">
            <Alert severity="error">{parsed.parts[2]}</Alert>
          </Section>
          <Section label="RESOLUTION INSTRUCTION">
            <Alert severity="info">{parsed.parts[3]}</Alert>
          </Section>
          <Section label="COMPONENT TYPE">
            <Typography>{parsed.parts[4]}</Typography>
          </Section>
          <Section label="SUB COMPONENT">
            <Typography>{parsed.parts[5]}</Typography>
          </Section>
        </>
      ) : (
        <NoInformation kind="error" />
      )}
    </PopupShell>
  );
}

export interface ResumePopupProps extends NoticePopupProps {
  /** "OK": closes this pop-up and the error pop-up together. */
  onOk(): void;
}

export function ResumeHandlingPopup({ open, notice, onClose, onOk }: ResumePopupProps) {
  const parsed = parseNotice('resume', notice);
  return (
    <PopupShell
      open={open}
      title="Resume Handling"
      line="All components are ready — you can safely resume operation"
      onClose={onClose}
      testId="resume-handling-popup"
      actions={
        <Button variant="contained" color="success" onClick={onOk}>
          OK
        </Button>
      }
    >
      {parsed ? (
        <>
          <Headlines parsed={parsed} />
          <Section label="TIMESTAMP">
            <Typography>{parsed.parts[0]}</Typography>
          </Section>
          <Section label="STATUS">
            <Chip color="success" label={resumeStatus(parsed.parts)} />
          </Section>
          <Section label="CONNECTION MESSAGE">
            <Alert severity="success">
              {resumeMessageLines(parsed.parts).map((l, i) => (
                <div key={i}>{l}</div>
              ))}
            </Alert>
          </Section>
        </>
      ) : (
        <NoInformation kind="resume" />
      )}
    </PopupShell>
  );
}
