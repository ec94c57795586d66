// The pick lists of the template form, each read once with its own notices.
import { useChoices } from '../../core/form/useChoices.ts';
import type { ReadNotices } from '../../core/notices/texts.ts';
import type { Row } from '../../core/services/envelope.ts';
import { DissolutionSettingService } from '../../core/services/DissolutionSettingService.ts';
import { HplcColumnService } from '../../core/services/HplcColumnService.ts';
import { QcService } from '../../core/services/QcService.ts';
import { TemplateProcessService } from '../../core/services/TemplateProcessService.ts';
import { FactoryKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { text } from './body.ts';

/** "Success get data " + subject and its two failures; any error code is a failure. */
function subjectNotices(subject: string): ReadNotices {
  return {
    success: `Success get data ${subject}`,
    serverError: `Server error: Failed to get data ${subject}`,
    networkError: `Network error: Failed to get data ${subject}`,
    notFoundCase: false,
  };
}

const ANALYSIS_TYPE_NOTICES: ReadNotices = {
  success: 'Success get data type of analysis',
  serverError: 'Server error: Failed to get type of analysis',
  networkError: 'Network error: Failed to get data type of analysis',
  notFoundCase: false,
};

const HOSE_NOTICES: ReadNotices = {
  success: 'Success get hose volume',
  serverError: 'Server error: Failed to get hose volume',
  networkError: 'Network error: Failed to get hose volume',
  notFoundCase: false,
};

/** The texts of a pick list, whether it sends rows with the field or the texts themselves. */
export function pickTexts(rows: readonly unknown[], field: string): string[] {
  const values = rows.map((r) => (typeof r === 'string' ? r : text((r as Row | null)?.[field])));
  return [...new Set(values.filter((v) => v !== ''))];
}

export interface HplcColumn {
  hplc_column_id: string;
  hplc_column_name: string;
}

export interface TemplatePickLists {
  productUnits: string[];
  solutionTypes: string[];
  sampleOrigins: string[];
  analysisTypes: string[];
  mixerTypes: string[];
  columns: HplcColumn[];
  /** `hose_volume_ml` of the working classification's first dissolution setting; "" when unknown. */
  hoseVolume: string;
}

export function useTemplatePickLists(): TemplatePickLists {
  const units = useChoices<unknown>({ load: () => TemplateProcessService.getProductUnit<unknown>(), notices: subjectNotices('product unit') });
  const solution = useChoices<unknown>({ load: () => TemplateProcessService.getSolutuionAnalysisType<unknown>(), notices: subjectNotices('type of solution analysis') });
  const mixers = useChoices<unknown>({ load: () => QcService.getDissolutionMixerType<unknown>(), notices: subjectNotices('mixer type') });
  const origins = useChoices<unknown>({ load: () => TemplateProcessService.getSampleOrigin<unknown>(), notices: subjectNotices('sample origin') });
  const analysis = useChoices<unknown>({ load: () => TemplateProcessService.getAnaysisType<unknown>(), notices: ANALYSIS_TYPE_NOTICES });
  const columns = useChoices<HplcColumn>({ load: () => HplcColumnService.getHplcColumn<HplcColumn>('', { page: 0, limit: 0 }), notices: subjectNotices('HPLC column type') });
  const hose = useChoices<Row>({
    load: () => DissolutionSettingService.getDissolutionSetting(sessionStore.getItem(FactoryKey.classificationId) ?? '', '', { page: 0, limit: 0 }),
    notices: HOSE_NOTICES,
  });
  return {
    productUnits: pickTexts(units.options, 'product_unit'),
    solutionTypes: pickTexts(solution.options, 'solution_analysis_type'),
    sampleOrigins: pickTexts(origins.options, 'sample_origin'),
    analysisTypes: pickTexts(analysis.options, 'analysis_type'),
    mixerTypes: pickTexts(mixers.options, 'mixer_type'),
    columns: columns.options.filter((c) => c !== null && typeof c === 'object'),
    hoseVolume: text(hose.options[0]?.hose_volume_ml),
  };
}
