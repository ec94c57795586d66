// /factory_classification/[factoryClassificationID]/module/group/mapping/add and the factory tree's
// copy: a new mapping of one group to a regulation, the rows with a key and a value sent in order.
import { Perm } from '../../../core/access/permissions.ts';
import { useClientTerm } from '../../../core/access/useClientTerm.ts';
import { CreatePage, useForm } from '../../../core/form/index.ts';
import type { WriteNotices } from '../../../core/notices/texts.ts';
import { GroupInstructionService } from '../../../core/services/GroupInstructionService.ts';
import { useModuleContext, useModuleTree } from '../moduleTree.ts';
import { EMPTY_MAPPING, MAPPING_RULES, regulationOf, type MappingForm } from './groupRules.ts';
import { GroupField, NEW_MAPPING_CHOOSER, RegulationField } from './MappingFields.tsx';

const CREATE: WriteNotices = { serverError: 'Server error: Failed to add data group mapping', networkError: 'Network error: Failed to add data group mapping', failureFrom: 'data' };

export default function MappingAddPage() {
  const tree = useModuleTree();
  const ctx = useModuleContext();
  const term = useClientTerm();
  const form = useForm<MappingForm>(EMPTY_MAPPING, MAPPING_RULES);
  const groups = `${ctx.modules}/group`;
  const v = form.values;

  return (
    <CreatePage<MappingForm>
      guard={Perm.SETTING_FC_GROUPMODULE_MAPPING}
      form={form}
      breadcrumbs={2}
      texts={{
        back: 'Back to Group Modules',
        title: 'Add Group Instruction Mapping',
        description: 'Create a new group instruction mapping with regulations',
        card: 'Group Instruction Mapping Information',
        create: 'Create Mapping',
        spinnerTitle: 'Processing...',
        spinnerMessage: 'Please wait while we process your request...',
      }}
      backTo={groups}
      confirm={(f) => ({
        title: 'Confirm Group Mapping Creation',
        intro: 'Please review the group mapping details before proceeding:',
        values: [
          { label: 'Group Instruction:', value: `${f.group_id} - ${f.group_name}` },
          { label: `${tree === 'classification' ? 'Factory Classification' : term('Factory Classification')}:`, value: ctx.classificationName },
          { label: 'Regulation Entries:', value: `${regulationOf(f.rows).length} mappings` },
        ],
        question: 'Are you sure you want to create this group instruction mapping?',
        actionLabel: 'Confirm Creation',
      })}
      save={(f) =>
        GroupInstructionService.addGroupInstructionMapping({
          factory_classification_id: ctx.classificationId,
          group_id: f.group_id,
          group_name: f.group_name,
          regulation: regulationOf(f.rows),
          user_id: ctx.userId,
        })
      }
      notices={CREATE}
    >
      <GroupField
        classificationId={ctx.classificationId}
        form={v}
        editing
        error={form.field('group_id').error}
        texts={NEW_MAPPING_CHOOSER}
        placeholder="Select a group instruction"
        onPick={(g) => form.setValues((f) => ({ ...f, ...g }))}
        onLeave={() => form.rules.touch('group_id')}
      />
      <RegulationField
        rows={v.rows}
        editing
        error={form.field('rows').error}
        onChange={(rows) => form.setField('rows', rows)}
        keyPlaceholder="Select or enter key"
        valuePlaceholder="Select or enter value"
        deleteLabel="Delete regulation"
      />
    </CreatePage>
  );
}
