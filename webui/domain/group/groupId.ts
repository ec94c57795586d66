// A group create answers only with a message; the new group's id stands behind "ID:".
import { extractIdFromMessage } from '../../core/notices/messageId.ts';

export const GROUP_ID_PATTERN = /ID:\s*([A-Za-z0-9]+)/;

/** The new group's id in a create answer ("... ID: GRP0C3"), or null. */
export function newGroupId(text: unknown): string | null {
  return extractIdFromMessage(text, GROUP_ID_PATTERN);
}
