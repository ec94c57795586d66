// What both analysis screens share: the stored ids (never the route's) and the analysis read.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { readOne } from '../../core/services/envelope.ts';
import { MonitoringQueueService } from '../../core/services/MonitoringQueueService.ts';
import type { WorkingIds } from '../../core/services/QcService.ts';
import { FactoryKey, HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { notify } from '../../core/ui/notify.tsx';
import { readAnalysis, type AnalysisView } from './analysis.ts';

export interface StoredAnalysis {
  ids: WorkingIds;
  analysisId: string;
  userId: string;
  groupOrderNum: string;
}

export function useStoredAnalysis(): StoredAnalysis {
  return useMemo(() => {
    const get = (key: string) => sessionStore.getItem(key) ?? '';
    return {
      ids: { company_id: get(SessionKey.companyId), factory_classification_id: get(FactoryKey.classificationId), factory_id: get(FactoryKey.factoryId) },
      analysisId: get(HandOverKey.analysisId),
      userId: get(SessionKey.userId),
      groupOrderNum: get(HandOverKey.groupOrderNum),
    };
  }, []);
}

const NOTICES = {
  success: 'Success get analysis details',
  serverError: 'Server error: Failed to get analysis details',
  networkError: 'Network error: Failed to get analysis details',
};

export interface AnalysisRead {
  /** Null until the first read succeeds; a failed read keeps what was shown. */
  view: AnalysisView | null;
  loading: boolean;
  reload(): void;
}

/** Reads the analysis when the screen opens; `groupOrderNum` "" asks for every entry. */
export function useAnalysisRead(stored: StoredAnalysis, groupOrderNum: string, onLoaded?: (view: AnalysisView) => void): AnalysisRead {
  const [view, setView] = useState<AnalysisView | null>(null);
  const [loading, setLoading] = useState(false);
  const after = useRef(onLoaded);
  after.current = onLoaded;
  const read = useDebouncedAction(async () => {
    setLoading(true);
    const r = await readOne<unknown>(MonitoringQueueService.getAnalysisByID<unknown>(stored.ids.company_id, stored.analysisId, groupOrderNum), NOTICES);
    setLoading(false);
    if (r.notice) notify(r.notice.kind, r.notice.text);
    if (!r.ok) return;
    const next = readAnalysis(r.value);
    setView(next);
    after.current?.(next);
  });
  useEffect(() => {
    read();
  }, [read]);
  const reload = useCallback(() => read(), [read]);
  return { view, loading, reload };
}
