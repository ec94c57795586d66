import { isValidElement, useSyncExternalStore, type ReactNode } from 'react';
import { Alert, Box, CircularProgress, Stack } from '@mui/material';

// Notifications live in a module-level store so that code outside React (the session gate,
// logout) can raise them; <NotificationHost/> draws them once at the top centre.

export type NotifyKind = 'success' | 'error' | 'info' | 'loading' | (string & {});

export interface NoticeOptions {
  /** Milliseconds; custom notices only. */
  duration?: number;
  severity?: 'success' | 'error' | 'info' | 'warning';
}

export interface Notice {
  id: number;
  kind: NotifyKind;
  content: ReactNode;
  severity: 'success' | 'error' | 'info' | 'warning';
  loading: boolean;
}

export type Notify = (kind: NotifyKind, content: unknown, options?: NoticeOptions) => void;

export const SYSTEM_ERROR_TEXT =
  "We're sorry, a system error has occurred. Please contact your system administrator.";

export const NOTICE_DURATION = { success: 2000, error: 4000, info: 4000, custom: 4000 } as const;

let notices: Notice[] = [];
let nextId = 1;
let loadingShown = false;
const timers = new Map<number, ReturnType<typeof setTimeout>>();
const listeners = new Set<() => void>();

function emit() {
  for (const l of listeners) l();
}

function dismissAll(): void {
  for (const t of timers.values()) clearTimeout(t);
  timers.clear();
  notices = [];
  loadingShown = false;
  emit();
}

function dismiss(id: number): void {
  const t = timers.get(id);
  if (t) clearTimeout(t);
  timers.delete(id);
  notices = notices.filter((n) => n.id !== id);
  emit();
}

function push(notice: Omit<Notice, 'id'>, duration: number | null): void {
  const id = nextId++;
  notices = [...notices, { ...notice, id }];
  if (duration !== null) timers.set(id, setTimeout(() => dismiss(id), duration));
  emit();
}

/** Failed HTTP call carrying an answer (axios-shaped): its body. */
function answerBody(value: object): unknown {
  const response = (value as { response?: { data?: unknown } }).response;
  return response && 'data' in response ? response.data : undefined;
}

/** The text an error notice shows for any thrown or given value. */
export function errorText(value: unknown): string {
  if (typeof value === 'string') return value;
  if (value && typeof value === 'object') {
    const body = answerBody(value);
    if (typeof body === 'string' && body !== '') return body;
    if (body && typeof body === 'object') {
      const message = (body as { error?: { message?: unknown } }).error?.message;
      if (typeof message === 'string' && message !== '') return message;
      return JSON.stringify(body);
    }
  }
  return SYSTEM_ERROR_TEXT;
}

function asText(value: unknown): string {
  return typeof value === 'string' ? value : value == null ? '' : String(value);
}

export const notify: Notify = (kind, content, options) => {
  switch (kind) {
    case 'success':
      dismissAll();
      push({ kind, content: asText(content), severity: 'success', loading: false }, NOTICE_DURATION.success);
      return;
    case 'error':
      dismissAll();
      push({ kind, content: errorText(content), severity: 'error', loading: false }, NOTICE_DURATION.error);
      return;
    case 'info':
      dismissAll();
      push({ kind, content: asText(content), severity: 'info', loading: false }, NOTICE_DURATION.info);
      return;
    case 'loading':
      loadingShown = true;
      push({ kind, content: asText(content), severity: 'info', loading: true }, null);
      return;
    default: {
      if (loadingShown) dismissAll();
      const node = isValidElement(content) ? content : asText(content);
      push(
        { kind, content: node, severity: options?.severity ?? 'info', loading: false },
        options?.duration ?? NOTICE_DURATION.custom,
      );
    }
  }
};

export const notices$ = {
  subscribe(listener: () => void) {
    listeners.add(listener);
    return () => listeners.delete(listener);
  },
  get: () => notices,
  dismissAll,
};

/** [notify, dismissAll] */
export function useNotify(): readonly [Notify, () => void] {
  return [notify, dismissAll] as const;
}

export function NotificationHost() {
  const list = useSyncExternalStore(notices$.subscribe, notices$.get, notices$.get);
  return (
    <Box
      sx={{
        position: 'fixed',
        top: 16,
        left: '50%',
        transform: 'translateX(-50%)',
        zIndex: (t) => t.zIndex.snackbar + 10,
        pointerEvents: 'none',
      }}
    >
      <Stack spacing={1} sx={{ alignItems: 'center' }}>
        {list.map((n) => (
          <Alert
            key={n.id}
            severity={n.severity}
            variant="filled"
            icon={n.loading ? <CircularProgress size={18} color="inherit" /> : undefined}
            onClose={() => dismiss(n.id)}
            data-kind={n.kind}
            // Each notice is told apart even when it takes over the element of the one it replaced.
            data-notice={n.id}
            sx={{ pointerEvents: 'auto', minWidth: 280, maxWidth: 560, whiteSpace: 'pre-line' }}
          >
            {n.content}
          </Alert>
        ))}
      </Stack>
    </Box>
  );
}
