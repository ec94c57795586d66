// Colour classes of run and trial status words (the services set the words; we only show them).

export type StatusClass = 'default' | 'info' | 'warning' | 'success' | 'secondary' | 'error';

const ERRORS: Record<string, StatusClass> = {
  ERROR: 'error',
  'ERROR TIMEOUT': 'error',
  'ERROR TIMEOUT SERVER': 'error',
};

const MONITOR: Record<string, StatusClass> = {
  IDLE: 'default',
  ONGOING: 'warning',
  PAUSED: 'info',
  SUCCESS: 'success',
  SKIP: 'secondary',
  ...ERRORS,
};

const TRIAL_LIST: Record<string, StatusClass> = {
  IDLE: 'default',
  ACTIVE: 'info',
  ONGOING: 'warning',
  SKIP: 'secondary',
  FINISHED: 'success',
  STOPPED: 'error',
  ...ERRORS,
};

const TRIAL_SCREEN: Record<string, StatusClass> = { ...MONITOR, PAUSED: 'default' };

function lookup(table: Record<string, StatusClass>, word: unknown): StatusClass {
  return typeof word === 'string' && Object.hasOwn(table, word) ? table[word] : 'default';
}

/** Run rows on the module trial monitors. */
export function monitorStatusClass(word: unknown): StatusClass {
  return lookup(MONITOR, word);
}

/** Trials in the trial lists. */
export function trialListStatusClass(word: unknown): StatusClass {
  return lookup(TRIAL_LIST, word);
}

/** Instruction and formula trial screens, the histories and the resume rows: "PAUSED" is neutral. */
export function trialScreenStatusClass(word: unknown): StatusClass {
  return lookup(TRIAL_SCREEN, word);
}
