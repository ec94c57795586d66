// Adding one sensor mapping for the stored position; a save returns to the family's settings page.
import { useState } from 'react';
import { Box, Button, Card, CardContent, IconButton, Stack, TextField, Tooltip, Typography } from '@mui/material';
import ArrowBackIcon from '@mui/icons-material/ArrowBack';
import { useNavigate } from 'react-router-dom';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { useForm } from '../../core/form/binding.ts';
import { SelectInput } from '../../core/form/fields.tsx';
import { useChoices } from '../../core/form/useChoices.ts';
import { useListController } from '../../core/list/useListController.ts';
import { runWrite } from '../../core/notices/runWrite.ts';
import type { ReadNotices, WriteNotices } from '../../core/notices/texts.ts';
import { GroupInstructionService } from '../../core/services/GroupInstructionService.ts';
import { MappingPositionService } from '../../core/services/MappingPositionService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { ConfirmDialog, useConfirm } from '../../core/ui/confirm.tsx';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { readSettingKeys, settingRoute } from '../setting/settingKeys.ts';
import { OBJECTIVES, type MappingFamily } from './families.ts';
import { GroupChooserDialog, type GroupRow } from './GroupChooserDialog.tsx';
import { EMPTY_MAPPING, MAPPING_RULES, mappingFilled, type MappingForm } from './mappingForm.ts';

const PURPOSES: ReadNotices = { success: 'Success get data purpose', serverError: 'Server error: Failed to get data purpose', networkError: 'Failed to load purpose list', notFoundCase: false };
const GROUPS: ReadNotices = { success: 'Success get data group instruction', serverError: 'Server error: Failed to get group instructions', networkError: 'Network error: Failed to get group instructions', notFoundCase: false };
// Saved only when `data` is "SUCCESS" as well as the code 0.
const SAVE: WriteNotices = {
  success: 'Mapping Information saved successfully',
  successFrom: 'none',
  successData: 'SUCCESS',
  serverError: 'Failed to save Mapping Information',
  networkError: 'An error occurred while saving the configuration',
  failureFrom: 'error',
};

export function SensorMappingAddPage({ family }: { family: MappingFamily }) {
  return usePageGuard(family.view) ? <Add family={family} /> : null;
}

