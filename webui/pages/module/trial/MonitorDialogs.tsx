// The monitor's dialogs, pop-ups and spinner, drawn from the controller's dialog states.
import { memo } from 'react';
import { ErrorHandlingPopup, ResumeHandlingPopup } from '../../../core/events/NoticePopups.tsx';
import { ModalSpinner } from '../../../core/ui/ModalSpinner.tsx';
import { ArduinoStatusDialog } from './ArduinoStatusDialog.tsx';
import { ResumeDialog, StopDialog } from './RunDialogs.tsx';
import type { ArduinoDialogState, PopupsState, ResumeDialogState, StopDialogState } from './useModuleTrialMonitor.ts';

export interface MonitorDialogsProps {
  stop: StopDialogState;
  resume: ResumeDialogState;
  arduino: ArduinoDialogState;
  popups: PopupsState;
  busy: boolean;
}

export const MonitorDialogs = memo(function MonitorDialogs({ stop, resume, arduino, popups, busy }: MonitorDialogsProps) {
  return (
    <>
      <StopDialog open={stop.open} notes={stop.notes} onNotes={stop.setNotes} onCancel={stop.cancel} onConfirm={stop.confirm} />
      <ResumeDialog open={resume.open} rows={resume.rows} selected={resume.selected} onCancel={resume.cancel} onConfirm={resume.confirm} />
      <ArduinoStatusDialog
        open={arduino.open}
        loading={arduino.loading}
        services={arduino.services}
        onRefresh={arduino.refresh}
        onClose={arduino.close}
        onStartAnyway={arduino.startAnyway}
      />
      <ErrorHandlingPopup open={popups.error.open} notice={popups.error.notice} onClose={popups.closeError} />
      <ResumeHandlingPopup open={popups.resume.open} notice={popups.resume.notice} onClose={popups.closeResume} onOk={popups.okResume} />
      <ModalSpinner open={busy} title="Loading Monitoring Trial Details..." message="Please wait while we fetch the trial information..." />
    </>
  );
});
