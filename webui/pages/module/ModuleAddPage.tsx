// /factory_classification/[factoryClassificationID]/module/add and /factory/[factoryID]/module/add:
// a new instruction module of the classification, created in DRAFT; the factory tree has no
// machine type. The answer names the new id, whose module screen opens next.
import { Chip, TextField, Typography } from '@mui/material';
import { Perm } from '../../core/access/permissions.ts';
import { useClientTerm } from '../../core/access/useClientTerm.ts';
import { CreatePage, SelectInput, SwitchInput, TextInput, filterEndpoint, useForm } from '../../core/form/index.ts';
import { writeNotices } from '../../core/notices/index.ts';
import { InstructionArduinoService } from '../../core/services/InstructionArduinoService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { useProcessServices, withProcessType, withService } from '../../domain/module/cascades.ts';
import { CREATE_RULES, EMPTY_MODULE, createComplete, createdModuleRoute, type ModuleForm } from './moduleRules.ts';
import { useModuleContext, useModuleTree } from './moduleTree.ts';
import { machineTypeOptions, processTypeOptions, serviceOptions, useMachineTypes, useProcessTypes } from './parts.tsx';

const SERVICES = { success: 'Success get data services', serverError: 'Failed to get data services', networkError: 'Failed to get data services', notFoundCase: false };
const CREATE = writeNotices('instruction module', 'add', { serverError: 'Failed to add data instruction module', networkError: 'Failed to add data instruction module' });

export default function ModuleAddPage() {
  const tree = useModuleTree();
  const ctx = useModuleContext();
  const term = useClientTerm();
  const form = useForm<ModuleForm>(EMPTY_MODULE, CREATE_RULES);
  const processTypes = useProcessTypes(ctx);
  const machineTypes = useMachineTypes(ctx, tree === 'classification').types;
  const services = useProcessServices(ctx.classificationId, SERVICES);
  const v = form.values;
  const processTypeName = fieldText(processTypes.options.find((p) => p.process_type_id === v.process_type_id)?.process_type_name);

  return (
    <CreatePage<ModuleForm>
      guard={Perm.SETTING_FC_MODULE}
      form={form}
      texts={{
        back: tree === 'classification' ? 'Back to Factory Classification' : `Back to ${term('Factory Classification')}`,
        title: 'Add Function Module Instruction',
        description: `Create a new instruction module for ${ctx.classificationName}`,
        card: 'Module Configuration',
        create: 'Create Module',
        reset: 'Reset Form',
        spinnerTitle: 'Creating Module',
        spinnerMessage: 'Please wait while we create the new instruction module...',
      }}
      backTo={ctx.hub}
      doneTo={(result) => {
        const { id, route } = createdModuleRoute(result.text, ctx.modules);
        if (id) sessionStore.setItem(HandOverKey.instructionId, id);
        return route;
      }}
      canCreate={createComplete}
      confirm={(f) => ({
        title: 'Confirm Module Creation',
        intro: 'Please review the module details before proceeding:',
        values: [
          { label: 'Process Type:', value: processTypeName || 'Not selected' },
          { label: 'Description:', value: f.description || 'Not provided' },
          { label: 'Service:', value: f.service || 'Not selected' },
          { label: 'Endpoint:', value: f.endpoint || 'Not provided' },
          { label: 'Repeatable:', value: <Chip size="small" label={f.repeatable ? 'Yes' : 'No'} color={f.repeatable ? 'success' : 'default'} /> },
          { label: 'Status:', value: <Chip size="small" label="DRAFT" /> },
        ],
        question: 'Are you sure you want to create this Function Module Instruction?',
        actionLabel: 'Confirm Creation',
      })}
      save={(f) =>
        InstructionArduinoService.addInstructionArduino({
          factory_classification_id: ctx.classificationId,
          process_type_id: f.process_type_id,
          ...(tree === 'classification' ? { machine_type_id: f.machine_type_id } : {}),
          description: f.description,
          status: 'DRAFT',
          repeatable_yn: f.repeatable ? 'Y' : 'N',
          endpoint: f.endpoint,
          port: f.port,
          service: f.service,
          user_id: ctx.userId,
        })
      }
      notices={CREATE}
      onReset={services.clear}
    >
      <SelectInput
        field={{
          ...form.field('process_type_id'),
          onChange: (id) => {
            form.setValues((f) => withProcessType(f, id));
            services.choose(id);
          },
        }}
        label="Process Type *"
        placeholder="Select process type"
        options={processTypeOptions(processTypes.options)}
      />
      {tree === 'classification' && (
        <SelectInput field={form.field('machine_type_id')} label="Machine Type *" placeholder="Select machine type" options={machineTypeOptions(machineTypes)} />
      )}
      <TextInput field={form.field('description')} label="Module Description *" placeholder="Enter module description" upperCase />
      <SelectInput
        field={{ ...form.field('service'), onChange: (s) => form.setValues((f) => withService(f, s, services.options)) }}
        label="Service *"
        placeholder="Select service"
        options={serviceOptions(services.options)}
      />
      <TextInput field={form.field('endpoint')} label="Endpoint *" placeholder="Enter endpoint" clean={filterEndpoint} />
      <TextField label="Status" value="DRAFT" helperText="Module will be created in DRAFT status" slotProps={{ htmlInput: { readOnly: true } }} fullWidth />
      <Typography variant="subtitle2">Execution Settings</Typography>
      <SwitchInput field={form.field('repeatable')} label="Instruction can be repeated multiple times" />
    </CreatePage>
  );
}
