import { Step, StepButton, StepLabel, Stepper } from '@mui/material';

export interface StepBarProps {
  steps: readonly string[];
  /** The step shown, from 0. */
  active: number;
  /** Steps drawn with their completed mark. */
  completed?: (index: number) => boolean;
  /** A click on a step; without it the steps are not clickable. */
  onStep?(index: number): void;
  /** Which steps may be clicked (default: all, when `onStep` is given). */
  canOpen?: (index: number) => boolean;
}

/** The steps of a wizard, with completed marks and clickable steps. */
export function StepBar({ steps, active, completed, onStep, canOpen }: StepBarProps) {
  return (
    <Stepper nonLinear={onStep !== undefined} activeStep={active} alternativeLabel sx={{ mb: 3 }}>
      {steps.map((label, i) => {
        const done = completed?.(i) ?? false;
        return (
          <Step key={label} completed={done}>
            {onStep ? (
              <StepButton onClick={() => onStep(i)} disabled={canOpen ? !canOpen(i) : false}>
                {label}
              </StepButton>
            ) : (
              <StepLabel>{label}</StepLabel>
            )}
          </Step>
        );
      })}
    </Stepper>
  );
}
