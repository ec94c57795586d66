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
import { notify } from '../ui/notify.tsx';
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
  /**
   * Where a created record leads; a function reads it from the answer (a new id in its text) and
   * gives null to stay on the form (an answer without the id).
   */
  doneTo?: string | ((result: WriteResult, values: Form) => string | null);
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
  /** An error notice when the create button finds a broken rule (besides the fields' messages). */
  invalidNotice?: string;
  /** False leaves "Reset" and the create button out (a user who may look but not write). */
  canWrite?: boolean;
  /** Breadcrumb depth (default 1); 0 shows none. */
  breadcrumbs?: number;
  /** The fields. */
  children: ReactNode;
  /** Further cards of fields under the first; "Reset" and the create button then close the last. */
  moreCards?: readonly FormCardSpec[];
}

/** A card of a form page: its heading and its fields. */
export interface FormCardSpec {
  title: ReactNode;
  /** Beside the heading, such as an add button. */
  action?: ReactNode;
  content: ReactNode;
}

/** The create button checks every rule first; a failed write keeps every typed value. */
export function CreatePage<Form>(props: CreatePageProps<Form>) {
  if (props.guard) return <GuardedCreatePage {...props} guard={props.guard} />;
  return <CreatePageView {...props} />;
}

function GuardedCreatePage<Form>(props: CreatePageProps<Form> & { guard: PermissionId }) {
  return usePageGuard(props.guard) ? <CreatePageView {...props} /> : null;
}

function CreatePageView<Form>({ form, texts, backTo, doneTo, canCreate, confirm, save, notices, keepConfirmOnFailure, onReset, invalidNotice, canWrite = true, breadcrumbs = 1, children, moreCards = [] }: CreatePageProps<Form>) {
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
    if (result.ok) {
      const to = typeof doneTo === 'function' ? doneTo(result, values) : (doneTo ?? backTo);
      if (to !== null) void navigate(to);
    }
    // The confirmation closes unless it is to stay up after a failure.
    return keepConfirmOnFailure && !result.ok ? false : undefined;
  };
  const create = () => {
    if (!form.rules.checkAll()) {
      if (invalidNotice) notify('error', invalidNotice);
      return;
    }
    const values = form.values;
    if (!confirm) {
      void write(values);
      return;
    }
    ask.ask({ ...confirm(values), onConfirm: () => write(values) });
  };
  const enabled = !saving && (canCreate ? canCreate(form.values) : true);
  const buttons = canWrite && (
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
  );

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
          {moreCards.length === 0 && buttons}
        </CardContent>
      </Card>
      {moreCards.map((card, i) => (
        <FormCard key={i} card={card}>
          {i === moreCards.length - 1 && buttons}
        </FormCard>
      ))}
      <ConfirmDialog controller={ask} />
      <ModalSpinner open={saving} title={texts.spinnerTitle} message={texts.spinnerMessage} />
      {crumbs.backdrop}
    </Box>
  );
}

/** One further card of a form page; `children` come after its fields (the page's buttons). */
export function FormCard({ card, children }: { card: FormCardSpec; children?: ReactNode }) {
  return (
    <Card sx={{ mt: 3 }}>
      <CardContent>
        <Box sx={{ display: 'flex', alignItems: 'center', justifyContent: 'space-between', mb: 2 }}>
          <Typography variant="h6">{card.title}</Typography>
          {card.action}
        </Box>
        {card.content}
        {children}
      </CardContent>
    </Card>
  );
}
