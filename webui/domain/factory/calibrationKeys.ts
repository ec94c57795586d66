// What the factory calibration pages read from storage (not from the route), and the texts of a
// reset they share.
import { clientTerm } from '../../core/access/clientTerm.ts';
import { HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import type { WriteNotices } from '../../core/notices/texts.ts';
import { readWorkingFactory, type WorkingFactory } from './workingFactory.ts';

export interface CalibrationKeys extends WorkingFactory {
  companyId: string;
  userId: string;
  userRole: string;
  processTypeId: string;
  processTypeName: string;
}

export function readCalibrationKeys(): CalibrationKeys {
  const get = (key: string) => sessionStore.getItem(key) ?? '';
  return {
    ...readWorkingFactory(),
    companyId: get(SessionKey.companyId),
    userId: get(SessionKey.userId),
    userRole: get(SessionKey.userRole),
    processTypeId: get(HandOverKey.processTypeId),
    processTypeName: get(HandOverKey.processTypeName),
  };
}

/** The factory's hub, where the calibration pages lead back to. */
export const factoryRoute = (factoryId: string) => `/factory/${encodeURIComponent(factoryId)}`;

/** The reset texts of the HPLC, auto-sampler and preparation pages. */
export function sharedResetNotices(role: string): WriteNotices {
  const word = clientTerm('Factory Classification', role);
  return {
    success: `${word} settings reset successfully`,
    successFrom: 'none',
    serverError: `Failed to reset ${word} settings`,
    networkError: `Failed to reset ${word} settings`,
    failureFrom: 'error',
  };
}

/** The owner of the factory's calibration, sent with each reset. */
export const resetOwner = (k: CalibrationKeys) => ({
  factory_id: k.factoryId,
  company_id: k.companyId,
  factory_classification_id: k.classificationId,
  user_id: k.userId,
});
