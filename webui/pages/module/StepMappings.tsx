// The two mappings of a step: its resume mapping (earlier steps a stopped run resumes with) and its
// error handling (steps of the module, and mechanisms added for this step alone). Each is saved
// whole when its choice is confirmed.
import { useState } from 'react';
import { Box, Button, Chip, Stack, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import ChecklistIcon from '@mui/icons-material/Checklist';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { RecordDialog, SelectInput, TextInput, filterEndpoint, useOneRead, useRecordDialog, type ChoicesController } from '../../core/form/index.ts';
import {
  col,
  mergeTicks,
  TickChooserDialog,
  untickAll,
  useListController,
  useTicks,
  type ListColumn,
  type ListController,
  type TickChooserTexts,
  type TicksController,
} from '../../core/list/index.ts';
import type { ReadNotices, WriteNotices } from '../../core/notices/index.ts';
import { FactoryClassificationService, type ClassificationStep, type FactoryClassification } from '../../core/services/FactoryClassificationService.ts';
import type { Answer, ListEnvelope, MessageEnvelope } from '../../core/services/envelope.ts';
import { InstructionArduinoService, type MappedStep, type StepRef } from '../../core/services/InstructionArduinoService.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import {
  componentOptions,
  subComponentOptions,
  useProcessServices,
  useSubComponents,
  withComponent,
  withProcessType,
  withService,
  withSubComponent,
  type ComponentChoice,
  type ComponentFields,
  type ServiceFields,
} from '../../domain/module/cascades.ts';
import { mappedKey, resumeCandidates } from './moduleRules.ts';
import type { ModuleContext } from './moduleTree.ts';
import { processTypeOptions, serviceOptions } from './parts.tsx';

export interface StepMappingProps {
  ctx: ModuleContext;
  moduleId: string;
  detailId: string;
  /** Every step of the module (the candidates), read again when a choice opens. */
  allSteps: ChoicesController<MappedStep>;
}

const RESUME_READ: ReadNotices = { success: 'Success get data Instruction For Resume', serverError: 'Failed to get data Instruction For Resume', networkError: 'Failed to get data Instruction For Resume', notFoundCase: false };
const RESUME_SAVE: WriteNotices = { serverError: 'Failed to add data resume mapping', networkError: 'Failed to add data resume mapping', failureFrom: 'data' };
const ERRORS_READ: ReadNotices = {
  success: 'Success get data Instruction For Error Handling',
  serverError: 'Failed to get data Instruction For Error Handling',
  networkError: 'Failed to get data Instruction For Error Handling',
  notFoundCase: false,
};
const CHOOSE_SAVE: WriteNotices = {
  success: 'Success choose error handling mechanism',
  serverError: 'Server error: Failed to choose error handling mechanism',
  networkError: 'Network error: Failed to choose error handling mechanism',
  failureFrom: 'data',
};
const MECHANISM_SAVE: WriteNotices = {
  success: 'Success add error handling mechanism',
  serverError: 'Server error: Failed to add error handling mechanism',
  networkError: 'Network error: Failed to add error handling mechanism',
  failureFrom: 'data',
};
const SUB_COMPONENTS: ReadNotices = { success: 'Success get data sub component arduino', serverError: 'Failed to get sub component arduino', networkError: 'Failed to get sub component arduino', notFoundCase: false };
const SERVICES: ReadNotices = { success: 'Success get data services', serverError: 'Failed to get data services', networkError: 'Failed to get data services', notFoundCase: false };

const MAPPED_COLUMNS: ListColumn<MappedStep>[] = [
  col<MappedStep>('step_no', 'Step No'),
  col<MappedStep>('component_type_name', 'Component Name'),
  col<MappedStep>('sub_component_type_name', 'Sub Component Name'),
  col<MappedStep>('instruction_alias', 'Instruction Alias', (v) => <Chip size="small" label={displayText(v)} />),
];
const CANDIDATE_COLUMNS: ListColumn<MappedStep>[] = [...MAPPED_COLUMNS.slice(0, 3), col<MappedStep>('instruction_alias', 'Instruction Name')];
const refOf = (r: MappedStep): StepRef => ({ instruction_arduino_detail_id: fieldText(r.instruction_arduino_detail_id), instruction_id: fieldText(r.instruction_id) });
const countText = (n: number) => `${n} items selected`;
const confirmText = (n: number) => `Add Selected (${n})`;

/** A mapping as the screen holds it: the stored list (reloaded after every save) and the ticks of its choice. */
function useMapping(load: () => Answer<ListEnvelope<MappedStep>>, notices: ReadNotices) {
  const ticks = useTicks<MappedStep>(mappedKey);
  const { set } = ticks;
  const list = useListController<MappedStep>({ load, notices, pageSizes: [0], onLoaded: (rows) => set(rows) });
  return { list, ticks };
}

