// Creation of an Arduino group: its name and the component types chosen in the selection dialog.
import { useState } from 'react';
import { Box, Button, Chip, Stack, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import { Perm } from '../../core/access/permissions.ts';
import { CreatePage, TextInput, useForm } from '../../core/form/index.ts';
import { useTicks } from '../../core/list/index.ts';
import type { WriteNotices } from '../../core/notices/index.ts';
import { GroupArduinoService } from '../../core/services/GroupArduinoService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { ComponentPicker } from './ComponentPicker.tsx';
import { GroupComponentsTable } from './GroupComponentsTable.tsx';
import { componentKey, EMPTY_GROUP, GROUP_RULES, withoutComponent } from './groupForm.ts';

const CREATE: WriteNotices = {
  success: 'Success add group arduino',
  serverError: 'Server error: Failed to add group arduino',
  networkError: 'Network error: Failed to add data group arduino',
  failureFrom: 'data',
};

export default function GroupAddPage() {
  const form = useForm(EMPTY_GROUP, GROUP_RULES);
  const ticks = useTicks(componentKey);
  const [picking, setPicking] = useState(false);
  const { components, arduino_group_name: name } = form.values;
  const named = name.trim() !== '';
  const remove = (c: (typeof components)[number]) => {
    form.setField('components', withoutComponent(components, c));
    if (ticks.has(c)) ticks.toggle(c);
  };

  return (
    <CreatePage
      guard={Perm.SETTING_GROUPARDUINO}
      form={form}
      backTo="/group_arduino"
      texts={{
        back: 'Back to Group Arduino',
        title: 'Add New Group Arduino',
        description: 'Create a new Arduino group with associated components',
        card: 'Group Information',
        create: 'Create Group Arduino',
        spinnerTitle: 'Loading Arduino Groiup...',
      }}
      canCreate={(v) => v.arduino_group_name.trim() !== '' && v.components.length > 0}
      onReset={ticks.clear}
      confirm={(v) => ({
        title: 'Confirm Group Arduino Creation',
        intro: 'Please review the group details before proceeding:',
        values: [
          { label: 'Group Name:', value: v.arduino_group_name },
          { label: 'Components:', value: `${v.components.length} components selected` },
        ],
        content: (
          <Box sx={{ mt: 1 }}>
            <Typography sx={{ fontWeight: 'bold', mb: 0.5 }}>Component List:</Typography>
            <Stack direction="row" spacing={1} useFlexGap sx={{ flexWrap: 'wrap' }}>
              {v.components.map((c) => (
                <Chip key={componentKey(c)} size="small" label={`${displayText(c.component_type_id, '')} - ${displayText(c.component_type_name, '')}`} />
              ))}
            </Stack>
          </Box>
        ),
        question: 'Are you sure you want to create this Arduino group?',
        actionLabel: 'Confirm Creation',
      })}
      save={(v) =>
        GroupArduinoService.saveGroupArduino({
          arduino_group_name: v.arduino_group_name,
          component_type_ids: v.components.map(componentKey),
          user_id: sessionStore.getItem(SessionKey.userId) ?? '',
        })
      }
      notices={CREATE}
    >
      <TextInput field={form.field('arduino_group_name')} label="Group Arduino Name *" placeholder="Enter group name" upperCase />
      <Box sx={{ display: 'flex', justifyContent: 'space-between', alignItems: 'center', pt: 2 }}>
        <Typography variant="h6">Associated Components</Typography>
        <Button variant="outlined" startIcon={<AddIcon />} onClick={() => setPicking(true)} disabled={!named}>
          Add Components
        </Button>
      </Box>
      <GroupComponentsTable
        components={components}
        onRemove={remove}
        onAdd={() => setPicking(true)}
        addDisabled={!named}
        emptyLine="Add components to create your Arduino group configuration"
      />
      <ComponentPicker
        open={picking}
        ticks={ticks}
        onClose={() => setPicking(false)}
        onAdd={(rows) => {
          form.setField('components', rows);
          setPicking(false);
        }}
      />
    </CreatePage>
  );
}
