// The button codes both instruction forms pick from.
import { useChoices } from '../../core/form/index.ts';
import type { ReadNotices } from '../../core/notices/index.ts';
import { HplcButtonInstructionService, type ButtonCode } from '../../core/services/HplcButtonInstructionService.ts';

const CREATE: ReadNotices = {
  success: 'Success to get button code',
  serverError: 'Server error: Failed to get button code',
  networkError: 'Network error: Failed to get button code',
  notFoundCase: false,
};
const DETAIL: ReadNotices = {
  serverError: 'Server error: Failed to get button codes',
  networkError: 'Network error: Failed to get button codes',
  notFoundCase: false,
};

export function useButtonCodes(page: 'create' | 'detail') {
  return useChoices<ButtonCode>({ load: () => HplcButtonInstructionService.getButtonCode<ButtonCode>(), notices: page === 'create' ? CREATE : DETAIL });
}
