// Notice texts of list and detail screens: a fixed opening and the screen's record-kind word.
// Screens whose texts differ pass their own over these.

export interface ReadNotices {
  success: string;
  serverError: string;
  networkError: string;
  /** An answer with an error code and count 0. */
  notFound: string;
  notFoundAs: 'success' | 'error';
}

export interface WriteNotices {
  success: string;
  serverError: string;
  networkError: string;
  /** Where a failed answer's own text comes from: `data` (most writes) or `error.message`. */
  errorFrom: 'data' | 'message';
  /** The code that means saved (200 for the operator's password reset only). */
  successCode?: number;
}

function capitalised(word: string): string {
  return word.charAt(0).toUpperCase() + word.slice(1);
}

/** "company" gives "Success get data company", ..., "Company not found". */
export function readNotices(kind: string, overrides: Partial<ReadNotices> = {}): ReadNotices {
  return {
    success: `Success get data ${kind}`,
    serverError: `Server error: Failed to get data ${kind}`,
    networkError: `Network error: Failed to get data ${kind}`,
    notFound: `${capitalised(kind)} not found`,
    notFoundAs: 'success',
    ...overrides,
  };
}

/** ("company", "add") gives "Success add data company", "Server error: Failed to add data company", ... */
export function writeNotices(kind: string, verb: string, overrides: Partial<WriteNotices> = {}): WriteNotices {
  return {
    success: `Success ${verb} data ${kind}`,
    serverError: `Server error: Failed to ${verb} data ${kind}`,
    networkError: `Network error: Failed to ${verb} data ${kind}`,
    errorFrom: 'data',
    ...overrides,
  };
}