/**
 * Confirms a choice: the stored entries still ticked, then the new ticks, shown at once and saved;
 * a failed save reads the stored mapping again, so nothing unsaved stays on the screen.
 */
async function saveChoice(list: ListController<MappedStep>, ticked: MappedStep[], save: (rows: MappedStep[]) => Answer<MessageEnvelope>, notices: WriteNotices) {
  const merged = mergeTicks(list.rows, ticked, mappedKey);
  list.setRows(merged);
  const result = await list.write(() => save(merged), notices);
  if (!result.ok) list.reload();
}

function MappingTable({ list, label, empty }: { list: ListController<MappedStep>; label: string; empty: string }) {
  return <RowsTable<MappedStep> columns={MAPPED_COLUMNS} rows={list.rows} rowKey={(r, i) => `${mappedKey(r)}-${i}`} label={label} empty={empty} />;
}

function ChooserDialog({ open, candidates, ticks, texts, onConfirm, onClose, onDismiss }: {
  open: boolean;
  candidates: MappedStep[];
  ticks: TicksController<MappedStep>;
  texts: TickChooserTexts;
  onConfirm(rows: MappedStep[]): void;
  onClose(): void;
  onDismiss(): void;
}) {
  return (
    <TickChooserDialog<MappedStep>
      open={open}
      candidates={candidates}
      columns={CANDIDATE_COLUMNS}
      rowKey={mappedKey}
      ticks={ticks}
      texts={texts}
      onConfirm={onConfirm}
      onCancel={onClose}
      onDismiss={onDismiss}
    />
  );
}

export function ResumeMapping({ ctx, moduleId, detailId, allSteps, currentStep }: StepMappingProps & { currentStep: number }) {
  const [open, setOpen] = useState(false);
  const { list, ticks } = useMapping(() => InstructionArduinoService.getInstructionForResume<MappedStep>(ctx.classificationId, moduleId, detailId), RESUME_READ);
  const n = Number.isFinite(currentStep) ? currentStep : 0;
  const line = `Select instruction modules with step numbers lower than current step (${n})`;
  return (
    <Box>
      <Stack direction="row" sx={{ alignItems: 'center', mb: 2 }}>
        <Typography variant="h6" sx={{ flexGrow: 1 }}>
          Resume Mapping Instruction
        </Typography>
        {hasAccess(Perm.SETTING_FC_MODULE_DETAIL_RESUMEMAPPING) && (
          <Button
            variant="contained"
            startIcon={<AddIcon />}
            onClick={() => {
              allSteps.reload();
              setOpen(true);
            }}
          >
            Add Mapping
          </Button>
        )}
      </Stack>
      <MappingTable list={list} label="Resume Mapping Instruction" empty="No resume mappings configured" />
      <ChooserDialog
        open={open}
        candidates={resumeCandidates(allSteps.options, n)}
        ticks={ticks}
        texts={{
          title: 'Choose Resume Mapping Instructions',
          line,
          note: `${line} for resume mapping`,
          empty: `No instruction modules available with step numbers lower than ${n}`,
          count: countText,
          confirm: confirmText,
        }}
        onClose={() => setOpen(false)}
        onDismiss={() => {
          ticks.clear();
          setOpen(false);
        }}
        onConfirm={(ticked) => {
          setOpen(false);
          void saveChoice(
            list,
            ticked,
            (rows) =>
              InstructionArduinoService.saveInstructionForResume({
                factory_classification_id: ctx.classificationId,
                instruction_id: moduleId,
                instruction_detail_id: detailId,
                resume_instructions: rows.map(refOf),
                user_id: ctx.userId,
              }),
            RESUME_SAVE,
          );
        }}
      />
      <ModalSpinner open={list.saving} title="Updating Instruction" message="Please wait while we update the configuration..." />
    </Box>
  );
}

interface MechanismForm extends ComponentFields, ServiceFields {
  instruction_alias: string;
  endpoint: string;
}
const EMPTY_MECHANISM: MechanismForm = {
  component_type_id: '',
  component_type_name: '',
  sub_component_type_id: '',
  sub_component_type_name: '',
  instruction_alias: '',
  process_type_id: '',
  service: '',
  port: '',
  endpoint: '',
};

