// `/template/add`: a new QC template built step by step and sent whole once confirmed.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Card, CardContent, Chip, Stack, Typography } from '@mui/material';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { BackButton } from '../../core/form/BackButton.tsx';
import { runWrite } from '../../core/notices/runWrite.ts';
import type { WriteNotices } from '../../core/notices/texts.ts';
import { TemplateProcessService } from '../../core/services/TemplateProcessService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ConfirmDialog, useConfirm } from '../../core/ui/confirm.tsx';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { notify } from '../../core/ui/notify.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { StepBar } from '../../core/ui/StepBar.tsx';
import { createBody } from '../../domain/template/body.ts';
import { applyChange, withPurgingTime, type ChangeContext } from '../../domain/template/change.ts';
import { emptyTemplateForm, type TemplateForm } from '../../domain/template/form.ts';
import { STEP_HINT, STEP_HINT_ID, WIZARD_STEPS } from '../../domain/template/texts.ts';
import { TemplateSteps, type FormUpdate } from '../../domain/template/TemplateSteps.tsx';
import { useTemplatePickLists } from '../../domain/template/usePickLists.ts';
import { passes, runCheck, shownChecks, stepClickBlock, type FieldErrors } from '../../domain/template/validation.ts';

const CREATE_NOTICES: WriteNotices = {
  success: 'Success add template process',
  successFrom: 'none',
  serverError: 'Server error: Failed to add template process',
  networkError: 'Network error: Failed to add template process',
  failureFrom: 'dataMessage',
};

const hasErrors = (errors: FieldErrors) => Object.keys(errors).length > 0;

export default function TemplateWizardPage() {
  const granted = usePageGuard(Perm.SETTING_QCTEMPLATE);
  return granted ? <TemplateWizard /> : null;
}

function TemplateWizard() {
  const navigate = useNavigate();
  const lists = useTemplatePickLists();
  const [ids] = useState(() => ({ companyId: sessionStore.getItem(SessionKey.companyId) ?? '', userId: sessionStore.getItem(SessionKey.userId) ?? '' }));
  const [form, setForm] = useState<TemplateForm>(emptyTemplateForm);
  const [active, setActive] = useState(0);
  const [done, setDone] = useState<ReadonlySet<number>>(() => new Set());
  const [errors, setErrors] = useState<FieldErrors>({});
  const [saving, setSaving] = useState(false);
  const confirm = useConfirm();

  const ctx = useRef<ChangeContext>({ mode: 'wizard', hoseVolume: '' });
  ctx.current = { mode: 'wizard', hoseVolume: lists.hoseVolume };
  const update = useCallback((change: FormUpdate) => setForm((f) => applyChange(f, typeof change === 'function' ? change(f) : change, ctx.current)), []);
  // A hose volume that answers after a flow was typed still gives the purging time.
  useEffect(() => setForm((f) => (f.pump_flow_rate ? withPurgingTime(f, ctx.current) : f)), [lists.hoseVolume]);

  const checks = shownChecks(form);
  const labels = useMemo(() => checks.map((c) => WIZARD_STEPS[c]!), [checks.join()]);
  const last = checks.length - 1;
  // The dissolution step may disappear while the wizard stands on the last step.
  const step = Math.min(active, last);
  useEffect(() => {
    if (active > last) setActive(last);
  }, [active, last]);
  const check = checks[step]!;

  const markDone = (...passed: number[]) => setDone((d) => new Set([...d, ...passed]));
  const failed = (found: FieldErrors, text: string) => {
    setErrors(found);
    notify('error', text);
    window.scrollTo({ top: 0, behavior: 'smooth' });
  };

  const next = () => {
    const found = runCheck(check, form);
    if (hasErrors(found)) return failed(found, 'Please fill in all required fields before proceeding');
    markDone(check);
    setErrors({});
    setActive(step + 1);
  };
  const back = () => {
    setErrors({});
    setActive(Math.max(0, step - 1));
  };
  const openStep = (target: number) => {
    const blocked = stepClickBlock(target, form);
    if (blocked) {
      notify('error', blocked);
      return;
    }
    markDone(...checks.slice(0, target));
    setErrors({});
    setActive(target);
  };
  const reset = () => {
    setForm(emptyTemplateForm());
    setDone(new Set());
    setErrors({});
    setActive(0);
  };

  const create = async (values: TemplateForm) => {
    setSaving(true);
    const result = await runWrite(() => TemplateProcessService.addTemplateProcess(createBody(values, ids.companyId, ids.userId)), CREATE_NOTICES);
    setSaving(false);
    if (!result.ok) return false;
    void navigate('/template');
    return undefined;
  };
  const submit = () => {
    const found = runCheck(check, form);
    if (hasErrors(found)) return failed(found, 'Please fill in all required fields before submitting');
    markDone(check);
    setErrors({});
    const values = form;
    confirm.ask({
      title: 'Confirm Template Creation',
      intro: 'Please review the template details before proceeding:',
      values: [
        { label: 'Product:', value: `${values.product_id} - ${values.product_name}` },
        { label: 'Active Substance:', value: `${values.active_substance} - ${values.active_substance_name}` },
        { label: 'Analysis Type:', value: <Chip size="small" color="primary" label={values.analysis_type} /> },
        { label: 'Solution Analysis:', value: values.solution_analysis_type.join(', ') },
      ],
      question: 'Are you sure you want to create this HPLC template?',
      actionLabel: 'Confirm Creation',
      // A refused creation keeps the dialog open and everything typed.
      onConfirm: () => create(values),
    });
  };

  return (
    <Box>
      <Stack direction="row" sx={{ mb: 2 }}>
        <BackButton label="Back to Templates" to="/template" />
      </Stack>
      <PageHeader title="Add QC HPLC TEMPLATE" description="Configure comprehensive HPLC analysis template with dissolution and preparation settings" />
      <Card>
        <CardContent>
          <StepBar steps={labels} active={step} completed={(i) => done.has(checks[i]!) || passes(checks[i]!, form)} onStep={openStep} />
          <Typography variant="body2" color="text.secondary">
            {STEP_HINT}
          </Typography>
          <Typography variant="body2" color="text.secondary" sx={{ mb: 3 }}>
            {STEP_HINT_ID}
          </Typography>
          <TemplateSteps check={check} form={form} mode="wizard" editable errors={errors} lists={lists} companyId={ids.companyId} onChange={update} />
          <Box sx={{ display: 'flex', gap: 1, mt: 3 }}>
            <Button variant="outlined" color="inherit" onClick={reset}>
              Reset Form
            </Button>
            <Box sx={{ flexGrow: 1 }} />
            {step > 0 && (
              <Button variant="outlined" onClick={back}>
                Back
              </Button>
            )}
            {step < last ? (
              <Button variant="contained" onClick={next}>
                Next
              </Button>
            ) : (
              <Button variant="contained" onClick={submit}>
                Submit Template
              </Button>
            )}
          </Box>
        </CardContent>
      </Card>
      <ConfirmDialog controller={confirm} />
      <ModalSpinner open={saving} title="Creating Template" message="Please wait while we save your template configuration..." />
    </Box>
  );
}
