// /factory/[factoryID]/instruction_arduino/add: a new instruction of the factory, created in DRAFT
// at once; the answer names the new id, whose instruction screen opens next.
import { TextField } from '@mui/material';
import { Perm } from '../../core/access/permissions.ts';
import { CreatePage, useForm } from '../../core/form/index.ts';
import { useChoices } from '../../core/form/useChoices.ts';
import type { ReadNotices, WriteNotices } from '../../core/notices/texts.ts';
import type { ClassificationStep } from '../../core/services/FactoryClassificationService.ts';
import { InstructionArduinoService } from '../../core/services/InstructionArduinoService.ts';
import { ProcessTypeService } from '../../core/services/ProcessTypeService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useProcessServices } from '../../domain/module/cascades.ts';
import { EMPTY_INSTRUCTION, createComplete, createdInstructionRoute, type InstructionForm } from './instructionRules.ts';
import { FactoryLines, useInstructionContext } from './instructionContext.tsx';
import { InstructionHeaderFields } from './InstructionHeaderFields.tsx';

const PROCESS_TYPES: ReadNotices = { success: 'Success get data process types', serverError: 'Failed to get data process types', networkError: 'Failed to get data process types', notFoundCase: false };
const SERVICES: ReadNotices = { success: 'Success get data services', serverError: 'Failed to get data services', networkError: 'Failed to get data services', notFoundCase: false };
const CREATE: WriteNotices = { failureFrom: 'data', serverError: 'Failed to add data instruction arduino header', networkError: 'Failed to add data instruction arduino header' };

export default function InstructionAddPage() {
  const ctx = useInstructionContext();
  const form = useForm<InstructionForm>(EMPTY_INSTRUCTION);
  const processTypes = useChoices<ClassificationStep>({ load: () => ProcessTypeService.getProcessTypeByFactoryID<ClassificationStep>(ctx.factoryId), notices: PROCESS_TYPES });
  const services = useProcessServices(ctx.factoryId, SERVICES);

  return (
    <CreatePage<InstructionForm>
      guard={Perm.SETTING_INSTRUCTIONARDUINO}
      form={form}
      texts={{
        back: 'Back to Instruction Arduino',
        title: 'ADD INSTRUCTION ARDUINO HEADER',
        description: <FactoryLines ctx={ctx} />,
        card: 'Instruction Arduino Header',
        create: 'Submit',
        reset: 'Reset',
        spinnerTitle: 'Saving Instruction Arduino...',
      }}
      backTo={ctx.list}
      doneTo={(result) => {
        const { id, route } = createdInstructionRoute(result.text, ctx.list);
        if (id) sessionStore.setItem(HandOverKey.instructionId, id);
        return route;
      }}
      canCreate={createComplete}
      save={(f) =>
        InstructionArduinoService.addInstructionArduino({
          factory_id: ctx.factoryId,
          process_type_id: f.process_type_id,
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
      <InstructionHeaderFields
        field={form.field}
        update={form.setValues}
        processTypes={processTypes}
        services={services}
        between={<TextField label="Status" value="DRAFT" slotProps={{ htmlInput: { readOnly: true } }} fullWidth />}
      />
    </CreatePage>
  );
}
