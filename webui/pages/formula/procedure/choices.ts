// The holder and machine choices of the procedure forms.
import type { ReadNotices } from '../../../core/notices/index.ts';

export interface HolderChoice {
  holder_id: string;
  holder_name: string;
}

export interface MachineChoice {
  machine_id: string;
  machine_name: string;
}

export const HOLDERS: ReadNotices = { success: 'Success get data holder', serverError: 'Failed to get data holder', networkError: 'Failed to get data holder', notFoundCase: false };
