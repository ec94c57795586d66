// /factory/[factoryID]/instruction_arduino/group/add: a new group of the factory's instructions in
// the order they are ticked, saved at once; the answer names the new group, whose screen opens next.
import { Perm } from '../../../core/access/permissions.ts';
import { CreatePage, TextInput, useForm } from '../../../core/form/index.ts';
import type { WriteNotices } from '../../../core/notices/texts.ts';
import { GroupInstructionService } from '../../../core/services/GroupInstructionService.ts';
import { HandOverKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { ModalSpinner } from '../../../core/ui/ModalSpinner.tsx';
import { FactoryLines, useInstructionContext } from '../instructionContext.tsx';
import { createdGroupRoute, EMPTY_INSTRUCTION_GROUP, groupComplete, tickInstruction, type InstructionGroupForm } from './groupRules.ts';
import { InstructionTicks, useFactoryInstructions } from './InstructionTicks.tsx';

const CREATE: WriteNotices = { failureFrom: 'data', serverError: 'Failed to add data group instruction arduino', networkError: 'Failed to add data group instruction arduino' };

export default function InstructionGroupAddPage() {
  const ctx = useInstructionContext();
  const groups = `${ctx.list}/group`;
  const form = useForm<InstructionGroupForm>(EMPTY_INSTRUCTION_GROUP);
  const instructions = useFactoryInstructions(ctx.factoryId);

  return (
    <CreatePage<InstructionGroupForm>
      guard={Perm.SETTING_INSTRUCTIONARDUINO}
      form={form}
      texts={{
        back: 'Back to Group Instruction Arduino',
        title: 'ADD GROUP INSTRUCTION ARDUINO',
        description: <FactoryLines ctx={ctx} />,
        create: 'Submit',
        spinnerTitle: 'Saving Group Instruction Arduino...',
      }}
      backTo={groups}
      doneTo={(result) => {
        const { id, route } = createdGroupRoute(result.text, groups);
        if (id) sessionStore.setItem(HandOverKey.groupId, id);
        return route;
      }}
      canCreate={groupComplete}
      save={(f) =>
        GroupInstructionService.saveGroupInstructionArduino({
          factory_id: ctx.factoryId,
          group_name: f.group_name,
          instruction_ids: f.instruction_ids,
          user_id: ctx.userId,
        })
      }
      notices={CREATE}
    >
      <TextInput field={form.field('group_name')} label="Group Name" upperCase />
      <InstructionTicks
        rows={instructions.rows}
        ticked={form.values.instruction_ids}
        onToggle={(id) => form.setValues((f) => ({ ...f, instruction_ids: tickInstruction(f.instruction_ids, id) }))}
      />
      <ModalSpinner open={instructions.loading} title="Loading Instruction Arduino..." />
    </CreatePage>
  );
}
