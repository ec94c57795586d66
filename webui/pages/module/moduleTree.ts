// The module screens serve two trees: /factory_classification/[id]/module... and
// /factory/[id]/module.... Both work on the classification in local storage, and every link
// leads into the classification tree.
import { useMemo } from 'react';
import { useParams } from 'react-router-dom';
import { FactoryKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';

export type ModuleTree = 'classification' | 'factory';

export function useModuleTree(): ModuleTree {
  return useParams().factoryID === undefined ? 'classification' : 'factory';
}

export interface ModuleContext {
  classificationId: string;
  classificationName: string;
  userId: string;
  role: string;
  /** `/factory_classification/<id>` */
  hub: string;
  /** `/factory_classification/<id>/module` */
  modules: string;
}

export function moduleContext(): ModuleContext {
  const classificationId = sessionStore.getItem(FactoryKey.classificationId) ?? '';
  const hub = `/factory_classification/${encodeURIComponent(classificationId)}`;
  return {
    classificationId,
    classificationName: sessionStore.getItem(FactoryKey.classificationName) ?? '',
    userId: sessionStore.getItem(SessionKey.userId) ?? '',
    role: sessionStore.getItem(SessionKey.userRole) ?? '',
    hub,
    modules: `${hub}/module`,
  };
}

/** The working classification and the user, read once per screen. */
export function useModuleContext(): ModuleContext {
  return useMemo(moduleContext, []);
}
