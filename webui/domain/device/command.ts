// The support command: its body from the page's stored keys, and its send.
import { QcService, type SupportCommand } from '../../core/services/QcService.ts';
import { FactoryKey, HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';

/** What a command is done to. */
export type Objective = 'CONTAINERS' | 'REVOLVER' | 'COLUMN';

/** Purposes the set-up pages send. */
export type Purpose =
  | 'CHECK_LEVEL'
  | 'OPEN_LOCK'
  | 'CLOSE_LOCK'
  | 'FLUSH_CONTAINER'
  | 'REFILL_CONTAINER'
  | 'SCAN'
  | 'TURN_ON_PUMP'
  | 'TURN_OFF_UV'
  | 'SEARCH_COM_PORT';

export type Position = string | number;

export interface CommandKeys {
  factoryId: string;
  classificationId: string;
  processTypeId: string;
  userId: string;
}

/** Read once, when the page opens. */
export function readCommandKeys(): CommandKeys {
  const get = (key: string) => sessionStore.getItem(key) ?? '';
  return {
    factoryId: get(FactoryKey.factoryId),
    classificationId: get(FactoryKey.classificationId),
    processTypeId: get(HandOverKey.processTypeId),
    userId: get(SessionKey.userId),
  };
}

/** The body, its fields in the order the device core reads them. */
export function supportCommandBody(keys: CommandKeys, purpose: Purpose, positions: readonly Position[], objective: Objective): SupportCommand {
  return {
    factory_id: keys.factoryId,
    factory_classification_id: keys.classificationId,
    process_type_id: keys.processTypeId,
    position_id: [...positions],
    purpose,
    objective,
    user_id: keys.userId,
  };
}

/** Resolves to true once the device core took the command; a failure is passed on unchanged. */
export async function sendSupportCommand(keys: CommandKeys, purpose: Purpose, positions: readonly Position[] = [], objective: Objective = 'CONTAINERS'): Promise<true> {
  await QcService.postSamplingOstrikToCore(supportCommandBody(keys, purpose, positions, objective));
  return true;
}
