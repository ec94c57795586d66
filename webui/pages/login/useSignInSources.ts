import { useEffect, useState } from 'react';
import { AccountService } from '../../core/services/AccountService.ts';
import { readList, readOne } from '../../core/services/envelope.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { useNotify } from '../../core/ui/notify.tsx';
import { localFactoryFrom, type LocalFactoryId } from './signInAnswer.ts';

const DEVICE_ID_DELAY_MS = 500;

export interface SignInSources {
  /** This computer's device id, once the local backend has told it. */
  deviceId: string | undefined;
  /** The factory installed on this computer: its id, the empty list while unknown, nothing when there is no row. */
  localFactoryId: LocalFactoryId;
}

/** What the sign-in page learns from the local main backend when it opens. */
export function useSignInSources(): SignInSources {
  const [notify] = useNotify();
  const [deviceId, setDeviceId] = useState<string | undefined>(undefined);
  const [localFactoryId, setLocalFactoryId] = useState<LocalFactoryId>([]);

  const loadDeviceId = useDebouncedAction(async () => {
    const read = await readOne<{ device_id?: unknown } | null>(AccountService.getLocalDeviceId(), { anyCode: true });
    if (!read.ok) {
      notify('error', 'Failed to get device ID');
      return;
    }
    const id = read.value && typeof read.value === 'object' ? read.value.device_id : undefined;
    if (id !== undefined && id !== null && id !== '') {
      setDeviceId(String(id));
      sessionStore.setItem(SessionKey.deviceId, String(id));
    }
  }, DEVICE_ID_DELAY_MS);

  useEffect(() => {
    let live = true;
    loadDeviceId();
    void readList<{ factory_id?: unknown }>(AccountService.getLocalFactory()).then((read) => {
      if (!live) return;
      if (read.outcome === 'network') notify('error', 'Failed to get local factories');
      else setLocalFactoryId(localFactoryFrom(read));
    });
    return () => {
      live = false;
    };
  }, [loadDeviceId, notify]);

  return { deviceId, localFactoryId };
}
