// /factory_classification/[factoryClassificationID]/module/[moduleID] and
// /factory/[factoryID]/module/[moduleID]: one module's header, view then edit, and its steps, which
// are added, put in order and deleted here; a step's own settings are on the step screen.
import { useState } from 'react';
import { useNavigate, useParams } from 'react-router-dom';
import { Alert, Box, Button, Card, CardContent, Stack, TextField, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import DeleteIcon from '@mui/icons-material/Delete';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { DetailCard, EditButton, ModeChip, useDetailCard } from '../../core/detail/index.ts';
import { SortableRows } from '../../core/dnd/index.ts';
import { RecordDialog, SelectInput, SwitchInput, TextInput, filterEndpoint, useChoices, useRecordDialog } from '../../core/form/index.ts';
import { actionsCol, col, RowAction, useDeleteConfirm, useListController, type ListColumn, type ListController } from '../../core/list/index.ts';
import { writeNotices, type ReadNotices, type WriteNotices } from '../../core/notices/index.ts';
import { InstructionArduinoService, type InstructionModuleHeader, type InstructionStep } from '../../core/services/InstructionArduinoService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ConfirmDialog } from '../../core/ui/confirm.tsx';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import {
  componentOptions,
  loadComponentTypes,
  subComponentOptions,
  useProcessServices,
  useSubComponents,
  withComponent,
  withProcessType,
  withService,
  withSubComponent,
  type ComponentChoice,
  type ComponentFields,
} from '../../domain/module/cascades.ts';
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
const STEPS: ReadNotices = {
  success: 'Success get data intruction arduino d details',
  notFound: 'Insstruction Arduino Detail not found',
  serverError: 'Failed to get data intruction arduino d details',
  networkError: 'Failed to get data intruction arduino d details',
};
const STEP_ORDER: WriteNotices = { serverError: 'Failed to edit data instruction module detail', networkError: 'Failed to edit data instruction module detail', failureFrom: 'data' };
const ADD_STEP: WriteNotices = { serverError: 'Failed to add data instruction module d details', networkError: 'Failed to add data instruction module d details', failureFrom: 'data' };
const DELETE_STEP: WriteNotices = { serverError: 'Failed to delete instruction module detail', networkError: 'Failed to delete instruction module detail', failureFrom: 'data' };
const COMPONENTS: ReadNotices = {
  success: 'Success get data component arduinos',
  notFound: 'Component Arduino not found',
  serverError: 'Failed to get data component arduinos',
  networkError: 'Failed to get data component arduinos',
};
const SUB_COMPONENTS: ReadNotices = {
  success: 'Success get data sub component arduinos',
  notFound: 'Sub Component Arduino not found',
  serverError: 'Failed to get data sub component arduinos',
  networkError: 'Failed to get data sub component arduinos',
};

