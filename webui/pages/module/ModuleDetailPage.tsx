// /factory_classification/[factoryClassificationID]/module/[moduleID] and
// /factory/[factoryID]/module/[moduleID]: one module's header, view then edit, and its steps, which
// are added, put in order and deleted here; a step's own settings are on the step screen.
import { useState } from 'react';
import { useParams } from 'react-router-dom';
import { Alert, Box, Stack, TextField } from '@mui/material';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { DetailCard, EditButton, ModeChip, useDetailCard } from '../../core/detail/index.ts';
import { SelectInput, SwitchInput, TextInput, filterEndpoint } from '../../core/form/index.ts';
import { writeNotices, type ReadNotices, type WriteNotices } from '../../core/notices/index.ts';
import { InstructionArduinoService, type InstructionModuleHeader } from '../../core/services/InstructionArduinoService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { useProcessServices, withProcessType, withService } from '../../domain/module/cascades.ts';
import { StepsSection, type StepsActionsOptions, type StepsOrderOptions, type StepsSectionTexts } from '../../domain/module/StepsSection.tsx';
import { EDIT_RULES, moduleChanged, moduleForm, type ModuleForm } from './moduleRules.ts';
import { useModuleContext, useModuleTree, type ModuleContext, type ModuleTree } from './moduleTree.ts';
import { ClassificationChip, confirmChanges, machineTypeOptions, processTypeOptions, serviceOptions, useDetailRules, useMachineTypes, usePageTop, useProcessTypes } from './parts.tsx';

const HEADER = {
  success: 'Success get data instruction module header details',
  serverError: 'Failed to get data instruction module header details',
  networkError: 'Failed to get data instruction module header details',
};
const SERVICES: ReadNotices = { success: 'Success get data service', serverError: 'Failed to get data service', networkError: 'Failed to get data service', notFoundCase: false };
const EDIT = writeNotices('instruction', 'edit', { serverError: 'Failed to edit data instruction', networkError: 'Failed to edit data instruction' });
const STEP_ORDER: WriteNotices = { serverError: 'Failed to edit data instruction module detail', networkError: 'Failed to edit data instruction module detail', failureFrom: 'data' };
const ADD_STEP: WriteNotices = { serverError: 'Failed to add data instruction module d details', networkError: 'Failed to add data instruction module d details', failureFrom: 'data' };
const DELETE_STEP: WriteNotices = { serverError: 'Failed to delete instruction module detail', networkError: 'Failed to delete instruction module detail', failureFrom: 'data' };
const STEP_TEXTS: StepsSectionTexts = {
  title: 'Instruction Steps',
  addLabel: 'Add Step',
  openLabel: 'View Details',
  dialogTitle: 'Add Instruction Step',
  submitLabel: 'Add Step',
  placeholders: { component: 'Select component', subComponent: 'Select sub component', alias: 'Enter instruction alias', nextStepOn: 'Enter next step condition' },
  spinner: { title: 'Loading Module', message: 'Please wait while we load the module details...' },
  notices: { order: STEP_ORDER, add: ADD_STEP, remove: DELETE_STEP },
  deleteTexts: (s) => ({
    kind: 'instruction step',
    title: 'Delete Instruction Step',
    intro: 'You are about to delete this instruction step:',
    values: [
      { label: 'Step ID:', value: displayText(s.instruction_arduino_detail_id) },
      { label: 'Component:', value: displayText(s.component_type_name) },
      { label: 'Sub Component:', value: displayText(s.sub_component_type_name) },
    ],
    content: (
      <Alert severity="warning" sx={{ mt: 2 }}>
        This action cannot be undone. The step will be permanently removed from the instruction sequence.
      </Alert>
    ),
    question: 'Are you sure you want to delete this step?',
    actionLabel: 'Delete Step',
  }),
  empty: { title: 'No instruction steps configured', line: 'Click "Add Step" to start building your instruction sequence' },
  count: (n) => `${n} steps configured`,
};
const STEP_ORDER_MODE: StepsOrderOptions = { handleHeader: 'Drag', hint: 'Drag and drop to reorder steps', cancelLabel: 'Cancel', keepActions: true };

export default function ModuleDetailPage() {
  const tree = useModuleTree();
  return usePageGuard(Perm.VIEW_FC_MODULE) ? <ModuleScreen tree={tree} /> : null;
}

