// One Arduino group: its name and component types (changed together in edit mode) and its boards.
import { useState } from 'react';
import { Box, Button, Card, Tab, Tabs, TextField, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import { Perm } from '../../core/access/permissions.ts';
import { useDetailCard, type DetailCardController } from '../../core/detail/index.ts';
import { DetailPage, TextInput, useDetailForm } from '../../core/form/index.ts';
import { useTicks } from '../../core/list/index.ts';
import type { WriteNotices } from '../../core/notices/index.ts';
import { GroupArduinoService, type GroupArduinoDetail, type GroupComponent } from '../../core/services/GroupArduinoService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { ComponentPicker } from './ComponentPicker.tsx';
import { GroupBoards } from './GroupBoards.tsx';
import { GroupComponentsTable } from './GroupComponentsTable.tsx';
import { componentKey, GROUP_ID_KEY, GROUP_RULES, withoutComponent, type GroupForm } from './groupForm.ts';

const LOAD = {
  serverError: 'Server error: Failed to get group arduino details',
  networkError: 'Network error: Failed to get group arduino details',
};
// A refusal is a server error like every other one (not a network error).
const SAVE: WriteNotices = {
  success: 'Success edit data group arduino',
  serverError: 'Server error: Failed to edit data group arduino',
  networkError: 'Network error: Failed to edit data group arduino',
  failureFrom: 'data',
};
const SPINNER = 'Loading Arduino Group Detail...';

const toForm = (g: GroupArduinoDetail): GroupForm => ({
  arduino_group_name: displayText(g.arduino_group_name, ''),
  components: Array.isArray(g.components_details) ? g.components_details : [],
});

export default function GroupDetailPage() {
  // The list hands the group over; the route's segment is not read.
  const groupId = sessionStore.getItem(GROUP_ID_KEY) ?? '';
  const userId = sessionStore.getItem(SessionKey.userId) ?? '';
  const ticks = useTicks(componentKey);
  const detail: DetailCardController<GroupArduinoDetail, GroupForm> = useDetailCard<GroupArduinoDetail, GroupForm>({
    load: () => GroupArduinoService.getGroupArduinoByID<GroupArduinoDetail>(groupId),
    toForm,
    notices: LOAD,
    // The selection starts as the group's components, again after every read.
    onLoaded: (g) => ticks.set(toForm(g).components),
    save: (f) => GroupArduinoService.saveGroupArduino({ arduino_group_id: groupId, arduino_group_name: f.arduino_group_name, component_type_ids: f.components.map(componentKey), user_id: userId }),
    saveNotices: SAVE,
    requireChange: false,
    checkBeforeSave: (): boolean => fields.rules.checkAll(),
    keepConfirmOnFailure: true,
    confirmSave: (f) => ({
      title: 'Update Group Arduino',
      intro: 'You are about to update group:',
      content: (
        <Box>
          <Typography sx={{ fontWeight: 'bold', mb: 1 }}>{groupId}</Typography>
          <Typography>Group Name: {f.arduino_group_name}</Typography>
          <Typography>Components: {`${f.components.length} components`}</Typography>
        </Box>
      ),
      question: 'This will save all changes made to the group configuration and components.',
      actionLabel: 'Update Group',
    }),
  });
  const fields = useDetailForm(detail, GROUP_RULES);
  const [tab, setTab] = useState<'components' | 'arduino'>('components');
  const [picking, setPicking] = useState(false);
  const [boardsBusy, setBoardsBusy] = useState(false);
  const components = detail.form?.components ?? [];
  const remove = (c: GroupComponent) => {
    detail.setField('components', withoutComponent(components, c));
    if (ticks.has(c)) ticks.toggle(c);
  };
  const editing = detail.editing;

  return (
    <DetailPage
      guard={Perm.VIEW_GROUPARDUINO}
      detail={detail}
      backTo="/group_arduino"
      editAccess={Perm.SETTING_GROUPARDUINO}
      texts={{
        back: 'Back to Group Arduino',
        title: 'Group Arduino Details',
        description: `Manage Arduino group configuration and components for ${groupId}`,
        card: 'Group Information',
        edit: 'Edit Group',
        editTooltip: 'Edit Group Details',
        spinnerTitle: SPINNER,
      }}
      below={
        <Card>
          <Tabs value={tab} onChange={(_, v: 'components' | 'arduino') => setTab(v)} sx={{ borderBottom: 1, borderColor: 'divider', px: 2 }}>
            <Tab value="components" label="Components" id="tab-components" aria-controls="panel-components" />
            <Tab value="arduino" label="Arduino" id="tab-arduino" aria-controls="panel-arduino" />
          </Tabs>
          <Box role="tabpanel" id="panel-components" aria-labelledby="tab-components" hidden={tab !== 'components'} sx={{ p: 3 }}>
            <Box sx={{ display: 'flex', justifyContent: 'space-between', alignItems: 'center', mb: 2 }}>
              <Typography variant="h6">Associated Components</Typography>
              {editing && (
                <Button variant="outlined" startIcon={<AddIcon />} onClick={() => setPicking(true)}>
                  Add Components
                </Button>
              )}
            </Box>
            <GroupComponentsTable
              components={components}
              onRemove={editing ? remove : undefined}
              onAdd={editing ? () => setPicking(true) : undefined}
              emptyLine={editing ? 'Add components to configure your Arduino group' : 'No components assigned to this group'}
            />
          </Box>
          {/* Stays mounted: the group's first boards are read when the screen opens. */}
          <Box role="tabpanel" id="panel-arduino" aria-labelledby="tab-arduino" hidden={tab !== 'arduino'} sx={{ p: 3 }}>
            <GroupBoards groupId={groupId} userId={userId} onBusy={setBoardsBusy} />
          </Box>
          <ModalSpinner open={boardsBusy} title={SPINNER} />
        </Card>
      }
    >
      <TextInput field={fields.field('arduino_group_name')} label="Group Arduino Name *" placeholder="Enter group name" upperCase />
      {/* The count as loaded; it follows the list only once saved. */}
      <TextField label="Total Components" value={displayText(detail.record?.total_components, '')} disabled fullWidth />
      <ComponentPicker
        open={picking}
        ticks={ticks}
        onClose={() => setPicking(false)}
        onAdd={(rows) => {
          detail.setField('components', rows);
          setPicking(false);
        }}
      />
    </DetailPage>
  );
}