type Step = InstructionStep<unknown>;
interface StepAddForm extends ComponentFields {
  instruction_alias: string;
  next_step_on: string;
}
const EMPTY_STEP: StepAddForm = { component_type_id: '', component_type_name: '', sub_component_type_id: '', sub_component_type_name: '', instruction_alias: '', next_step_on: '' };
const stepKey = (s: Step) => fieldText(s.instruction_arduino_detail_id);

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
  const navigate = useNavigate();
  const classificationTree = tree === 'classification';
  const [order, setOrder] = useState<Step[] | null>(null);
  const steps = useListController<Step>({
    load: () => InstructionArduinoService.getInstructionArduinoDetail<Step>(ctx.classificationId, moduleId, { page: 0, limit: 0 }),
    notices: STEPS,
    pageSizes: [0],
  });
  // A saved add or delete leaves the order mode; its order was never saved.
  const writeLeavingOrder: Pick<ListController<Step>, 'write'> = {
    write: async (call, texts) => {
      const result = await steps.write(call, texts);
      if (result.ok) setOrder(null);
      return result;
    },
  };
  const components = useChoices<ComponentChoice>({ load: loadComponentTypes, notices: COMPONENTS, autoLoad: false });
  const subs = useSubComponents(SUB_COMPONENTS);
  const add = useRecordDialog<StepAddForm, Step>({
    empty: EMPTY_STEP,
    list: writeLeavingOrder,
    canSubmit: (f) => f.component_type_id !== '' && f.sub_component_type_id !== '' && f.instruction_alias.trim() !== '',
    save: (f) =>
      InstructionArduinoService.addInsArduinoDetails({
        instruction_id: moduleId,
        factory_classification_id: ctx.classificationId,
        component_type_id: f.component_type_id,
        sub_component_type_id: f.sub_component_type_id,
        instruction_alias: f.instruction_alias,
        instruction_params: '',
        next_step_on: f.next_step_on,
        user_id: ctx.userId,
      }),
    notices: ADD_STEP,
  });
  const del = useDeleteConfirm<Step>({
    list: writeLeavingOrder,
    call: (s) => InstructionArduinoService.deleteInsArduinoDetails({ instruction_arduino_detail_id: fieldText(s.instruction_arduino_detail_id), instruction_id: moduleId }),
    notices: DELETE_STEP,
    texts: (s) => ({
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
  });

  const open = (s: Step) => {
    sessionStore.setItem(HandOverKey.instructionArduinoDetailId, fieldText(s.instruction_arduino_detail_id));
    sessionStore.setItem(HandOverKey.componentId, fieldText(s.component_type_id));
    void navigate(`${ctx.modules}/${encodeURIComponent(moduleId)}/detail/${encodeURIComponent(fieldText(s.instruction_arduino_detail_id))}`);
  };
  const saveOrder = async (rows: Step[]) => {
    // The steps go in their new order with the numbers they were read with.
    const result = await steps.write(
      () => InstructionArduinoService.editStepInstructionArduinoD({ factory_classification_id: ctx.classificationId, instruction_id: moduleId, datas: rows, user_id: ctx.userId }),
      STEP_ORDER,
    );
    if (result.ok) setOrder(null);
  };

  const mayEdit = hasAccess(Perm.SETTING_FC_MODULE);
  const showActions = !classificationTree || hasAccess(Perm.VIEW_FC_MODULE_DETAIL);
  const columns: ListColumn<Step>[] = [
    col<Step>('step_no', 'Step No'),
    col<Step>('component_type_name', 'Component Name'),
    col<Step>('sub_component_type_name', 'Sub Component Name'),
    col<Step>('instruction_alias', 'Instruction Name'),
  ];
  const actions = actionsCol<Step>((s) => (
    <>
      <RowAction label="View Details" icon={<VisibilityIcon />} access={classificationTree ? Perm.VIEW_FC_MODULE_DETAIL : Perm.VIEW_FC_MODULE} onClick={() => open(s)} />
      <RowAction label="Delete Step" icon={<DeleteIcon />} color="error" access={classificationTree ? Perm.SETTING_FC_MODULE_DETAIL : Perm.SETTING_FC_MODULE} onClick={() => del.ask(s)} />
    </>
  ));
  const rows = steps.rows;

  return (
    <Card>
      <CardContent>
        <Stack direction="row" spacing={1} sx={{ alignItems: 'center', mb: 2 }}>
          <Typography variant="h6" sx={{ flexGrow: 1 }}>
            Instruction Steps
          </Typography>
          {mayEdit && order && (
            <Button
              onClick={() => {
                setOrder(null);
                steps.reload();
              }}
            >
              Cancel
            </Button>
          )}
          {mayEdit && (order || rows.length > 1) && (
            <Button variant="outlined" disabled={steps.saving} onClick={() => (order ? void saveOrder(order) : setOrder(rows))}>
              {order ? 'Save Order' : 'Edit Order'}
            </Button>
          )}
          {mayEdit && (
            <Button
              variant="contained"
              startIcon={<AddIcon />}
              onClick={() => {
                components.reload();
                subs.clear();
                add.openNew();
              }}
            >
              Add Step
            </Button>
          )}
        </Stack>
        {order ? (
          <>
            <Typography variant="body2" color="text.secondary" sx={{ mb: 1 }}>
              Drag and drop to reorder steps
            </Typography>
            <SortableRows<Step> rows={order} rowKey={stepKey} columns={showActions ? [...columns, actions] : columns} onMove={setOrder} handleHeader="Drag" size="small" />
          </>
        ) : rows.length === 0 ? (
          <Box sx={{ textAlign: 'center', py: 4 }}>
            <Typography variant="subtitle1">No instruction steps configured</Typography>
            <Typography variant="body2" color="text.secondary">
              Click &quot;Add Step&quot; to start building your instruction sequence
            </Typography>
          </Box>
        ) : (
          <RowsTable<Step> columns={showActions ? [...columns, actions] : columns} rows={rows} rowKey={stepKey} maxHeight={500} label="Instruction Steps" />
        )}
        <Typography variant="body2" color="text.secondary" sx={{ mt: 2 }}>
          {`${rows.length} steps configured`}
        </Typography>
      </CardContent>
      <RecordDialog dialog={add} title="Add Instruction Step" submitLabel="Add Step">
        <SelectInput
          field={{
            ...add.form.field('component_type_id'),
            onChange: (id) => {
              add.form.setValues((f) => withComponent(f, id, components.options));
              subs.choose(id);
            },
          }}
          label="Component Name"
          placeholder="Select component"
          options={componentOptions(components.options)}
        />
        <SelectInput
          field={{ ...add.form.field('sub_component_type_id'), onChange: (id) => add.form.setValues((f) => withSubComponent(f, id, subs.options)) }}
          label="Sub Component Name"
          placeholder="Select sub component"
          options={subComponentOptions(subs.options)}
        />
        <TextInput field={add.form.field('instruction_alias')} label="Instruction Alias" placeholder="Enter instruction alias" upperCase />
        <TextInput field={add.form.field('next_step_on')} label="Next Step On" placeholder="Enter next step condition" upperCase />
      </RecordDialog>
      <ConfirmDialog controller={del.confirm} />
      <ModalSpinner open={steps.loading || steps.saving} title="Loading Module" message="Please wait while we load the module details..." />
    </Card>
  );
}
