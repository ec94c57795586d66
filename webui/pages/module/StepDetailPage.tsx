// /factory_classification/[factoryClassificationID]/module/[moduleID]/detail/[detailID] and
// /factory/[factoryID]/module/[moduleID]/detail/[detailID]: one step of a module: its configuration
// and parameters (saved together), its resume mapping and its error handling.
import { useState } from 'react';
import { useParams } from 'react-router-dom';
import { Box, Button, Card, CardContent, IconButton, Stack, Tab, Tabs, Tooltip, Typography } from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import SettingsIcon from '@mui/icons-material/Settings';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { DetailCard, EditButton, ModeChip, useDetailCard } from '../../core/detail/index.ts';
import { SelectInput, TextInput, useChoices } from '../../core/form/index.ts';
import { col, type ListColumn } from '../../core/list/index.ts';
import type { ReadNotices, WriteNotices } from '../../core/notices/index.ts';
import type { IndicatorEntry } from '../../core/services/indicatorEntry.ts';
import { InstructionArduinoService, type InstructionStep, type MappedStep } from '../../core/services/InstructionArduinoService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { componentOptions, loadComponentTypes, subComponentOptions, useSubComponents, withComponent, withSubComponent, type ComponentChoice } from '../../domain/module/cascades.ts';
import { IndicatorEntryDialog } from '../../domain/trial/IndicatorEntryDialog.tsx';
import { allowedValues, valueWithUnit, writeBack } from '../../domain/trial/indicatorRules.ts';
import { STEP_RULES, entryValue, paramsOf, type StepForm } from './moduleRules.ts';
import { useModuleContext, useModuleTree, type ModuleTree } from './moduleTree.ts';
import { ClassificationChip, confirmChanges, useDetailRules, usePageTop } from './parts.tsx';
import { ErrorHandling, ResumeMapping } from './StepMappings.tsx';

const STEP = {
  success: 'Successfully loaded instruction arduino details',
  serverError: 'Failed to get data instruction arduino details',
  networkError: 'Failed to get data instruction arduino details',
};
const SAVE: WriteNotices = { serverError: 'Failed to edit data instruction arduino details', networkError: 'Failed to edit data instruction arduino details', failureFrom: 'data' };
const COMPONENTS: ReadNotices = { success: 'Success get data component arduino', serverError: 'Failed to get data component arduino', networkError: 'Failed to get data component arduino', notFoundCase: false };
const ALL_STEPS: ReadNotices = { success: 'Success get data instruction arduino details', serverError: 'Failed to get data instruction arduino details', networkError: 'Failed to get data instruction arduino details', notFoundCase: false };
const SUB_COMPONENTS: ReadNotices = { success: 'Success get data sub component arduino', serverError: 'Failed to get sub component arduino', networkError: 'Failed to get sub component arduino', notFoundCase: false };

const toForm = (s: InstructionStep<unknown>): StepForm => ({
  step_no: fieldText(s.step_no),
  component_type_id: fieldText(s.component_type_id),
  component_type_name: fieldText(s.component_type_name),
  sub_component_type_id: fieldText(s.sub_component_type_id),
  sub_component_type_name: fieldText(s.sub_component_type_name),
  instruction_alias: fieldText(s.instruction_alias),
  next_step_on: fieldText(s.next_step_on),
  instruction_params: paramsOf(s.instruction_params),
});

export default function StepDetailPage() {
  const tree = useModuleTree();
  return usePageGuard(tree === 'classification' ? Perm.VIEW_FC_MODULE_DETAIL : Perm.SETTING_INSTRUCTIONARDUINO) ? <StepScreen tree={tree} /> : null;
}

