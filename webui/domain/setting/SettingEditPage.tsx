// The edit page of an instrument setting: the loaded values in cards of digits-only fields,
// "Reset" to the loaded values, "Cancel", and "Save Changes" with its "Changes Summary".
import { useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import type { AxiosResponse } from 'axios';
import { Box, Button, Card, CardContent, Chip, Stack, Typography } from '@mui/material';
import ArrowBackIcon from '@mui/icons-material/ArrowBack';
import { useNavigate } from 'react-router-dom';
import { hasAccess } from '../../core/access/hasAccess.ts';
import type { PermissionId } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { formChanged } from '../../core/detail/formChanged.ts';
import { useDetailCard } from '../../core/detail/useDetailCard.ts';
import { useDetailForm } from '../../core/form/binding.ts';
import type { OneNotices, WriteNotices } from '../../core/notices/texts.ts';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { ConfirmDialog } from '../../core/ui/confirm.tsx';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { SettingFieldSet } from './SettingFieldSet.tsx';
import { allFields, changesSummary, requiredFilled, settingRules, type SettingCard, type SettingForm, type SummaryLine } from './settingFields.ts';

export interface SettingEditTexts {
  back: string;
  title: string;
  description: string;
  /** Such as "Factory: C00001". */
  chips: readonly string[];
  /** Such as "Confirm Dissolution Setting Update". */
  confirmTitle: string;
  savingTitle: string;
  savingMessage: string;
}

export interface SettingEditPageProps<Rec, Form extends SettingForm> {
  guard: PermissionId;
  /** The SETTING_ id that shows "Reset" and "Save Changes". */
  writeAccess: PermissionId;
  texts: SettingEditTexts;
  /** The settings page, or "previous" for the page the user came from. */
  backTo: string | 'previous';
  /** The stored keys are known: the setting loads. */
  ready: boolean;
  load(): Promise<AxiosResponse<unknown>>;
  toForm(record: Rec): Form;
  loadNotices: OneNotices;
  /** Declared at module level: the rules are made from them once. */
  cards: readonly SettingCard<Form>[];
  save(values: Form): Promise<AxiosResponse<unknown>>;
  saveNotices: WriteNotices;
}

export function SettingEditPage<Rec, Form extends SettingForm>(props: SettingEditPageProps<Rec, Form>) {
  return usePageGuard(props.guard) ? <EditView {...props} /> : null;
}

function EditView<Rec, Form extends SettingForm>({ writeAccess, texts, backTo, ready, load, toForm, loadNotices, cards, save, saveNotices }: SettingEditPageProps<Rec, Form>) {
  const navigate = useNavigate();
  const crumbs = useBreadcrumbs();
  const rules = useMemo(() => settingRules(cards), [cards]);
  const keys = useMemo(() => allFields(cards).map((f) => f.key), [cards]);
  const leave = () => void (backTo === 'previous' ? navigate(-1) : navigate(backTo));
  const [loaded, setLoaded] = useState<Form | null>(null);
  const loadedRef = useRef<Form | null>(null);
  loadedRef.current = loaded;

  // The card's callbacks reach the card and its rules through these, set below.
  const startEdit = useRef<() => void>(() => undefined);
  const checkAll = useRef<() => boolean>(() => true);
  const detail = useDetailCard<Rec, Form>({
    load,
    toForm,
    notices: loadNotices,
    autoLoad: false,
    onLoaded: (record) => {
      setLoaded(toForm(record));
      startEdit.current();
    },
    save: (values) => save(values),
    saveNotices,
    reloadAfterSave: false,
    canSave: (values) => requiredFilled(cards, values),
    checkBeforeSave: () => checkAll.current(),
    confirmSave: (values) => ({
      title: texts.confirmTitle,
      content: <ChangesSummary lines={changesSummary(loadedRef.current ?? values, values, keys)} />,
      question: 'Are you sure you want to update these settings?',
      actionLabel: 'Confirm',
    }),
    onSaved: leave,
  });
  const fields = useDetailForm(detail, rules);
  startEdit.current = detail.startEdit;
  checkAll.current = fields.rules.checkAll;
  const { reload } = detail;
  useEffect(() => {
    if (ready) reload();
  }, [ready, reload]);

  const busy = detail.loading || detail.saving;
  const form = detail.form;
  const changed = form !== null && formChanged(form, loaded);
  const shownMessage = keys.some((k) => fields.rules.error(k));
  const canWrite = hasAccess(writeAccess);
  const bind = (key: keyof Form & string) => fields.field(key);

  return (
    <Box>
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        <Button variant="outlined" startIcon={<ArrowBackIcon />} onClick={leave} sx={{ bgcolor: '#fff' }}>
          {texts.back}
        </Button>
        {crumbs.trail}
      </Stack>
      <PageHeader
        title={texts.title}
        description={texts.description}
        actions={texts.chips.map((c) => (
          <Chip key={c} label={c} sx={{ bgcolor: 'rgba(255,255,255,0.85)' }} />
        ))}
      />
      {cards.map((card, i) => (
        <Card key={`${i}-${card.title}`} sx={{ mb: 3 }}>
          <CardContent>
            {card.title && (
              <Typography variant="h6" sx={{ mb: 2 }}>
                {card.title}
              </Typography>
            )}
            <SettingFieldSet fields={card.fields} bind={bind} locked={busy} />
            {i === cards.length - 1 && (
              <Box sx={{ display: 'flex', justifyContent: 'flex-end', gap: 1, mt: 3 }}>
                {canWrite && (
                  <Button variant="outlined" disabled={!changed || busy} onClick={() => loaded && detail.setForm(() => loaded)}>
                    Reset
                  </Button>
                )}
                <Button variant="outlined" onClick={leave} disabled={detail.saving}>
                  Cancel
                </Button>
                {canWrite && (
                  <Button variant="contained" disabled={!detail.saveEnabled || shownMessage} onClick={detail.requestSave}>
                    Save Changes
                  </Button>
                )}
              </Box>
            )}
          </CardContent>
        </Card>
      ))}
      <ConfirmDialog controller={detail.confirm} />
      <ModalSpinner open={detail.saving} title={texts.savingTitle} message={texts.savingMessage} />
      <ModalSpinner open={detail.loading} title="" message="" />
      {crumbs.backdrop}
    </Box>
  );
}

/** "Changes Summary": each field's old value struck through, "→" and the new value. */
export function ChangesSummary({ lines }: { lines: readonly SummaryLine[] }): ReactNode {
  return (
    <Box sx={{ mt: 1 }}>
      <Typography variant="subtitle2" sx={{ mb: 1 }}>
        Changes Summary
      </Typography>
      {lines.map((l) => (
        <Box key={l.label} sx={{ display: 'flex', gap: 1, alignItems: 'baseline', mb: 0.5 }} data-summary-line={l.label}>
          <Typography component="span" sx={{ fontWeight: 'bold' }}>
            {l.label}
          </Typography>
          <Typography component="span" sx={{ textDecoration: 'line-through', color: 'text.secondary' }}>
            {l.before}
          </Typography>
          <Typography component="span">→</Typography>
          <Typography component="span">{l.after}</Typography>
        </Box>
      ))}
    </Box>
  );
}
