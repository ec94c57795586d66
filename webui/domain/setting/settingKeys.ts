import { FactoryKey, HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';

/** What the classification-side settings pages read from storage (not from the route). */
export interface SettingKeys {
  classificationId: string;
  classificationName: string;
  userId: string;
  processTypeId: string;
  processTypeName: string;
}

export function readSettingKeys(): SettingKeys {
  const get = (key: string) => sessionStore.getItem(key) ?? '';
  return {
    classificationId: get(FactoryKey.classificationId),
    classificationName: get(FactoryKey.classificationName),
    userId: get(SessionKey.userId),
    processTypeId: get(HandOverKey.processTypeId),
    processTypeName: get(HandOverKey.processTypeName),
  };
}

/** The classification's hub, where the settings pages lead back to. */
export const classificationRoute = (classificationId: string) => `/factory_classification/${encodeURIComponent(classificationId)}`;

/** A settings page of the classification, such as "dissolution_setting". */
export const settingRoute = (classificationId: string, page: string) => `${classificationRoute(classificationId)}/${page}`;
