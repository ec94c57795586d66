// /factory/[factoryID]/instruction_arduino/group: the factory's instruction groups, opened or
// deleted from their row, and the way to a new one.
import { useEffect } from 'react';
import { useNavigate } from 'react-router-dom';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { Perm } from '../../../core/access/permissions.ts';
import { actionsCol, col, DeleteRowButton, ListPage, RowAction, useDeleteConfirm, useListController, type ListPageTexts } from '../../../core/list/index.ts';
import { GroupInstructionService, type GroupInstructionRow } from '../../../core/services/GroupInstructionService.ts';
import { HandOverKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { displayText, fieldText } from '../../../core/ui/displayText.ts';
import { PageSizes } from '../../../core/ui/paging.ts';
import { FactoryListHeader, useInstructionContext } from '../instructionContext.tsx';
import { INSTRUCTION_DELETE, INSTRUCTIONS_READ } from '../instructionNotices.ts';

const TEXTS: ListPageTexts = {
  title: 'GROUP INSTRUCTION ARDUINO',
  description: '',
  searchPlaceholder: '',
  plural: 'groups',
  spinnerTitle: 'Loading Group Instruction Arduino...',
  empty: { title: 'No Groups Found', noneLine: 'This factory has no instruction groups yet' },
};

export default function InstructionGroupListPage() {
  const navigate = useNavigate();
  const ctx = useInstructionContext();
  const groups = `${ctx.list}/group`;
  useEffect(() => sessionStore.removeItem(HandOverKey.instructionId), []);
  const list = useListController<GroupInstructionRow>({
    load: (q) => GroupInstructionService.getGroupInstructionArduinos<GroupInstructionRow>(ctx.factoryId, '', { page: q.page, limit: q.limit }),
    notices: INSTRUCTIONS_READ,
    pageSizes: PageSizes.tens,
  });
  const del = useDeleteConfirm<GroupInstructionRow>({
    list,
    call: (g) => GroupInstructionService.deleteGroupInstructionArduino({ factory_id: ctx.factoryId, group_id: fieldText(g.group_id) }),
    notices: INSTRUCTION_DELETE,
    texts: (g) => ({
      kind: 'group',
      title: 'Delete Group Instruction Arduino',
      intro: 'You are about to delete this data:',
      values: [{ label: 'Group ID: ', value: displayText(g.group_id) }],
      question: 'Are you sure to delete this data?',
      actionLabel: 'Yes',
      cancelLabel: 'No',
    }),
  });
  const open = (g: GroupInstructionRow) => {
    const id = fieldText(g.group_id);
    sessionStore.setItem(HandOverKey.groupId, id);
    void navigate(`${groups}/${encodeURIComponent(id)}`);
  };

  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_INSTRUCTIONARDUINO}
      texts={TEXTS}
      searchable={false}
      header={<FactoryListHeader title={TEXTS.title} ctx={ctx} />}
      rowKey={(g) => fieldText(g.group_id)}
      add={{ label: 'Add', access: Perm.SETTING_INSTRUCTIONARDUINO, onAdd: () => void navigate(`${groups}/add`) }}
      confirms={[del.confirm]}
      columns={[
        col<GroupInstructionRow>('group_id', 'Group ID'),
        col<GroupInstructionRow>('group_name', 'Group Name'),
        // Opening and deleting need the setting id, as on the instruction list.
        actionsCol<GroupInstructionRow>(
          (g) => (
            <>
              <RowAction label="Open Group" icon={<VisibilityIcon />} onClick={() => open(g)} />
              <DeleteRowButton del={del} row={g} label="Delete Group" />
            </>
          ),
          { label: 'Action', access: Perm.SETTING_INSTRUCTIONARDUINO },
        ),
      ]}
    />
  );
}
