// /factory_classification/[factoryClassificationID]/module/group/[groupID] and the factory tree's
// copy: one group, its name and its sequence of modules, viewed then edited; its level board is
// one button away.
import { useState } from 'react';
import { useNavigate, useParams } from 'react-router-dom';
import { Alert, Box, Button, Stack, TextField, Tooltip } from '@mui/material';
import AccountTreeIcon from '@mui/icons-material/AccountTree';
import { hasAccess } from '../../../core/access/hasAccess.ts';
import { Perm } from '../../../core/access/permissions.ts';
import { usePageGuard } from '../../../core/access/usePageGuard.ts';
import { DetailCard, EditButton, ModeChip, useDetailCard } from '../../../core/detail/index.ts';
import { TextInput } from '../../../core/form/index.ts';
import type { OneNotices, WriteNotices } from '../../../core/notices/texts.ts';
import { GroupInstructionService } from '../../../core/services/GroupInstructionService.ts';
import { HandOverKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { PageHeader } from '../../../core/ui/PageHeader.tsx';
import { useModuleContext, useModuleTree, type ModuleTree } from '../moduleTree.ts';
import { ClassificationChip, confirmChanges, useDetailRules, usePageTop } from '../parts.tsx';
import { GROUP_RULES, groupFromRows, removeAt, type GroupForm } from './groupRules.ts';
import { ModulePicker, SequenceField, useModulePicker } from './SequenceField.tsx';

const GROUP: OneNotices = {
  success: 'Successfully loaded group module details',
  serverError: 'Network error: Failed to get group instruction details',
  networkError: 'Network error: Failed to get group instruction details',
};
const SAVE: WriteNotices = { success: 'Group module updated successfully', serverError: 'Failed to update group module', networkError: 'Failed to edit group instruction', failureFrom: 'data' };

export default function GroupDetailPage() {
  const tree = useModuleTree();
  return usePageGuard(Perm.VIEW_FC_GROUPMODULE) ? <GroupScreen tree={tree} /> : null;
}

function GroupScreen({ tree }: { tree: ModuleTree }) {
  const ctx = useModuleContext();
  const navigate = useNavigate();
  const params = useParams();
  // The list hands the id over; a screen opened without it takes the route's.
  const [groupId] = useState(() => sessionStore.getItem(HandOverKey.groupId) ?? params.groupID ?? '');
  const picker = useModulePicker(ctx.classificationId, false);
  const [picking, setPicking] = useState(false);
  const groups = `${ctx.modules}/group`;

  const detail = useDetailCard<unknown, GroupForm>({
    load: () => GroupInstructionService.getGroupInstructionArduinoByID(ctx.classificationId, groupId),
    toForm: groupFromRows,
    notices: GROUP,
    requireChange: false,
    // The factory tree's button stays enabled with an empty sequence; the rules still refuse it.
    canSave: (f) => f.group_name.trim() !== '' && (tree === 'factory' || f.sequence.length > 0),
    checkBeforeSave: (): boolean => fields.rules.checkAll(),
    save: (f) =>
      GroupInstructionService.saveGroupInstructionArduino({
        factory_classification_id: ctx.classificationId,
        group_id: groupId,
        group_name: f.group_name.trim(),
        instruction_ids: f.sequence.map((m) => m.instruction_id),
        user_id: ctx.userId,
      }),
    saveNotices: SAVE,
    confirmSave: (f) => ({
      ...confirmChanges(
        'You are about to update group instruction:',
        [
          { label: 'Group ID:', value: groupId },
          { label: 'Group Name:', value: f.group_name.trim() },
          { label: 'Selected Modules:', value: String(f.sequence.length) },
        ],
        'After saving, all deleted instructions will be automatically re-linked to the level settings.',
      ),
      note: <Alert severity="info">Important: This action will link all GROUP INSTRUCTION MODULE LEVEL SETTING</Alert>,
    }),
  });
  const fields = useDetailRules(detail, GROUP_RULES, () => {
    setPicking(false);
    if (picker.keyword || picker.shownKeyword) picker.resetSearch();
  });
  const sequence = detail.form?.sequence ?? [];

  const levels = () => {
    sessionStore.setItem(HandOverKey.groupId, groupId);
    void navigate(`${groups}/${encodeURIComponent(groupId)}/level_setting`);
  };
  const page = usePageTop('Back to Group Modules', groups);
  return (
    <Box>
      {page.top}
      <PageHeader
        title="Group Module Details"
        description="Manage and configure group instruction modules and their settings"
        actions={
          <>
            <ClassificationChip ctx={ctx} />
            <ModeChip editing={detail.editing} />
          </>
        }
      />
      <Stack direction="row" spacing={1} sx={{ mb: 2, justifyContent: 'flex-end' }}>
        <EditButton detail={detail} label="Edit Module" access={Perm.SETTING_FC_GROUPMODULE} />
        {hasAccess(Perm.VIEW_FC_MODULE_LEVELSETTING) && (
          <Tooltip title="Configure Level Settings" describeChild>
            <Button variant="outlined" startIcon={<AccountTreeIcon />} onClick={levels}>
              Level Setting
            </Button>
          </Tooltip>
        )}
      </Stack>
      <DetailCard
        detail={detail}
        title="Group Module Information"
        spinnerTitle={detail.editing ? 'Updating Group Module' : 'Loading Group Module'}
        spinnerMessage={detail.editing ? 'Please wait while we update the configuration...' : 'Please wait while we load the module details...'}
      >
        <Stack spacing={2}>
          <TextField label="Group ID" value={groupId} disabled fullWidth />
          <TextInput field={fields.field('group_name')} label="Group Name" placeholder="Enter group name" upperCase />
          <SequenceField
            sequence={sequence}
            editing={detail.editing}
            error={fields.field('sequence').error}
            onRemove={(i) => detail.setField('sequence', removeAt(sequence, i))}
            onAdd={() => setPicking(true)}
            viewEmpty="No instruction modules configured for this group"
          />
        </Stack>
      </DetailCard>
      <ModulePicker
        open={picking && detail.editing}
        list={picker}
        sequence={sequence}
        onChange={(next) => detail.setField('sequence', next)}
        onClose={() => {
          setPicking(false);
          fields.rules.touch('sequence');
        }}
        short={tree === 'classification'}
      />
      {page.backdrop}
    </Box>
  );
}
