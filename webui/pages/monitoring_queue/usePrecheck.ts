// Start's readiness check: one finding at a time, each in its own dialog, until the backend answers "TRUE".
import { useCallback, useRef, useState } from 'react';
import type { AxiosResponse } from 'axios';
import { errorMessage, readOne, writeResult } from '../../core/services/envelope.ts';
import { PrecheckService, type PrecheckSubject } from '../../core/services/PrecheckService.ts';
import { FactoryKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { notify } from '../../core/ui/notify.tsx';
import { useLatestRead } from '../../core/ui/useLatestRead.ts';
import { type Finding, type Indicator, NO_FINDING, PRECHECK_TEXTS, readPrecheck } from './precheck.ts';

export interface OpenCheck {
  /** Changes with every finding, so a dialog opened again starts afresh. */
  key: string;
  indicator: Indicator;
  finding: Finding;
}

export interface PrecheckController {
  /** Open dialogs, the latest last. */
  checks: OpenCheck[];
  busy: boolean;
  /** Asks for the pre-check of an analysis (debounced). */
  start(analysisId: string): void;
  /** The debounced save of a dialog that stays open. */
  confirm(finding: Finding): void;
  /** The save made at once; resolves whether it was stored. */
  confirmNow(finding: Finding): Promise<boolean>;
  close(indicator: Indicator): void;
}

const SAVE_TEXTS = {
  success: 'Success save confirmation precheck',
  serverError: 'Failed to save confirmation',
  networkError: 'Network error: Failed to save confirmation',
  failureFrom: 'error',
} as const;

function attempt<T>(call: () => Promise<AxiosResponse<T>>): Promise<AxiosResponse<T>> {
  try {
    return call();
  } catch (error) {
    return Promise.reject(error);
  }
}

function subjectOf(analysisId: string): PrecheckSubject {
  const get = (key: string) => sessionStore.getItem(key) ?? '';
  return {
    company_id: get(SessionKey.companyId),
    factory_classification_id: get(FactoryKey.classificationId),
    factory_id: get(FactoryKey.factoryId),
    analysis_id: analysisId,
    user_id: get(SessionKey.userId),
  };
}

export function usePrecheck(): PrecheckController {
  const [checks, setChecks] = useState<OpenCheck[]>([]);
  const [running, setRunning] = useState(0);
  // The pre-check state the last answer left; each dialog keeps its own copy.
  const kept = useRef<Finding>(NO_FINDING);
  const subject = useRef<PrecheckSubject | null>(null);
  const opened = useRef(0);
  const latest = useLatestRead();

  const track = useCallback(
    async <T>(work: Promise<T>): Promise<T> => {
      setRunning((n) => n + 1);
      try {
        return await work;
      } finally {
        if (latest.isMounted()) setRunning((n) => n - 1);
      }
    },
    [latest],
  );

  const check = async (s: PrecheckSubject) => {
    const read = await track(readOne<unknown>(attempt(() => PrecheckService.getPrecheckForAnalysis(s)), PRECHECK_TEXTS));
    if (!latest.isMounted()) return;
    if (!read.ok) {
      if (read.notice) notify('error', read.notice.text);
      return;
    }
    const out = readPrecheck(read.value, kept.current, errorMessage(read.body));
    if (out.kind === 'pass') {
      notify('success', out.notice);
      return;
    }
    if (out.finding) kept.current = out.finding;
    if (out.kind === 'open') {
      const next: OpenCheck = { key: `${out.indicator}-${++opened.current}`, indicator: out.indicator, finding: out.finding };
      setChecks((list) => [...list.filter((c) => c.indicator !== out.indicator), next]);
      if (out.notice) notify('error', out.notice);
    } else if (out.kind === 'fail') {
      notify('error', out.notice);
    }
  };
  const checkLater = useDebouncedAction(check);

  const save = async (finding: Finding): Promise<boolean> => {
    const s = subject.current;
    if (!s) return false;
    const result = await track(
      writeResult(
        attempt(() =>
          PrecheckService.saveConfirmationPrecheckForAnalysis({ ...s, step_no: finding.step_no, indicator: finding.indicator, need_change: finding.need_change }),
        ),
        SAVE_TEXTS,
      ),
    );
    if (!latest.isMounted()) return result.ok;
    if (result.ok) {
      notify('success', SAVE_TEXTS.success);
      // The next finding (or "TRUE") follows for the same analysis.
      checkLater(s);
    } else if (result.notice) {
      notify('error', result.notice.text);
    }
    return result.ok;
  };
  const saveLater = useDebouncedAction(save);

  return {
    checks,
    busy: running > 0,
    start: (analysisId) => {
      const s = subjectOf(analysisId);
      subject.current = s;
      checkLater(s);
    },
    confirm: saveLater,
    confirmNow: save,
    close: (indicator) => setChecks((list) => list.filter((c) => c.indicator !== indicator)),
  };
}
