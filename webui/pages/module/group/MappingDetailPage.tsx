// /factory_classification/[factoryClassificationID]/module/group/mapping/[mappingID] and the factory
// tree's copy: one mapping, its group and its regulation rows, viewed then edited. A save needs a
// group and at least one complete row, as a new mapping does.
import { useState } from 'react';
import { useNavigate, useParams } from 'react-router-dom';
import { Box, Stack, TextField } from '@mui/material';
import { Perm } from '../../../core/access/permissions.ts';
import { usePageGuard } from '../../../core/access/usePageGuard.ts';
import { DetailCard, EditButton, ModeChip, useDetailCard } from '../../../core/detail/index.ts';
import type { OneNotices, WriteNotices } from '../../../core/notices/texts.ts';
import { GroupInstructionService, type GroupMapping } from '../../../core/services/GroupInstructionService.ts';
import { HandOverKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { PageHeader } from '../../../core/ui/PageHeader.tsx';
import { useModuleContext } from '../moduleTree.ts';
import { ClassificationChip, useDetailRules, usePageTop } from '../parts.tsx';
import { MAPPING_RULES, mappingForm, regulationOf, type MappingForm } from './groupRules.ts';
import { GroupField, MAPPING_CHOOSER, RegulationField } from './MappingFields.tsx';

const MAPPING: OneNotices = {
  success: 'Success get data group mapping details',
  serverError: 'Server error: Failed to get group mapping details',
  networkError: 'Network error: Failed to get group mapping details',
};
const SAVE: WriteNotices = { success: 'Success to edit data group mapping', serverError: 'Server error: Failed to edit data group mapping', networkError: 'Network error: Failed to edit data group mapping', failureFrom: 'data' };

export default function MappingDetailPage() {
  return usePageGuard(Perm.VIEW_FC_GROUPMODULE_MAPPING) ? <MappingScreen /> : null;
}

function MappingScreen() {
  const ctx = useModuleContext();
  const navigate = useNavigate();
  const params = useParams();
  const [mappingId] = useState(() => sessionStore.getItem(HandOverKey.mappingId) ?? params.mappingID ?? '');
  const groups = `${ctx.modules}/group`;

  const detail = useDetailCard<GroupMapping, MappingForm>({
    load: () => GroupInstructionService.getGroupInstructionMappingByID(ctx.classificationId, mappingId),
    toForm: mappingForm,
    notices: MAPPING,
    // Saved as loaded too: the rows are sent again.
    requireChange: false,
    checkBeforeSave: (): boolean => fields.rules.checkAll(),
    save: (f) =>
      GroupInstructionService.editGroupInstructionMapping({
        factory_classification_id: ctx.classificationId,
        mapping_id: mappingId,
        group_id: f.group_id,
        group_name: f.group_name,
        regulation: regulationOf(f.rows),
        user_id: ctx.userId,
      }),
    saveNotices: SAVE,
    confirmSave: (f) => ({
      title: 'Confirm Changes',
      intro: 'You are editing Group Instruction Mapping',
      values: [
        { label: 'Mapping ID:', value: mappingId },
        { label: 'Group Instruction:', value: `${f.group_id} - ${f.group_name}` },
        { label: 'Regulation Mappings:', value: `${regulationOf(f.rows).length} rules` },
      ],
      question: 'Are you sure you want to save these changes?',
      cancelLabel: 'No',
      actionLabel: 'Yes, Save Changes',
    }),
    onSaved: () => void navigate(groups),
  });
  const fields = useDetailRules(detail, MAPPING_RULES);
  const form = detail.form ?? { group_id: '', group_name: '', rows: [] };

  const page = usePageTop('Back to Group Modules', groups, 2);
  return (
    <Box>
      {page.top}
      <PageHeader
        title="Group Instruction Mapping Details"
        description="View and manage group instruction mapping configurations"
        actions={
          <>
            <ClassificationChip ctx={ctx} />
            <ModeChip editing={detail.editing} />
            <EditButton detail={detail} label="Edit Mapping" access={Perm.SETTING_FC_GROUPMODULE_MAPPING} />
          </>
        }
      />
      <DetailCard detail={detail} title="Group Instruction Mapping Information" spinnerTitle="Loading Group Mapping" spinnerMessage="Please wait while we load the mapping details...">
        <Stack spacing={2}>
          <TextField label="Mapping ID" value={mappingId} disabled fullWidth />
          <GroupField
            classificationId={ctx.classificationId}
            form={form}
            editing={detail.editing}
            error={fields.field('group_id').error}
            texts={MAPPING_CHOOSER}
            placeholder="No group instruction selected"
            onPick={(g) => detail.setForm((f) => ({ ...f, ...g }))}
            onLeave={() => fields.rules.touch('group_id')}
          />
          <RegulationField
            rows={form.rows}
            editing={detail.editing}
            error={fields.field('rows').error}
            onChange={(rows) => detail.setField('rows', rows)}
            keyPlaceholder="Enter key..."
            valuePlaceholder="Enter value..."
            deleteLabel="Delete row"
          />
        </Stack>
      </DetailCard>
      {page.backdrop}
    </Box>
  );
}
