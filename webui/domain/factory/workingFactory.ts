// The working factory and its classification, as the factory hub stored them.
import { FactoryKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';

export interface WorkingFactory {
  factoryId: string;
  factoryName: string;
  classificationId: string;
  classificationName: string;
}

/** Read when a page opens: an unset key reads as empty. */
export function readWorkingFactory(): WorkingFactory {
  const get = (key: string) => sessionStore.getItem(key) ?? '';
  return {
    factoryId: get(FactoryKey.factoryId),
    factoryName: get(FactoryKey.factoryName),
    classificationId: get(FactoryKey.classificationId),
    classificationName: get(FactoryKey.classificationName),
  };
}