function ModuleScreen({ tree }: { tree: ModuleTree }) {
  const ctx = useModuleContext();
  const params = useParams();
  // The list hands the id over; a screen opened without it takes the route's.
  const [moduleId] = useState(() => sessionStore.getItem(HandOverKey.instructionId) ?? params.moduleID ?? '');
  const classificationTree = tree === 'classification';
  const processTypes = useProcessTypes(ctx, false);
  const machineTypes = useMachineTypes(ctx, false);
  const services = useProcessServices(ctx.classificationId, SERVICES);
  const [loaded, setLoaded] = useState<ModuleForm | null>(null);

  const detail = useDetailCard<InstructionModuleHeader, ModuleForm>({
    load: () => InstructionArduinoService.getInstructionArduinoByID(ctx.classificationId, moduleId),
    toForm: moduleForm,
    notices: HEADER,
    onLoaded: (m) => {
      setLoaded(moduleForm(m));
      processTypes.reload();
      services.choose(fieldText(m.process_type_id));
      if (classificationTree) machineTypes.reload();
    },
    requireChange: false,
    canSave: (f) => loaded !== null && moduleChanged(f, loaded, tree),
    checkBeforeSave: (): boolean => fields.rules.checkAll(),
    save: (f, m) =>
      InstructionArduinoService.editInsArduino({
        instruction_id: moduleId,
        factory_classification_id: ctx.classificationId,
        process_type_id: f.process_type_id,
        ...(classificationTree ? { machine_type_id: f.machine_type_id } : {}),
        description: f.description,
        status: fieldText(m.status),
        repeatable_yn: f.repeatable ? 'Y' : 'N',
        endpoint: f.endpoint,
        port: f.port,
        service: f.service,
        user_id: ctx.userId,
      }),
    saveNotices: EDIT,
    confirmSave: (f) =>
      confirmChanges(
        'You are about to update instruction module:',
        [
          { label: 'Instruction ID:', value: moduleId },
          { label: 'Description:', value: f.description },
          { label: 'Service:', value: f.service },
        ],
        'This action will update the module configuration and may affect connected services.',
      ),
  });
  const fields = useDetailRules(detail, EDIT_RULES);

  const record = detail.record;
  const page = usePageTop('Back to Function Instruction Modules', ctx.modules);
  return (
    <Box>
      {page.top}
      <PageHeader
        title="Function Instruction Module Details"
        description="Manage and configure instruction modules and their settings"
        actions={
          <>
            <ClassificationChip ctx={ctx} />
            <ModeChip editing={detail.editing} />
            <EditButton detail={detail} label="Edit Module" access={Perm.SETTING_FC_MODULE} />
          </>
        }
      />
      <DetailCard
        detail={detail}
        title="Module Information"
        spinnerTitle={detail.editing ? 'Updating Module' : 'Loading Module'}
        spinnerMessage={detail.editing ? 'Please wait while we update the configuration...' : 'Please wait while we load the module details...'}
      >
        <Stack spacing={2}>
          <Stack direction={{ xs: 'column', md: 'row' }} spacing={2}>
            <TextField label="Instruction ID" value={fieldText(record?.instruction_id)} disabled fullWidth />
            <TextField label="Default Step No" value={fieldText(record?.default_step_no)} disabled fullWidth />
          </Stack>
          <SelectInput
            field={{
              ...fields.field('process_type_id'),
              onChange: (id) => {
                // The services follow the process type; the old service cannot stay chosen.
                detail.setForm((f) => withProcessType(f, id));
                services.choose(id);
              },
            }}
            label="Process Type"
            placeholder="Select process type"
            options={processTypeOptions(processTypes.options)}
          />
          {classificationTree && (
            <SelectInput field={fields.field('machine_type_id')} label="Machine Type" placeholder="Select machine type" options={machineTypeOptions(machineTypes.types)} />
          )}
          <SelectInput
            field={{ ...fields.field('service'), onChange: (s) => detail.setForm((f) => withService(f, s, services.options)) }}
            label="Service"
            placeholder="Select service"
            options={serviceOptions(services.options)}
          />
          <TextInput field={fields.field('description')} label="Module Description" upperCase />
          <TextInput field={fields.field('endpoint')} label="Endpoint" clean={filterEndpoint} />
          <SwitchInput field={fields.field('repeatable')} label="Instruction can be repeated multiple times" />
        </Stack>
      </DetailCard>
      <StepsCard ctx={ctx} tree={tree} moduleId={moduleId} />
      {page.backdrop}
    </Box>
  );
}

function StepsCard({ ctx, tree, moduleId }: { ctx: ModuleContext; tree: ModuleTree; moduleId: string }) {
  // The factory tree always shows the buttons, under the module's own permissions.
  const actions: StepsActionsOptions =
    tree === 'classification'
      ? { shown: hasAccess(Perm.VIEW_FC_MODULE_DETAIL), openAccess: Perm.VIEW_FC_MODULE_DETAIL, deleteAccess: Perm.SETTING_FC_MODULE_DETAIL }
      : { openAccess: Perm.VIEW_FC_MODULE, deleteAccess: Perm.SETTING_FC_MODULE };
  return (
    <StepsSection
      owner={{ key: 'factory_classification_id', id: ctx.classificationId }}
      instructionId={moduleId}
      userId={ctx.userId}
      recordsRoute={ctx.modules}
      editAccess={Perm.SETTING_FC_MODULE}
      actions={actions}
      order={STEP_ORDER_MODE}
      texts={STEP_TEXTS}
    />
  );
}
