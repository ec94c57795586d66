// Notices raised many times in one task (a frame of device replies, each with its notice): each
// would replace the one before it before anything is drawn, so only the last is shown, once the
// task's code has run. A burst of replies then costs one notice a frame, not one a reply.
import { notify, type NotifyKind } from './notify.tsx';

let last: { kind: NotifyKind; content: unknown } | null = null;

export function notifyLast(kind: NotifyKind, content: unknown): void {
  const first = last === null;
  last = { kind, content };
  if (!first) return;
  queueMicrotask(() => {
    const shown = last;
    last = null;
    if (shown) notify(shown.kind, shown.content);
  });
}