function StepScreen({ tree }: { tree: ModuleTree }) {
  const ctx = useModuleContext();
  const params = useParams();
  const [ids] = useState(() => ({
    moduleId: sessionStore.getItem(HandOverKey.instructionId) ?? params.moduleID ?? '',
    detailId: sessionStore.getItem(HandOverKey.instructionArduinoDetailId) ?? params.detailID ?? '',
  }));
  const { moduleId, detailId } = ids;
  // The resume candidates follow the number the step was read with, not an edited one.
  const [currentStep, setCurrentStep] = useState(Number.NaN);
  const [editing, setEditing] = useState<IndicatorEntry | null>(null);
  const components = useChoices<ComponentChoice>({ load: loadComponentTypes, notices: COMPONENTS });
  const allSteps = useChoices<MappedStep>({
    load: () => InstructionArduinoService.getInstructionArduinoDetail<MappedStep>(ctx.classificationId, moduleId, { page: 0, limit: 0 }),
    notices: ALL_STEPS,
  });
  const subs = useSubComponents(SUB_COMPONENTS);

  const detail = useDetailCard<InstructionStep<unknown>, StepForm>({
    load: () => InstructionArduinoService.getInstructionArduinoDetailByID(ctx.classificationId, moduleId, detailId),
    toForm,
    notices: STEP,
    onLoaded: (s) => {
      subs.choose(fieldText(s.component_type_id));
      setCurrentStep(Number(s.step_no));
    },
    checkBeforeSave: (): boolean => fields.rules.checkAll(),
    save: (f) =>
      InstructionArduinoService.editInsArduinoDetail({
        instruction_arduino_detail_id: detailId,
        instruction_id: moduleId,
        factory_classification_id: ctx.classificationId,
        step_no: Number(f.step_no),
        component_type_id: f.component_type_id,
        sub_component_type_id: f.sub_component_type_id,
        instruction_alias: f.instruction_alias,
        instruction_params: f.instruction_params,
        next_step_on: f.next_step_on,
        user_id: ctx.userId,
      }),
    saveNotices: SAVE,
    // The screen keeps what was sent.
    reloadAfterSave: false,
    confirmSave: (f) =>
      confirmChanges(
        'You are about to update instruction module details',
        [
          { label: 'Instruction Module Detail ID:', value: detailId },
          { label: 'Step No:', value: f.step_no },
          { label: 'Component:', value: f.component_type_name },
          { label: 'Instruction Alias:', value: f.instruction_alias },
        ],
        'This action will update the instruction parameters and may affect connected systems.',
      ),
  });
  const fields = useDetailRules(detail, STEP_RULES, () => setEditing(null));

  const entries = detail.form?.instruction_params ?? [];
  const paramColumns: ListColumn<IndicatorEntry>[] = [
    col<IndicatorEntry>('indicator_key', 'Indicator Key'),
    col<IndicatorEntry>('indicator_value', 'Indicator Value', (_v, e) => valueWithUnit(e)),
  ];
  if (detail.editing) {
    paramColumns.push({
      id: 'action',
      label: 'Action',
      render: (e) => (
        <Tooltip title="Edit Parameter">
          <IconButton size="small" aria-label={`Edit ${e.indicator_key}`} onClick={() => setEditing(e)}>
            <EditIcon fontSize="small" />
          </IconButton>
        </Tooltip>
      ),
    });
  }
  const settingIndicator = () => {
    const componentId = detail.form?.component_type_id || (sessionStore.getItem(HandOverKey.componentId) ?? '');
    sessionStore.setItem(HandOverKey.componentId, componentId);
    window.open(`/component_arduino/${encodeURIComponent(componentId)}`, '_blank');
  };

  const showResume = hasAccess(Perm.VIEW_FC_MODULE_DETAIL_RESUMEMAPPING);
  const showErrors = hasAccess(Perm.VIEW_FC_MODULE_DETAIL_ERRORHANDLING);
  const [tab, setTab] = useState<'resume' | 'errors'>(showResume ? 'resume' : 'errors');
  const page = usePageTop('Back to Function Instruction Module Details', `${ctx.modules}/${encodeURIComponent(moduleId)}`, tree === 'classification' ? 2 : 1);
  const mapping = { ctx, moduleId, detailId, allSteps };

  return (
    <Box>
      {page.top}
      <PageHeader
        title="Detail Function Instruction Module Details"
        description="Configure and manage Arduino instruction parameters and settings"
        actions={
          <>
            <ClassificationChip ctx={ctx} />
            <ModeChip editing={detail.editing} />
            <EditButton detail={detail} label="Edit Instruction" access={Perm.SETTING_FC_MODULE} />
          </>
        }
      />
      <DetailCard
        detail={detail}
        title="Instruction Configuration"
        spinnerTitle={detail.editing ? 'Updating Instruction' : 'Loading Instruction Details'}
        spinnerMessage={detail.editing ? 'Please wait while we update the configuration...' : 'Please wait while we load the instruction details...'}
      >
        <Stack spacing={2}>
          <TextInput field={fields.field('step_no')} label="Step Number" />
          <SelectInput
            field={{
              ...fields.field('component_type_id'),
              onChange: (id) => {
                detail.setForm((f) => withComponent(f, id, components.options));
                subs.choose(id);
              },
            }}
            label="Component Name"
            options={componentOptions(components.options)}
          />
          <SelectInput
            field={{ ...fields.field('sub_component_type_id'), onChange: (id) => detail.setForm((f) => withSubComponent(f, id, subs.options)) }}
            label="Sub Component Name"
            options={subComponentOptions(subs.options)}
          />
          <TextInput field={fields.field('instruction_alias')} label="Instruction Alias" upperCase />
          <TextInput field={fields.field('next_step_on')} label="Next Step On" upperCase />
          <Stack direction="row" sx={{ alignItems: 'center', pt: 1 }}>
            <Typography variant="subtitle1" sx={{ flexGrow: 1, fontWeight: 600 }}>
              Instruction Parameters
            </Typography>
            {hasAccess(Perm.SETTING_INDICATOR) && (
              <Button variant="outlined" startIcon={<SettingsIcon />} onClick={settingIndicator} disabled={!detail.form}>
                Setting Indicator
              </Button>
            )}
          </Stack>
          <RowsTable<IndicatorEntry> columns={paramColumns} rows={entries} rowKey={(e) => e.indicator_key} empty="No instruction parameters configured" label="Instruction Parameters" />
        </Stack>
      </DetailCard>
      <IndicatorEntryDialog
        entry={editing}
        title="Edit Instruction Parameters"
        subtitle="Modify instruction parameters and values"
        submitLabel="Update Parameter"
        freeValue
        rangeWarning
        refuseNonNumber
        onCancel={() => setEditing(null)}
        onSubmit={(edited) => {
          const value = entryValue(edited.indicator_value, allowedValues(edited).length > 0);
          detail.setForm((f) => ({ ...f, instruction_params: writeBack(f.instruction_params, { ...edited, indicator_value: value }) }));
          setEditing(null);
        }}
      />
      {(showResume || showErrors) && (
        <Card>
          <CardContent>
            <Tabs value={tab} onChange={(_, v: 'resume' | 'errors') => setTab(v)} sx={{ mb: 2 }}>
              {showResume && <Tab value="resume" label="Resume Mapping" />}
              {showErrors && <Tab value="errors" label="Error Handling" />}
            </Tabs>
            {/* Both stay mounted: each reads its mapping when the screen opens. */}
            {showResume && (
              <Box hidden={tab !== 'resume'}>
                <ResumeMapping {...mapping} currentStep={currentStep} />
              </Box>
            )}
            {showErrors && (
              <Box hidden={tab !== 'errors'}>
                <ErrorHandling {...mapping} components={components.options} />
              </Box>
            )}
          </CardContent>
        </Card>
      )}
      {page.backdrop}
    </Box>
  );
}
