export { readNotices, writeNotices } from './texts.ts';
export type { ReadNotices, OneNotices, WriteNotices } from './texts.ts';
export { runWrite } from './runWrite.ts';
export { extractIdFromMessage } from './messageId.ts';
