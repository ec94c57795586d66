// Pre-run readiness check and its confirmation (main backend, long time-out: the check drives the instruments).
import { LONG_TIMEOUT, MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, MessageEnvelope } from './envelope.ts';
import { query } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL, LONG_TIMEOUT);

/** Whose analysis is checked, from the session and the queue. */
export interface PrecheckSubject {
  company_id: string;
  factory_classification_id: string;
  factory_id: string;
  analysis_id: string;
  user_id: string;
}

/** One finding: everything passes ("TRUE"), or the first check that fails ("INVALID") or needs a confirmation ("WARN"). */
export interface PrecheckAnswer {
  status?: string;
  indicator?: string;
  message?: string;
  description?: string;
  /** "Y" when the set-up must be changed rather than only confirmed. */
  need_change?: string;
  analysis_id?: string;
  step_no?: string | number;
  /** What was found on the machine set; rows by check kind. */
  current_detail?: unknown;
  /** What the analysis needs. */
  setting_detail?: unknown;
}

export interface PrecheckConfirmation extends PrecheckSubject {
  step_no: string | number;
  indicator: string;
  need_change: string;
}

export const PrecheckService = {
  getPrecheckForAnalysis(s: PrecheckSubject): Answer<Envelope<PrecheckAnswer>> {
    return main.get(
      `/manufacture/master/getprecheckforanalysis${query([
        ['company_id', s.company_id],
        ['factory_classification_id', s.factory_classification_id],
        ['factory_id', s.factory_id],
        ['analysis_id', s.analysis_id],
        ['user_id', s.user_id],
      ])}`,
    );
  },
  saveConfirmationPrecheckForAnalysis(c: PrecheckConfirmation): Answer<MessageEnvelope> {
    // The body in the services' own field order.
    return main.post('/manufacture/master/saveconfirmationprecheckforanalysis', {
      company_id: c.company_id,
      factory_classification_id: c.factory_classification_id,
      factory_id: c.factory_id,
      analysis_id: c.analysis_id,
      step_no: c.step_no,
      indicator: c.indicator,
      need_change: c.need_change,
      user_id: c.user_id,
    });
  },
};
