// The add page of an instrument setting: cards of digits-only fields validated on leaving them,
// "Reset Form", the create button with its confirmation, and the way back to the settings page.
import { useMemo } from 'react';
import type { AxiosResponse } from 'axios';
import { hasAccess } from '../../core/access/hasAccess.ts';
import type { PermissionId } from '../../core/access/permissions.ts';
import { CreatePage, type CreatePageTexts } from '../../core/form/CreatePage.tsx';
import { useForm } from '../../core/form/binding.ts';
import type { WriteNotices } from '../../core/notices/texts.ts';
import type { ConfirmRequest } from '../../core/ui/confirm.tsx';
import { SettingFieldSet } from './SettingFieldSet.tsx';
import { allFields, requiredFilled, settingRules, type SettingCard, type SettingForm } from './settingFields.ts';

export interface SettingAddPageProps<Form extends SettingForm> {
  /** The page's VIEW_ id. */
  guard: PermissionId;
  /** The SETTING_ id that shows "Reset Form" and the create button. */
  writeAccess: PermissionId;
  texts: Omit<CreatePageTexts, 'card' | 'reset'>;
  backTo: string;
  /** Declared at module level: the rules are made from them once. */
  cards: readonly SettingCard<Form>[];
  empty: Form;
  confirm(values: Form): Omit<ConfirmRequest, 'onConfirm'>;
  save(values: Form): Promise<AxiosResponse<unknown>>;
  notices: WriteNotices;
}

export function SettingAddPage<Form extends SettingForm>({ guard, writeAccess, texts, backTo, cards, empty, confirm, save, notices }: SettingAddPageProps<Form>) {
  const rules = useMemo(() => settingRules(cards), [cards]);
  const form = useForm<Form>(empty, rules);
  const keys = allFields(cards).map((f) => f.key);
  const bind = (key: keyof Form & string) => form.field(key);
  const [first, ...rest] = cards;
  return (
    <CreatePage<Form>
      guard={guard}
      canWrite={hasAccess(writeAccess)}
      form={form}
      texts={{ ...texts, card: first?.title || undefined, reset: 'Reset Form' }}
      backTo={backTo}
      // Every required field filled and no message shown; the button then checks every rule.
      canCreate={(v) => requiredFilled(cards, v) && keys.every((k) => !form.rules.error(k))}
      confirm={confirm}
      save={save}
      notices={notices}
      moreCards={rest.map((card) => ({ title: card.title, content: <SettingFieldSet fields={card.fields} bind={bind} /> }))}
    >
      {first && <SettingFieldSet fields={first.fields} bind={bind} />}
    </CreatePage>
  );
}
