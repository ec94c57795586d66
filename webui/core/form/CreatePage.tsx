// A create screen: back button, header, one card of fields, "Reset" and the create button, the
// confirmation, the spinner while saving and the way back after a success.
import { useState, type ReactNode } from 'react';
import type { AxiosResponse } from 'axios';
import { Box, Button, Card, CardContent, Stack, Typography } from '@mui/material';
import { useNavigate } from 'react-router-dom';
import type { PermissionId } from '../access/permissions.ts';
import { usePageGuard } from '../access/usePageGuard.ts';
import type { WriteNotices } from '../notices/texts.ts';
import type { WriteResult } from '../services/envelope.ts';
import { runWrite } from '../notices/runWrite.ts';
import { useBreadcrumbs } from '../ui/breadcrumbs.tsx';
import { ConfirmDialog, useConfirm, type ConfirmRequest } from '../ui/confirm.tsx';
import { ModalSpinner } from '../ui/ModalSpinner.tsx';
import { PageHeader } from '../ui/PageHeader.tsx';
import { useLatestRead } from '../ui/useLatestRead.ts';
import { BackButton } from './BackButton.tsx';
import type { FormController } from './binding.ts';

export interface CreatePageTexts {
  /** Such as "Back to Solvents". */
  back: string;
  title: string;
  description: ReactNode;
  /** The card's heading, such as "Solvent Information". */
  card?: string;
  /** The create button, such as "Create Solvent". */
  create: string;
  reset?: string;
  spinnerTitle: string;
  spinnerMessage?: string;
}

export interface CreatePageProps<Form> {
  /** The page's ADD_ or SETTING_ id; the page leaves for /403 without it. */
  guard?: PermissionId;
  form: FormController<Form>;
  texts: CreatePageTexts;
  /** Where the back button leads; also where a created record leads unless `doneTo` says. */
  backTo: string;
  /** Where a created record leads; a function reads it from the answer (a new id in its text). */
  doneTo?: string | ((result: WriteResult, values: Form) => string);
  /** The create button's own condition (such as a name and a classification). */
  canCreate?(values: Form): boolean;
  /** The confirmation before the write; without it the page saves at once. */
  confirm?(values: Form): Omit<ConfirmRequest, 'onConfirm'>;
  save(values: Form): Promise<AxiosResponse<unknown>>;
  notices: WriteNotices;
  /** A failed write keeps the confirmation open (with the values it shows). */
  keepConfirmOnFailure?: boolean;
  /** "Reset" also clears what the screen holds beside the form (lists read for its fields). */
  onReset?(): void;
  /** Breadcrumb depth (default 1); 0 shows none. */
  breadcrumbs?: number;
  /** The fields. */
  children: ReactNode;
}

/** The create button checks every rule first; a failed write keeps every typed value. */
export function CreatePage<Form>(props: CreatePageProps<Form>) {
  if (props.guard) return <GuardedCreatePage {...props} guard={props.guard} />;
  return <CreatePageView {...props} />;
}

function GuardedCreatePage<Form>(props: CreatePageProps<Form> & { guard: PermissionId }) {
  return usePageGuard(props.guard) ? <CreatePageView {...props} /> : null;
}

function CreatePageView<Form>({ form, texts, backTo, doneTo, canCreate, confirm, save, notices, keepConfirmOnFailure, onReset, breadcrumbs = 1, children }: CreatePageProps<Form>) {
  const navigate = useNavigate();
  const ask = useConfirm();
  const [saving, setSaving] = useState(false);
  const latest = useLatestRead();
  const crumbs = useBreadcrumbs(Math.max(breadcrumbs, 1));

  const write = async (values: Form) => {
    setSaving(true);
    const result = await runWrite(() => save(values), notices);
    if (!latest.isMounted()) return undefined;
    setSaving(false);
    if (result.ok) void navigate(typeof doneTo === 'function' ? doneTo(result, values) : (doneTo ?? backTo));
    // The confirmation closes unless it is to stay up after a failure.
    return keepConfirmOnFailure && !result.ok ? false : undefined;
  };
  const create = () => {
    if (!form.rules.checkAll()) return;
    const values = form.values;
    if (!confirm) {
      void write(values);
      return;
    }
    ask.ask({ ...confirm(values), onConfirm: () => write(values) });
  };
  const enabled = !saving && (canCreate ? canCreate(form.values) : true);

  return (
    <Box>
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        <BackButton label={texts.back} to={backTo} />
        {breadcrumbs > 0 && crumbs.trail}
      </Stack>
      <PageHeader title={texts.title} description={texts.description} />
      <Card>
        <CardContent>
          {texts.card && (
            <Typography variant="h6" sx={{ mb: 2 }}>
              {texts.card}
            </Typography>
          )}
          <Stack spacing={2}>{children}</Stack>
          <Box sx={{ display: 'flex', justifyContent: 'flex-end', gap: 1, mt: 3 }}>
            <Button
              variant="outlined"
              onClick={() => {
                form.reset();
                onReset?.();
              }}
              disabled={saving}
            >
              {texts.reset ?? 'Reset'}
            </Button>
            <Button variant="contained" onClick={create} disabled={!enabled}>
              {texts.create}
            </Button>
          </Box>
        </CardContent>
      </Card>
      <ConfirmDialog controller={ask} />
      <ModalSpinner open={saving} title={texts.spinnerTitle} message={texts.spinnerMessage} />
      {crumbs.backdrop}
    </Box>
  );
}
