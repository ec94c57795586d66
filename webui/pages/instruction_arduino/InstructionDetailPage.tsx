// /factory/[factoryID]/instruction_arduino/[arduinoInstructionID]: one instruction of the factory,
// its header (view, then edit) and its steps, added after a confirmation, put in order and deleted.
import { useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Card, CardContent, Stack, TextField, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import DeleteIcon from '@mui/icons-material/Delete';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { DetailCard, EditButton, useDetailCard } from '../../core/detail/index.ts';
import { SortableRows } from '../../core/dnd/index.ts';
import { RecordDialog, SelectInput, SwitchInput, TextInput, filterEndpoint, useChoices, useDetailForm, useRecordDialog } from '../../core/form/index.ts';
import { actionsCol, col, RowAction, useDeleteConfirm, useListController, type ListColumn, type ListController } from '../../core/list/index.ts';
import type { ReadNotices, WriteNotices } from '../../core/notices/texts.ts';
import type { ClassificationStep } from '../../core/services/FactoryClassificationService.ts';
import { InstructionArduinoService, type InstructionModuleHeader, type InstructionStep } from '../../core/services/InstructionArduinoService.ts';
import { ProcessTypeService } from '../../core/services/ProcessTypeService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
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
import { processTypeChoices, serviceChoices } from './InstructionAddPage.tsx';
import { FactoryLines, useInstructionContext, type InstructionContext } from './instructionContext.tsx';
import { instructionChanged, instructionForm, type InstructionForm } from './instructionRules.ts';
import { PrevInstructions } from './PrevInstructions.tsx';

const HEADER = {
  success: 'Success get data instruction arduino header details',
  serverError: 'Failed to get data instruction arduino header details',
  networkError: 'Failed to get data instruction arduino header details',
};
const PROCESS_TYPES: ReadNotices = { success: 'Success get data process types', serverError: 'Failed to get data process types', networkError: 'Failed to get data process types', notFoundCase: false };
const SERVICES: ReadNotices = { success: 'Success get data service', serverError: 'Failed to get data service', networkError: 'Failed to get data service', notFoundCase: false };
const EDIT: WriteNotices = { failureFrom: 'data', serverError: 'Failed to edit data instruction', networkError: 'Failed to edit data instruction' };
const STEPS: ReadNotices = {
  success: 'Success get data intruction arduino d details',
  notFound: 'Insstruction Arduino Detail not found',
  serverError: 'Failed to get data intruction arduino d details',
  networkError: 'Failed to get data intruction arduino d details',
};
const STEP_ORDER: WriteNotices = { failureFrom: 'data', serverError: 'Failed to edit data instruction arduino detail', networkError: 'Failed to edit data instruction arduino detail' };
const ADD_STEP: WriteNotices = { failureFrom: 'data', serverError: 'Failed to add data instruction arduino d details', networkError: 'Failed to add data instruction arduino d details' };
const DELETE_STEP: WriteNotices = { failureFrom: 'data', serverError: 'Failed to delete instruction arduino detail', networkError: 'Failed to delete instruction arduino detail' };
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

export default function InstructionDetailPage() {
  return usePageGuard(Perm.SETTING_INSTRUCTIONARDUINO) ? <InstructionScreen /> : null;
}

function InstructionScreen() {
  const ctx = useInstructionContext();
  const crumbs = useBreadcrumbs(1);
  const [instructionId] = useState(() => sessionStore.getItem(HandOverKey.instructionId) ?? '');
  const processTypes = useChoices<ClassificationStep>({ load: () => ProcessTypeService.getProcessTypeByFactoryID<ClassificationStep>(ctx.factoryId), notices: PROCESS_TYPES, autoLoad: false });
  const services = useProcessServices(ctx.factoryId, SERVICES);
  const [loaded, setLoaded] = useState<InstructionForm | null>(null);

  const detail = useDetailCard<InstructionModuleHeader, InstructionForm>({
    load: () => InstructionArduinoService.getInstructionArduinoByID(ctx.factoryId, instructionId),
    toForm: instructionForm,
    notices: HEADER,
    onLoaded: (m) => {
      setLoaded(instructionForm(m));
      processTypes.reload();
      services.choose(fieldText(m.process_type_id));
    },
    requireChange: false,
    canSave: (f) => loaded !== null && instructionChanged(f, loaded),
    // Every edit goes out as a draft again, whatever the loaded status.
    save: (f) =>
      InstructionArduinoService.editInsArduino({
        instruction_id: instructionId,
        process_type_id: f.process_type_id,
        factory_id: ctx.factoryId,
        description: f.description,
        status: 'DRAFT',
        repeatable_yn: f.repeatable ? 'Y' : 'N',
        endpoint: f.endpoint,
        port: f.port,
        service: f.service,
        user_id: ctx.userId,
      }),
    saveNotices: EDIT,
    confirmSave: () => ({
      title: `You have edited a Instruction Arduino ID ${instructionId}`,
      question: 'Are you sure?',
      actionLabel: 'Yes',
      cancelLabel: 'No',
    }),
  });
  const fields = useDetailForm(detail);
  const record = detail.record;

  return (
    <Box>
      <PageHeader
        title={`INSTRUCTION ARDUINO DETAILS - ${instructionId}`}
        description={<FactoryLines ctx={ctx} />}
        actions={<EditButton detail={detail} label="EDIT" access={Perm.SETTING_INSTRUCTIONARDUINO} />}
      />
      {crumbs.trail}
      <DetailCard detail={detail} title="Instruction Arduino Header" spinnerTitle="Loading Instruction Arduino..." saveLabel="Submit">
        <Stack spacing={2}>
          <SelectInput
            field={{ ...fields.field('process_type_id'), onChange: (id) => detail.setForm((f) => withProcessType(f, id)) }}
            label="Process Type"
            options={processTypeChoices(processTypes.options)}
          />
          <TextInput field={fields.field('description')} label="Description" upperCase />
          <SelectInput
            field={{ ...fields.field('service'), onChange: (s) => detail.setForm((f) => withService(f, s, services.options)) }}
            label="Service"
            options={serviceChoices(services.options)}
          />
          <TextInput field={fields.field('endpoint')} label="Endpoint" clean={filterEndpoint} />
          <Stack direction={{ xs: 'column', md: 'row' }} spacing={2}>
            <TextField label="Instruction ID" value={fieldText(record?.instruction_id)} disabled fullWidth />
            <TextField label="Default Step No" value={fieldText(record?.default_step_no)} disabled fullWidth />
          </Stack>
          <SwitchInput field={fields.field('repeatable')} label="INSTRUCTION BOLEH DILAKUKAN SECARA BERULANG" />
        </Stack>
      </DetailCard>
      <StepsCard ctx={ctx} instructionId={instructionId} />
      <PrevInstructions ctx={ctx} instructionId={instructionId} defaultStepNo={fieldText(record?.default_step_no)} />
      {crumbs.backdrop}
    </Box>
  );
}

function StepsCard({ ctx, instructionId }: { ctx: InstructionContext; instructionId: string }) {
  const navigate = useNavigate();
  const [order, setOrder] = useState<Step[] | null>(null);
  const steps = useListController<Step>({
    load: () => InstructionArduinoService.getInstructionArduinoDetail<Step>(ctx.factoryId, instructionId, { page: 0, limit: 0 }),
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
    confirm: (f) => ({
      title: 'You have entered a new Instruction Arduino Detail',
      values: [
        { label: 'Component Name:', value: f.component_type_name },
        { label: 'Sub Component Name:', value: f.sub_component_type_name },
        { label: 'Instruction Alias:', value: f.instruction_alias },
      ],
      question: 'Are you sure?',
      actionLabel: 'YES',
      cancelLabel: 'NO',
    }),
    save: (f) =>
      InstructionArduinoService.addInsArduinoDetails({
        instruction_id: instructionId,
        factory_id: ctx.factoryId,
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
    call: (s) => InstructionArduinoService.deleteInsArduinoDetails({ instruction_arduino_detail_id: fieldText(s.instruction_arduino_detail_id), instruction_id: instructionId }),
    notices: DELETE_STEP,
    texts: (s) => ({
      kind: 'instruction step',
      title: 'Delete Instruction Arduino Detail',
      intro: 'You are about to delete this data',
      values: [
        { label: 'Instruction Arduino Detail ID: ', value: displayText(s.instruction_arduino_detail_id) },
        { label: 'Component Name: ', value: displayText(s.component_type_name) },
        { label: 'Sub Component Name: ', value: displayText(s.sub_component_type_name) },
      ],
      question: 'Are you sure to delete this data?',
      actionLabel: 'Yes',
      cancelLabel: 'No',
    }),
  });

  const open = (s: Step) => {
    const id = fieldText(s.instruction_arduino_detail_id);
    sessionStore.setItem(HandOverKey.instructionArduinoDetailId, id);
    sessionStore.setItem(HandOverKey.componentId, fieldText(s.component_type_id));
    void navigate(`${ctx.list}/${encodeURIComponent(instructionId)}/detail/${encodeURIComponent(id)}`);
  };
  const saveOrder = async (rows: Step[]) => {
    // The steps go in their new order with the numbers they were read with.
    const result = await steps.write(
      () => InstructionArduinoService.editStepInstructionArduinoD({ factory_id: ctx.factoryId, instruction_id: instructionId, datas: rows, user_id: ctx.userId }),
      STEP_ORDER,
    );
    if (result.ok) setOrder(null);
  };

  const mayEdit = hasAccess(Perm.SETTING_INSTRUCTIONARDUINO);
  const columns: ListColumn<Step>[] = [
    col<Step>('step_no', 'Step No'),
    col<Step>('component_type_name', 'Component Name'),
    col<Step>('sub_component_type_name', 'Sub Component Name'),
    col<Step>('instruction_alias', 'Instruction Name'),
  ];
  const actions = actionsCol<Step>(
    (s) => (
      <>
        <RowAction label="Open Step" icon={<VisibilityIcon />} onClick={() => open(s)} />
        <RowAction label="Delete Step" icon={<DeleteIcon />} color="error" onClick={() => del.ask(s)} />
      </>
    ),
    { label: 'Action', access: Perm.SETTING_INSTRUCTIONARDUINO },
  );
  const rows = steps.rows;

  return (
    <Card sx={{ mt: 3 }}>
      <CardContent>
        <Stack direction="row" spacing={1} sx={{ alignItems: 'center', mb: 2 }}>
          <Typography variant="h6" sx={{ flexGrow: 1 }}>
            Instruction Arduino Detail
          </Typography>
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
              Add
            </Button>
          )}
        </Stack>
        {order ? (
          <SortableRows<Step> rows={order} rowKey={stepKey} columns={columns} onMove={setOrder} handleHeader="Action" size="small" />
        ) : (
          <RowsTable<Step> columns={[...columns, actions]} rows={rows} rowKey={stepKey} maxHeight={500} label="Instruction Arduino Detail" />
        )}
      </CardContent>
      <RecordDialog dialog={add} title={`ADD INSTRUCTION ARDUINO DETAIL - INSTRUCTION ID ${instructionId}`} submitLabel="Submit">
        <SelectInput
          field={{
            ...add.form.field('component_type_id'),
            onChange: (id) => {
              add.form.setValues((f) => withComponent(f, id, components.options));
              subs.choose(id);
            },
          }}
          label="Component Name"
          options={componentOptions(components.options)}
        />
        <SelectInput
          field={{ ...add.form.field('sub_component_type_id'), onChange: (id) => add.form.setValues((f) => withSubComponent(f, id, subs.options)) }}
          label="Sub Component Name"
          options={subComponentOptions(subs.options)}
        />
        <TextInput field={add.form.field('instruction_alias')} label="Instruction Alias" upperCase />
        <TextInput field={add.form.field('next_step_on')} label="Next Step On" upperCase />
      </RecordDialog>
      <ConfirmDialog controller={del.confirm} />
      <ModalSpinner open={steps.loading || steps.saving} title="Loading Instruction Arduino Detail..." />
    </Card>
  );
}