export function ErrorHandling({ ctx, moduleId, detailId, allSteps, components }: StepMappingProps & { components: readonly ComponentChoice[] }) {
  const [open, setOpen] = useState(false);
  const { list, ticks } = useMapping(() => InstructionArduinoService.getInstructionForErrorHandling<MappedStep>(ctx.classificationId, moduleId, detailId), ERRORS_READ);
  const classification = useOneRead<FactoryClassification>({
    load: () => FactoryClassificationService.getFactoryClassificationByID(ctx.classificationId),
    notices: { serverError: 'Server error: Failed to get process type', networkError: 'Network error: Failed to get process type' },
    autoLoad: false,
  });
  const processTypes: ClassificationStep[] = Array.isArray(classification.value?.process_type_details) ? classification.value.process_type_details : [];
  const subs = useSubComponents(SUB_COMPONENTS);
  const services = useProcessServices(ctx.classificationId, SERVICES);
  const mechanism = useRecordDialog<MechanismForm>({
    empty: EMPTY_MECHANISM,
    list,
    keepOpenAfterSave: true,
    // A mechanism names what it runs, as a step does.
    canSubmit: (f) => f.component_type_id !== '' && f.sub_component_type_id !== '' && f.instruction_alias.trim() !== '',
    save: (f) =>
      InstructionArduinoService.saveInstructionForErrorHandling({
        factory_classification_id: ctx.classificationId,
        instruction_id: moduleId,
        instruction_arduino_detail_id: detailId,
        component_type_id: f.component_type_id,
        component_type_name: f.component_type_name,
        sub_component_type_id: f.sub_component_type_id,
        sub_component_type_name: f.sub_component_type_name,
        process_type_id: f.process_type_id,
        service: f.service,
        port: f.port,
        endpoint: f.endpoint,
        instruction_alias: f.instruction_alias,
        user_id: ctx.userId,
      }),
    notices: MECHANISM_SAVE,
  });
  const form = mechanism.form;
  const mayEdit = hasAccess(Perm.SETTING_FC_MODULE_DETAIL_ERRORHANDLING);
  const candidates = allSteps.options;
  const line = 'Select instruction modules to use for error handling mechanism';

  return (
    <Box>
      <Stack direction="row" spacing={1} sx={{ alignItems: 'center', mb: 2 }}>
        <Typography variant="h6" sx={{ flexGrow: 1 }}>
          Error Handling Mechanism
        </Typography>
        {mayEdit && (
          <>
            <Button
              variant="outlined"
              startIcon={<AddIcon />}
              onClick={() => {
                classification.reload();
                subs.clear();
                services.clear();
                mechanism.openNew();
              }}
            >
              Add
            </Button>
            <Button
              variant="contained"
              startIcon={<ChecklistIcon />}
              onClick={() => {
                allSteps.reload();
                setOpen(true);
              }}
            >
              Choose
            </Button>
          </>
        )}
      </Stack>
      <MappingTable list={list} label="Error Handling Mechanism" empty="No error handling mechanisms configured" />
      <ChooserDialog
        open={open}
        candidates={candidates}
        ticks={ticks}
        texts={{ title: 'Choose Error Handling Instructions', line, note: line, empty: 'No instruction modules available', count: countText, confirm: confirmText }}
        onClose={() => setOpen(false)}
        onDismiss={() => {
          // Stored mechanisms are no candidates: they cannot be ticked again, so they stay ticked.
          ticks.set(untickAll(ticks.rows, candidates, mappedKey));
          setOpen(false);
        }}
        onConfirm={(ticked) => {
          setOpen(false);
          void saveChoice(
            list,
            ticked,
            (rows) =>
              InstructionArduinoService.saveInstructionForErrorHandling({
                factory_classification_id: ctx.classificationId,
                instruction_id: moduleId,
                instruction_detail_id: detailId,
                error_handling_instructions: rows.map(refOf),
                user_id: ctx.userId,
              }),
            CHOOSE_SAVE,
          );
        }}
      />
      <RecordDialog dialog={mechanism} title="Add Error Handling" subtitle="Configure error handling parameters" submitLabel="Add Error Handling">
        <SelectInput
          field={{
            ...form.field('component_type_id'),
            onChange: (id) => {
              form.setValues((f) => withComponent(f, id, components));
              subs.choose(id);
            },
          }}
          label="Component"
          placeholder="Select component"
          options={componentOptions(components)}
        />
        <SelectInput
          field={{ ...form.field('sub_component_type_id'), onChange: (id) => form.setValues((f) => withSubComponent(f, id, subs.options)) }}
          label="Sub Component"
          placeholder="Select sub component"
          options={subComponentOptions(subs.options)}
        />
        <TextInput field={form.field('instruction_alias')} label="Instruction Alias" placeholder="Enter instruction alias" upperCase />
        <SelectInput
          field={{
            ...form.field('process_type_id'),
            onChange: (id) => {
              form.setValues((f) => withProcessType(f, id));
              services.choose(id);
            },
          }}
          label="Process Type"
          placeholder="Select process type"
          options={processTypeOptions(processTypes)}
        />
        <SelectInput
          field={{ ...form.field('service'), onChange: (s) => form.setValues((f) => withService(f, s, services.options)) }}
          label="Service"
          placeholder="Select service"
          options={serviceOptions(services.options)}
        />
        <TextInput field={form.field('endpoint')} label="Endpoint" placeholder="Enter endpoint" clean={filterEndpoint} />
      </RecordDialog>
      <ModalSpinner open={list.saving || mechanism.saving} title="Updating Instruction" message="Please wait while we update the configuration..." />
    </Box>
  );
}