function Add({ family }: { family: MappingFamily }) {
  const navigate = useNavigate();
  const crumbs = useBreadcrumbs();
  const [keys] = useState(readSettingKeys);
  const [positionId] = useState(() => sessionStore.getItem(HandOverKey.positionId) ?? '');
  const canEdit = hasAccess(family.setting);
  const settings = settingRoute(keys.classificationId, family.settingsPage);
  const form = useForm<MappingForm>(EMPTY_MAPPING, MAPPING_RULES);
  const purposes = useChoices<string>({ load: () => MappingPositionService.getPurposeList(keys.classificationId, keys.processTypeId), notices: PURPOSES });
  const groups = useListController<GroupRow>({
    load: ({ keyword, page, limit }) => GroupInstructionService.getGroupInstructionArduinos<GroupRow>(keys.classificationId, keyword, { page, limit }),
    notices: GROUPS,
    pageSizes: [5, 10, 25],
    initialLimit: 10,
    keepPageOnSearch: true,
  });
  const [choosing, setChoosing] = useState(false);
  const [saving, setSaving] = useState(false);
  const confirm = useConfirm();
  const busy = saving || purposes.loading || groups.loading;
  const v = form.values;
  const shownMessage = (Object.keys(MAPPING_RULES) as (keyof MappingForm)[]).some((k) => form.rules.error(k));

  const submit = () => {
    if (!form.rules.checkAll()) return;
    const values = form.values;
    confirm.ask({
      title: 'Confirm Sensor Mapping',
      intro: 'You are about to create a new sensor mapping with the following configuration:',
      values: [
        { label: 'Position Objective:', value: values.position_objective },
        { label: 'Group Instruction:', value: values.group_instruction_id },
        { label: 'Purpose:', value: values.purpose },
      ],
      question: 'This mapping will link the position with the selected group instruction. Are you sure you want to proceed?',
      actionLabel: 'Confirm',
      onConfirm: async () => {
        setSaving(true);
        const result = await runWrite(
          () =>
            MappingPositionService.saveMappingPositionGroupInstruction({
              factory_classification_id: keys.classificationId,
              process_type_id: keys.processTypeId,
              position_objective: values.position_objective,
              position_id: positionId,
              group_instruction_id: values.group_instruction_id,
              purpose: values.purpose,
              user_id: keys.userId,
            }),
          SAVE,
        );
        setSaving(false);
        if (!result.ok) return false;
        void navigate(settings);
        return undefined;
      },
    });
  };

  return (
    <Box>
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        <Tooltip title={family.addBack}>
          <IconButton aria-label={family.addBack} onClick={() => void navigate(settings)} sx={{ bgcolor: '#fff' }}>
            <ArrowBackIcon />
          </IconButton>
        </Tooltip>
        {crumbs.trail}
      </Stack>
      <PageHeader title="Add Sensor Mapping" description="Configure sensor mapping between position and group instructions" />
      <Card>
        <CardContent>
          <Typography variant="h6" sx={{ mb: 2 }}>
            Mapping Information
          </Typography>
          <Box sx={{ display: 'grid', gridTemplateColumns: { xs: '1fr', md: '1fr 1fr' }, gap: 2 }}>
            <TextField label="Factory Classification" value={`${keys.classificationId} - ${keys.classificationName}`} disabled />
            <TextField label="Process Type" value={`${keys.processTypeId} - ${keys.processTypeName}`} disabled />
            <SelectInput
              field={form.field('position_objective')}
              label="Position Objective *"
              placeholder="Select Position Objective"
              options={OBJECTIVES.map((o) => ({ value: o, label: o }))}
            />
            <TextField label="Position ID" value={positionId} disabled />
            <Box sx={{ display: 'flex', gap: 1, alignItems: 'flex-start' }}>
              <TextField
                fullWidth
                label="Group Instruction *"
                value={v.group_instruction_id}
                slotProps={{ htmlInput: { readOnly: true } }}
                error={Boolean(form.rules.error('group_instruction_id'))}
                helperText={form.rules.error('group_instruction_id')}
                onBlur={() => form.rules.touch('group_instruction_id')}
              />
              {canEdit && (
                <Button variant="outlined" sx={{ mt: 1, flexShrink: 0 }} onClick={() => setChoosing(true)}>
                  Choose Group
                </Button>
              )}
            </Box>
            <SelectInput
              field={form.field('purpose')}
              label="Purpose *"
              placeholder="Select Purpose"
              options={purposes.options.map((p) => ({ value: fieldText(p), label: displayText(p) }))}
            />
          </Box>
          {canEdit && (
            <Box sx={{ display: 'flex', justifyContent: 'flex-end', gap: 1, mt: 3 }}>
              <Button variant="outlined" disabled={busy} onClick={() => form.reset(EMPTY_MAPPING)}>
                Cancel
              </Button>
              <Button variant="contained" disabled={!mappingFilled(v) || shownMessage || busy} onClick={submit}>
                Save Mapping
              </Button>
            </Box>
          )}
        </CardContent>
      </Card>
      <GroupChooserDialog
        open={choosing}
        groups={groups}
        canSelect={canEdit}
        onClose={() => setChoosing(false)}
        onSelect={(g) => {
          form.setField('group_instruction_id', fieldText(g.group_id));
          form.rules.touch('group_instruction_id');
          setChoosing(false);
        }}
      />
      <ConfirmDialog controller={confirm} />
      <ModalSpinner open={saving} title="Processing Request..." message="Please wait while we save your configuration" />
      {crumbs.backdrop}
    </Box>
  );
}
