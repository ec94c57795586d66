// /factory_classification/[factoryClassificationID]/module/group/add and the factory tree's copy: a
// new group of the classification's modules, in the order they are added (a module may come twice).
// The answer names the new group, whose screen opens next.
import { useState } from 'react';
import { Perm } from '../../../core/access/permissions.ts';
import { useClientTerm } from '../../../core/access/useClientTerm.ts';
import { CreatePage, TextInput, useForm } from '../../../core/form/index.ts';
import type { WriteNotices } from '../../../core/notices/texts.ts';
import { GroupInstructionService } from '../../../core/services/GroupInstructionService.ts';
import { HandOverKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { useModuleContext, useModuleTree } from '../moduleTree.ts';
import { EMPTY_GROUP, GROUP_RULES, newGroupId, removeAt, type GroupForm } from './groupRules.ts';
import { ModulePicker, SequenceField, useModulePicker } from './SequenceField.tsx';

const CREATE: WriteNotices = { success: 'Group module created successfully', serverError: 'Failed to create group module', networkError: 'Failed to add data group instruction arduino', failureFrom: 'data' };

export default function GroupAddPage() {
  const tree = useModuleTree();
  const ctx = useModuleContext();
  const term = useClientTerm();
  const form = useForm<GroupForm>(EMPTY_GROUP, GROUP_RULES);
  const picker = useModulePicker(ctx.classificationId);
  const [picking, setPicking] = useState(false);
  const groups = `${ctx.modules}/group`;
  const v = form.values;

  return (
    <CreatePage<GroupForm>
      guard={Perm.SETTING_FC_GROUPMODULE}
      form={form}
      texts={{
        back: 'Back to Group Modules',
        title: 'Add Group Module',
        description: 'Create a new group module by selecting instruction modules',
        card: 'Group Module Information',
        create: 'Create Group Module',
        ...(tree === 'classification'
          ? { spinnerTitle: 'Processing Request', spinnerMessage: 'Please wait while we process your request...' }
          : { spinnerTitle: 'Creating Group Module', spinnerMessage: 'Please wait while we create the new group module...' }),
      }}
      backTo={groups}
      doneTo={(result) => {
        const id = newGroupId(result.text);
        // Saved without an id in the answer: the list shows it.
        if (!id) return groups;
        sessionStore.setItem(HandOverKey.groupId, id);
        return `${groups}/${encodeURIComponent(id)}`;
      }}
      confirm={(f) => ({
        title: 'Confirm Group Module Creation',
        intro: 'Please review the group module details before proceeding:',
        values: [
          { label: 'Group Name:', value: f.group_name.trim() },
          { label: `${tree === 'classification' ? 'Factory Classification' : term('Factory Classification')}:`, value: ctx.classificationName },
          { label: 'Selected Instructions:', value: `${f.sequence.length} modules` },
        ],
        question: 'Are you sure you want to create this group module?',
        actionLabel: 'Confirm Creation',
      })}
      save={(f) =>
        GroupInstructionService.saveGroupInstructionArduino({
          factory_classification_id: ctx.classificationId,
          group_name: f.group_name.trim(),
          instruction_ids: f.sequence.map((m) => m.instruction_id),
          user_id: ctx.userId,
        })
      }
      notices={CREATE}
      onReset={() => {
        if (picker.keyword || picker.shownKeyword) picker.resetSearch();
      }}
    >
      <TextInput field={form.field('group_name')} label="Group Name" placeholder="Enter group name" upperCase />
      <SequenceField
        sequence={v.sequence}
        editing
        error={form.field('sequence').error}
        onRemove={(i) => form.setField('sequence', removeAt(v.sequence, i))}
        onAdd={() => setPicking(true)}
      />
      <ModulePicker
        open={picking}
        list={picker}
        sequence={v.sequence}
        onChange={(sequence) => form.setField('sequence', sequence)}
        onClose={() => {
          setPicking(false);
          form.rules.touch('sequence');
        }}
      />
    </CreatePage>
  );
}
