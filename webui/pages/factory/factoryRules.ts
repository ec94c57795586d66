// The factory screens' plain rules: what "View" hands over, how the hub's tabs show their values.
import { FactoryKey, SessionKey } from '../../core/session/keys.ts';
import { displayText } from '../../core/ui/displayText.ts';

export interface FactoryListRow {
  company_id: string;
  company_name: string;
  factory_id: string;
  factory_name: string;
  classification_id: string;
  classification_name: string;
}

/** The six keys "View" writes, `CompanyID` included (it replaces the user's own). */
export function viewKeys(row: FactoryListRow): [string, string][] {
  return [
    [SessionKey.companyId, displayText(row.company_id, '')],
    ['CompanyName', displayText(row.company_name, '')],
    [FactoryKey.factoryId, displayText(row.factory_id, '')],
    [FactoryKey.factoryName, displayText(row.factory_name, '')],
    [FactoryKey.classificationId, displayText(row.classification_id, '')],
    [FactoryKey.classificationName, displayText(row.classification_name, '')],
  ];
}

/** "-" for no stock left, even when the unit is known. */
export function remainingWeightText(weight: unknown, unit: unknown): string {
  const n = Number(weight);
  if (weight === null || weight === undefined || weight === '' || n === 0) return '-';
  return `${displayText(weight)} ${displayText(unit, '')}`.trim();
}

/** Only a draft formula can be deleted from the hub. */
export const formulaDeletable = (status: unknown) => displayText(status, '') === 'DRAFT';
