// /factory/[factoryID]/instruction_arduino/[arduinoInstructionID]: one instruction of the factory,
// its header (view, then edit) and its steps, added after a confirmation, put in order and deleted.
import { useState } from 'react';
import { Box, Stack, TextField } from '@mui/material';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { DetailCard, EditButton, useDetailCard } from '../../core/detail/index.ts';
import { useChoices, useDetailForm } from '../../core/form/index.ts';
import type { ReadNotices, WriteNotices } from '../../core/notices/texts.ts';
import type { ClassificationStep } from '../../core/services/FactoryClassificationService.ts';
import { InstructionArduinoService, type InstructionModuleHeader } from '../../core/services/InstructionArduinoService.ts';
import { ProcessTypeService } from '../../core/services/ProcessTypeService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { useProcessServices } from '../../domain/module/cascades.ts';
import { StepsSection, type StepsActionsOptions, type StepsOrderOptions, type StepsSectionTexts } from '../../domain/module/StepsSection.tsx';
import { InstructionHeaderFields } from './InstructionHeaderFields.tsx';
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
const STEP_ORDER: WriteNotices = { failureFrom: 'data', serverError: 'Failed to edit data instruction arduino detail', networkError: 'Failed to edit data instruction arduino detail' };
const ADD_STEP: WriteNotices = { failureFrom: 'data', serverError: 'Failed to add data instruction arduino d details', networkError: 'Failed to add data instruction arduino d details' };
const DELETE_STEP: WriteNotices = { failureFrom: 'data', serverError: 'Failed to delete instruction arduino detail', networkError: 'Failed to delete instruction arduino detail' };
const STEP_TEXTS: Omit<StepsSectionTexts, 'dialogTitle'> = {
  title: 'Instruction Arduino Detail',
  addLabel: 'Add',
  openLabel: 'Open Step',
  submitLabel: 'Submit',
  spinner: { title: 'Loading Instruction Arduino Detail...' },
  notices: { order: STEP_ORDER, add: ADD_STEP, remove: DELETE_STEP },
  confirmAdd: (f) => ({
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
  deleteTexts: (s) => ({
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
};
// In order mode the "Action" column holds the drag handles.
const STEP_ORDER_MODE: StepsOrderOptions = { handleHeader: 'Action' };
const STEP_ACTIONS: StepsActionsOptions = { label: 'Action', access: Perm.SETTING_INSTRUCTIONARDUINO };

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
      <DetailCard detail={detail} title="Instruction Arduino Header" spinnerTitle="Loading Instruction Arduino..." saveLabel="Submit" cancelAccess={Perm.SETTING_MACHINEARDUINO}>
        <Stack spacing={2}>
          <InstructionHeaderFields
            field={fields.field}
            update={detail.setForm}
            processTypes={processTypes}
            services={services}
            between={
              <Stack direction={{ xs: 'column', md: 'row' }} spacing={2}>
                <TextField label="Instruction ID" value={fieldText(record?.instruction_id)} disabled fullWidth />
                <TextField label="Default Step No" value={fieldText(record?.default_step_no)} disabled fullWidth />
              </Stack>
            }
          />
        </Stack>
      </DetailCard>
      <StepsCard ctx={ctx} instructionId={instructionId} />
      <PrevInstructions ctx={ctx} instructionId={instructionId} defaultStepNo={fieldText(record?.default_step_no)} />
      {crumbs.backdrop}
    </Box>
  );
}

function StepsCard({ ctx, instructionId }: { ctx: InstructionContext; instructionId: string }) {
  return (
    <StepsSection
      owner={{ key: 'factory_id', id: ctx.factoryId }}
      instructionId={instructionId}
      userId={ctx.userId}
      recordsRoute={ctx.list}
      editAccess={Perm.SETTING_INSTRUCTIONARDUINO}
      actions={STEP_ACTIONS}
      order={STEP_ORDER_MODE}
      texts={{ ...STEP_TEXTS, dialogTitle: `ADD INSTRUCTION ARDUINO DETAIL - INSTRUCTION ID ${instructionId}` }}
      sx={{ mt: 3 }}
    />
  );
}
