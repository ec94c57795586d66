export { CalibrationFrame, CalibrationGuard, canCalibrate } from './CalibrationFrame.tsx';
export type { CalibrationFrameProps } from './CalibrationFrame.tsx';
export { factoryRoute, readCalibrationKeys, resetOwner, sharedResetNotices } from './calibrationKeys.ts';
export type { CalibrationKeys } from './calibrationKeys.ts';
export { ResetDialog, useCalibrationReset } from './ResetDialog.tsx';
export type { CalibrationReset, ResetTexts } from './ResetDialog.tsx';
