// Colours of an analysis entry's status word, on the queue and in the analysis history.

export type AnalysisStatusColour = 'default' | 'info' | 'warning' | 'success';

const STATUS_COLOURS: Readonly<Record<string, AnalysisStatusColour>> = {
  ON_PROGRES: 'info',
  ON_PROCESS: 'info',
  CLEANING: 'info',
  WAITING: 'warning',
  PENDING: 'warning',
  FINISH: 'success',
  ACTIVE: 'success',
};

/** Neutral for "DRAFT" and any word the screens do not know. */
export function analysisStatusColour(status: unknown): AnalysisStatusColour {
  const word = typeof status === 'string' ? status : '';
  return Object.prototype.hasOwnProperty.call(STATUS_COLOURS, word) ? STATUS_COLOURS[word]! : 'default';
}
