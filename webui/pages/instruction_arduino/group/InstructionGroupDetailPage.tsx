// /factory/[factoryID]/instruction_arduino/group/[groupID]: one group of the factory (from
// `GroupID`), its name and its instructions; "EDIT" lets the sequence be ticked anew.
import { useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Stack, Typography } from '@mui/material';
import { hasAccess } from '../../../core/access/hasAccess.ts';
import { Perm } from '../../../core/access/permissions.ts';
import { usePageGuard } from '../../../core/access/usePageGuard.ts';
import { DetailCard, EditButton, useDetailCard } from '../../../core/detail/index.ts';
import { TextInput } from '../../../core/form/index.ts';
import type { OneNotices, WriteNotices } from '../../../core/notices/texts.ts';
import { GroupInstructionService } from '../../../core/services/GroupInstructionService.ts';
import { HandOverKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../../core/ui/breadcrumbs.tsx';
import { PageHeader } from '../../../core/ui/PageHeader.tsx';
import { ModalSpinner } from '../../../core/ui/ModalSpinner.tsx';
import { FactoryLines, useInstructionContext } from '../instructionContext.tsx';
import { groupFormOf, membersInListOrder, tickInstruction, type InstructionGroupForm } from './groupRules.ts';
import { InstructionTicks, useFactoryInstructions } from './InstructionTicks.tsx';

const GROUP: OneNotices = {
  success: 'Success get group instruction details',
  serverError: 'Failed to get group instruction details',
  networkError: 'Failed to get group instruction details',
};
const EDIT: WriteNotices = { failureFrom: 'data', serverError: 'Failed to edit group instruction', networkError: 'Failed to edit group instruction' };

export default function InstructionGroupDetailPage() {
  return usePageGuard(Perm.SETTING_INSTRUCTIONARDUINO) ? <GroupScreen /> : null;
}

function GroupScreen() {
  const ctx = useInstructionContext();
  const navigate = useNavigate();
  const crumbs = useBreadcrumbs(1);
  const groups = `${ctx.list}/group`;
  const [groupId] = useState(() => sessionStore.getItem(HandOverKey.groupId) ?? '');
  const instructions = useFactoryInstructions(ctx.factoryId);
  const mayEdit = hasAccess(Perm.SETTING_FACTORYCLASSIFICATION);

  const detail = useDetailCard<unknown, InstructionGroupForm>({
    load: () => GroupInstructionService.getGroupInstructionArduinoByID<unknown>(ctx.factoryId, groupId),
    toForm: groupFormOf,
    notices: GROUP,
    requireChange: false,
    reloadAfterSave: false,
    save: (f) =>
      GroupInstructionService.saveGroupInstructionArduino({
        factory_id: ctx.factoryId,
        group_id: groupId,
        group_name: f.group_name,
        instruction_ids: f.instruction_ids,
        user_id: ctx.userId,
      }),
    saveNotices: EDIT,
    confirmSave: (f) => ({
      title: 'Update Group Instruction Arduino',
      intro: `You are about to update group instruction with ID: ${groupId}`,
      values: [
        { label: ' Group Name: ', value: <Box component="span" sx={{ fontWeight: 700 }}>{f.group_name}</Box> },
        { label: 'Instruction IDs: ', value: f.instruction_ids.join(', ') },
      ],
      question: 'Are you sure?',
      actionLabel: 'YES',
      actionDisabled: f.group_name.trim() === '',
      cancelLabel: 'NO',
    }),
    onSaved: () => void navigate(groups),
  });
  const form = detail.form;
  const ids = form?.instruction_ids ?? [];

  return (
    <Box>
      <PageHeader
        title="GROUP INSTRUCTION ARDUINO DETAILS"
        description={<FactoryLines ctx={ctx} />}
        actions={mayEdit && <EditButton detail={detail} label="EDIT" />}
      />
      {crumbs.trail}
      <DetailCard detail={detail} title={`Group ID: ${groupId}`} spinnerTitle="Loading Group Instruction Arduino..." saveLabel="Submit" editBar={false}>
        <Stack spacing={2}>
          {/* The name may be typed in either mode; only "Submit" sends it. */}
          <TextInput field={{ value: form?.group_name ?? '', onChange: (v) => detail.setField('group_name', v), disabled: !form }} label="Group Name" upperCase />
          <InstructionTicks
            rows={detail.editing ? instructions.rows : membersInListOrder(instructions.rows, ids)}
            ticked={ids}
            onToggle={detail.editing ? (id) => detail.setForm((f) => ({ ...f, instruction_ids: tickInstruction(f.instruction_ids, id) })) : undefined}
          />
          {detail.editing && mayEdit && (
            <Stack direction="row" spacing={1} sx={{ justifyContent: 'flex-end' }}>
              <Button variant="outlined" onClick={detail.cancelEdit} disabled={detail.saving}>
                Cancel
              </Button>
              <Button variant="contained" onClick={detail.requestSave} disabled={!detail.saveEnabled}>
                Submit
              </Button>
            </Stack>
          )}
          {ids.length > 0 && <Typography variant="body2" color="text.secondary">{`${ids.length} instruction(s) in the sequence`}</Typography>}
        </Stack>
      </DetailCard>
      <ModalSpinner open={instructions.loading} title="Loading Instruction Arduino..." />
      {crumbs.backdrop}
    </Box>
  );
}
