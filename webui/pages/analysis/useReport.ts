// The final PDF report: fetched as bytes, then saved under its report name or printed in a window
// of its own. Only an answer that is a PDF counts: an error envelope or page is never saved.
import { useState } from 'react';
import { readFile } from '../../core/services/envelope.ts';
import type { AnalysisEntry } from '../../core/services/MonitoringQueueService.ts';
import { QcService } from '../../core/services/QcService.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { printDocument, saveDocument } from '../../core/ui/documentFile.ts';
import { notify } from '../../core/ui/notify.tsx';
import { PDF_SIGNATURE, reportFileName, text } from './analysis.ts';
import type { StoredAnalysis } from './useAnalysis.ts';

export const PDF_TYPE = 'application/pdf';
const FAILED = 'Failed to process PDF';

export interface ReportController {
  download(): void;
  print(): void;
  busy: boolean;
}

export function useReport(stored: StoredAnalysis, header: AnalysisEntry | undefined): ReportController {
  const [busy, setBusy] = useState(false);
  const run = useDebouncedAction(async (how: 'download' | 'print') => {
    const analysisType = text(header?.analysis_type);
    const purpose = text(header?.purpose_of_injection);
    setBusy(true);
    const r = await readFile(QcService.downloadPDF(stored.ids, stored.analysisId, analysisType, purpose), PDF_SIGNATURE);
    setBusy(false);
    if (!r.ok) {
      notify('error', FAILED);
      return;
    }
    if (how === 'download') {
      const name = reportFileName({
        company: text(stored.ids.company_id),
        classification: text(stored.ids.factory_classification_id),
        factory: text(stored.ids.factory_id),
        analysis: stored.analysisId,
        analysisType,
        purpose,
      });
      if (saveDocument(r.bytes, name, PDF_TYPE)) notify('success', 'PDF downloaded successfully');
      else notify('error', FAILED);
    } else if (printDocument(r.bytes, PDF_TYPE)) notify('success', 'Opening print dialog');
    else notify('error', FAILED);
  });
  return { download: () => run('download'), print: () => run('print'), busy };
}
