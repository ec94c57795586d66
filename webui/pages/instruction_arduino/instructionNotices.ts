// Texts the instruction list shares with the group screens, which reuse them as they stand.
import type { ReadNotices, WriteNotices } from '../../core/notices/texts.ts';

export const INSTRUCTIONS_READ: ReadNotices = {
  success: 'Success get data Instruction Arduino',
  notFound: 'Instruction Arduino not found',
  serverError: 'Failed to get data Instruction Arduino',
  networkError: 'Failed to get data Instruction Arduino',
};

export const INSTRUCTION_DELETE: WriteNotices = {
  success: 'Succeed Delete Instruction Arduino',
  successFrom: 'none',
  failureFrom: 'error',
  serverError: 'Delete Instruction Arduino failed',
  networkError: 'Delete Instruction Arduino failed',
};
