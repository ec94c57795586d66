// One stored QC template, read-only until "Edit QC HPLC TEMPLATE", saved whole; its last step
// holds the template's test equation, saved apart. Drawn by `/template/[templateID]` and by the
// analysis tree's template route.
import { useCallback, useMemo, useRef, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Card, CardContent, Chip, Stack, Typography } from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { useDetailCard } from '../../core/detail/useDetailCard.ts';
import { BackButton } from '../../core/form/BackButton.tsx';
import type { WriteNotices } from '../../core/notices/texts.ts';
import { TemplateProcessService } from '../../core/services/TemplateProcessService.ts';
import { HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { notify } from '../../core/ui/notify.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { StepBar } from '../../core/ui/StepBar.tsx';
import { editBody, loadTemplate, type LoadedTemplate } from './body.ts';
import { applyChange, type ChangeContext } from './change.ts';
import { emptyTemplateForm, showsDissolution, type TemplateForm } from './form.ts';
import { EquationStep } from './EquationStep.tsx';
import { editorStatusColor } from './status.ts';
import { EDITOR_STEPS, STEP_HINT } from './texts.ts';
import { TemplateSteps, type FormUpdate } from './TemplateSteps.tsx';
import { useEquation } from './useEquation.ts';
import { useTemplatePickLists } from './usePickLists.ts';

const LOAD_NOTICES = {
  success: 'Success get template details',
  serverError: 'Server error: Failed to get template details',
  networkError: 'Network error: Failed to get template details',
};

const SAVE_NOTICES: WriteNotices = {
  success: 'Success edit data template process',
  successFrom: 'none',
  serverError: 'Server error: Failed to edit template process',
  networkError: 'Network error: Failed to edit Template Process',
  failureFrom: 'dataMessage',
};

const NO_ERRORS = {};
/** The equation is the step after the five form steps. */
const EQUATION_STEP = 5;

export function TemplateEditor() {
  const granted = usePageGuard(Perm.VIEW_QCTEMPLATE);
  return granted ? <Editor /> : null;
}

function Editor() {
  const navigate = useNavigate();
  const crumbs = useBreadcrumbs(1);
  const lists = useTemplatePickLists();
  const [ids] = useState(() => ({
    companyId: sessionStore.getItem(SessionKey.companyId) ?? '',
    userId: sessionStore.getItem(SessionKey.userId) ?? '',
    templateId: sessionStore.getItem(HandOverKey.templateId) ?? '',
    sampleId: sessionStore.getItem(HandOverKey.sampleId) ?? '',
  }));
  const [step, setStep] = useState(0);
  // The stored template as read, for the save body; null until read or when the answer held no template.
  const loaded = useRef<LoadedTemplate | null>(null);

  const detail = useDetailCard<unknown, TemplateForm>({
    load: () => TemplateProcessService.getTemplateProcessByID(ids.companyId, ids.templateId, ids.sampleId),
    toForm: (record) => {
      loaded.current = loadTemplate(record);
      return loaded.current?.form ?? emptyTemplateForm();
    },
    onLoaded: () => {
      // An answer without the template's blocks has nothing to show or edit.
      if (!loaded.current) notify('error', LOAD_NOTICES.serverError);
    },
    notices: LOAD_NOTICES,
    save: (form) => TemplateProcessService.editTemplateProcess(editBody(form, loaded.current!, ids)),
    saveNotices: SAVE_NOTICES,
    requireChange: false,
    canSave: () => loaded.current !== null,
  });
  const equation = useEquation(ids);

  const ctx = useRef<ChangeContext>({ mode: 'editor', hoseVolume: '' });
  ctx.current = { mode: 'editor', hoseVolume: lists.hoseVolume };
  const { setForm } = detail;
  const setFormRef = useRef(setForm);
  setFormRef.current = setForm;
  const update = useCallback((change: FormUpdate) => setFormRef.current((f) => applyChange(f, typeof change === 'function' ? change(f) : change, ctx.current)), []);

  const form = detail.form;
  const checks = useMemo(() => (form && showsDissolution(form) ? [0, 1, 2, 3, 4, EQUATION_STEP] : [0, 1, 3, 4, EQUATION_STEP]), [form]);
  const labels = checks.map((c) => EDITOR_STEPS[c]!);
  const last = checks.length - 1;
  const shown = Math.min(step, last);
  const check = checks[shown]!;
  const templateEquationId = loaded.current?.equationId ?? '';

  const test = () => {
    sessionStore.setItem(HandOverKey.templateId, ids.templateId);
    sessionStore.setItem(HandOverKey.equationId, templateEquationId || equation.equationId);
    void navigate(`/template/${encodeURIComponent(ids.templateId)}/test_equation`);
  };

  const busy = detail.loading || detail.saving;
  const status = form?.template_status ?? '';
  return (
    <Box>
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        <BackButton label="Back to Templates" to="/template" />
        {crumbs.trail}
      </Stack>
      <PageHeader
        title={`QC HPLC TEMPLATE - ${ids.templateId}`}
        description="View and manage HPLC analysis template"
        actions={
          <>
            <Typography variant="body2" sx={{ fontWeight: 700 }}>
              STATUS:
            </Typography>
            <Chip color={editorStatusColor(status)} label={status || '-'} sx={status ? undefined : { bgcolor: 'rgba(255,255,255,0.85)' }} />
            {!detail.editing && hasAccess(Perm.SETTING_QCTEMPLATE) && (
              <Button variant="contained" color="inherit" startIcon={<EditIcon />} onClick={detail.startEdit} disabled={!form || !loaded.current}>
                Edit QC HPLC TEMPLATE
              </Button>
            )}
          </>
        }
      />
      <Card>
        <CardContent>
          <StepBar steps={labels} active={shown} onStep={setStep} />
          <Typography variant="body2" color="text.secondary" sx={{ mb: 3 }}>
            {STEP_HINT}
          </Typography>
          {check === EQUATION_STEP ? (
            <EquationStep equation={equation} editing={detail.editing} onTest={test} templateEquationId={templateEquationId} />
          ) : (
            form && (
              <TemplateSteps check={check} form={form} mode="editor" editable={detail.editing} errors={NO_ERRORS} lists={lists} companyId={ids.companyId} onChange={update} />
            )
          )}
          <Box sx={{ display: 'flex', gap: 1, mt: 3 }}>
            {detail.editing && (
              <Button variant="outlined" color="inherit" onClick={detail.cancelEdit} disabled={detail.saving}>
                Cancel
              </Button>
            )}
            <Box sx={{ flexGrow: 1 }} />
            {shown > 0 && (
              <Button variant="outlined" onClick={() => setStep(shown - 1)}>
                Back
              </Button>
            )}
            {shown < last && (
              <Button variant="contained" onClick={() => setStep(shown + 1)}>
                Next
              </Button>
            )}
            {shown === last && detail.editing && (
              <Button variant="contained" onClick={detail.requestSave} disabled={!detail.saveEnabled}>
                Submit Template
              </Button>
            )}
          </Box>
        </CardContent>
      </Card>
      <ModalSpinner
        open={busy || equation.busy}
        title={detail.editing ? 'Updating Template' : 'Loading Template'}
        message={detail.editing ? 'Please wait while we update your template...' : 'Please wait while we load template details...'}
      />
      {crumbs.backdrop}
    </Box>
  );
}
