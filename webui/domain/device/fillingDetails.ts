// What the two filling-details pages share: their stored keys, the container read's notices, the
// history table and the level check of their one container.
import { useCallback, useState } from 'react';
import { hasAccess } from '../../core/access/hasAccess.ts';
import type { PermissionId } from '../../core/access/permissions.ts';
import type { ListTexts } from '../../core/services/envelope.ts';
import { HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { notify } from '../../core/ui/notify.tsx';
import type { Column } from '../../core/ui/PagedTable.tsx';
import { isLevelFailure, type SupportReply } from './reply.ts';
import { readSetupFactory, type SetupFactory } from './SetupPageFrame.tsx';
import type { SupportCommands } from './useSupportCommands.ts';

export interface FillingKeys {
  userId: string;
  companyId: string;
  processTypeId: string;
  /** `PositionID` as stored (text); the commands send it as a number. */
  positionId: string;
}

export function readFillingKeys(): FillingKeys {
  const get = (k: string) => sessionStore.getItem(k) ?? '';
  return { userId: get(SessionKey.userId), companyId: get(SessionKey.companyId), processTypeId: get(HandOverKey.processTypeId), positionId: get(HandOverKey.positionId) };
}

export interface FillingPage {
  factory: SetupFactory;
  keys: FillingKeys;
  /** The page's setting right: the buttons that change the container. */
  canSet: boolean;
  /** The stored position (text). */
  position: string;
  /** The position as the commands send it. */
  sent: number;
}

/** The keys a filling-details page reads once, when it opens. */
export function useFillingPage(settingRight: PermissionId): FillingPage {
  const [factory] = useState(readSetupFactory);
  const [keys] = useState(readFillingKeys);
  return { factory, keys, canSet: hasAccess(settingRight), position: keys.positionId, sent: Number(keys.positionId) };
}

/** The container read's notices, named after what the page fills (such as "dissolution filling"). */
export function containerNotices(subject: string): { notices: ListTexts; emptyNotice: { kind: 'info'; text: string } } {
  return {
    notices: {
      success: `Success get data ${subject}`,
      notFound: `No ${subject} data found`,
      notFoundAsInfo: true,
      serverError: `Failed to get data ${subject}`,
      networkError: `Failed to get data ${subject}`,
    },
    emptyNotice: { kind: 'info', text: `No ${subject} data found` },
  };
}

export const HISTORY_NOTICES: ListTexts = {
  success: 'Success get history data',
  notFound: 'No history data found',
  notFoundAsInfo: true,
  serverError: 'Failed to get history data',
  networkError: 'Failed to get history data',
};
export const EMPTY_HISTORY_NOTICE = { kind: 'info', text: 'No history data found' } as const;
export const HISTORY_PAGE_SIZES: readonly number[] = [10, 25, 50];
/** A history list's notices and page sizes, for `useListController`. */
export const HISTORY_LIST = { notices: HISTORY_NOTICES, emptyNotice: EMPTY_HISTORY_NOTICE, pageSizes: HISTORY_PAGE_SIZES };

export interface HistoryEntry {
  logid: string;
  created_at: string;
  created_by: string;
}

/** "Log ID", then the time and the user under the page's headings. */
export function historyColumns<Row extends HistoryEntry>(at: string, by: string): Column<Row>[] {
  return [
    { id: 'logid', label: 'Log ID', render: (r) => displayText(r.logid) },
    { id: 'created_at', label: at, render: (r) => displayText(r.created_at) },
    { id: 'created_by', label: by, render: (r) => displayText(r.created_by) },
  ];
}

export interface LevelCheckTexts {
  /** The send failed. */
  failed: string;
  /** The reply failed the level failure test. */
  deviceError: string;
  updated: string;
}

export interface LevelCheck {
  /** "status_" + position. */
  key: string;
  waiting: boolean;
  error: boolean;
  refresh(): void;
  /** A "CHECK_LEVEL" reply for the page's position: ends the wait and shows its notice. */
  apply(reply: SupportReply): void;
}

/** The level check of the page's one container ("CHECK_LEVEL" under "status_" + position). */
export function useLevelCheck(commands: SupportCommands, position: string, texts: LevelCheckTexts, onFailed?: () => void): LevelCheck {
  const key = `status_${position}`;
  const [error, setError] = useState(false);
  const { run, wait } = commands;
  const { failed } = texts;
  const refresh = useCallback(() => {
    setError(false);
    run({
      key,
      purpose: 'CHECK_LEVEL',
      positions: [Number(position)],
      onSent: () => notify('info', 'Refreshing status...'),
      onFailed: () => {
        onFailed?.();
        notify('error', failed);
        setError(true);
      },
    });
  }, [run, key, position, failed, onFailed]);
  return {
    key,
    waiting: wait.isWaiting(key),
    error,
    refresh,
    apply: (reply) => {
      wait.release(key);
      const bad = isLevelFailure(reply.status);
      setError(bad);
      if (bad) notify('error', texts.deviceError);
      else notify('success', texts.updated);
    },
  };
}
