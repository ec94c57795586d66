// /factory_classification/[factoryClassificationID]/module/group and /factory/[factoryID]/module/group:
// the classification's module groups and the mappings that tie a group to analysis attributes, one
// tab each. Both are read when the screen opens; every link leads into the classification tree.
import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Alert, Box, Button, Card, CardContent, Chip, Stack, Tab, Tabs, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import DeleteIcon from '@mui/icons-material/Delete';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { hasAccess } from '../../../core/access/hasAccess.ts';
import { Perm, type PermissionId } from '../../../core/access/permissions.ts';
import { usePageGuard } from '../../../core/access/usePageGuard.ts';
import { actionsCol, col, ListTable, RowAction, useDeleteConfirm, useListController, ValueChip, type ListColumn, type ListController } from '../../../core/list/index.ts';
import type { ReadNotices, WriteNotices } from '../../../core/notices/texts.ts';
import { GroupInstructionService, type GroupInstructionRow, type GroupMapping } from '../../../core/services/GroupInstructionService.ts';
import { HandOverKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { ConfirmDialog } from '../../../core/ui/confirm.tsx';
import { displayText, fieldText } from '../../../core/ui/displayText.ts';
import type { EmptyTableTexts } from '../../../core/ui/EmptyTableRow.tsx';
import { ModalSpinner } from '../../../core/ui/ModalSpinner.tsx';
import { PageHeader } from '../../../core/ui/PageHeader.tsx';
import { PageSizes, showingText } from '../../../core/ui/paging.ts';
import { SearchRow } from '../../../core/ui/search.tsx';
import { useModuleContext } from '../moduleTree.ts';
import { ClassificationChip, usePageTop } from '../parts.tsx';
import { regulationLines } from './groupRules.ts';

const GROUPS: ReadNotices = {
  success: 'Success get data Group Instruction Module',
  notFound: 'Group Instruction Module not found',
  serverError: 'Server error: Failed to get data Group Instruction Module',
  networkError: 'Network error: Failed to get data Group Instruction Module',
};
const MAPPINGS: ReadNotices = {
  success: 'Success get data Group Instruction Mapping',
  notFound: 'Group Instruction Mapping not found',
  serverError: 'Network error: Failed to get data Group Instruction Mapping',
  networkError: 'Network error: Failed to get data Group Instruction Mapping',
};
const DELETE_GROUP: WriteNotices = { success: 'Success to delete group module', serverError: 'Server error: Failed to delete group module', networkError: 'Network error: Failed to delete group module', failureFrom: 'none', successFrom: 'none' };
const DELETE_MAPPING: WriteNotices = {
  success: 'Success to delete data group mapping',
  serverError: 'Server Error: Failed to delete data group mapping',
  networkError: 'Network Error: Failed to delete data group mapping',
  failureFrom: 'none',
  successFrom: 'none',
};
const ALERT = 'This action cannot be undone. All associated data will be permanently removed.';

type TabName = 'groups' | 'mappings';

export default function GroupListPage() {
  return usePageGuard(Perm.VIEW_FC_GROUPMODULE) ? <GroupList /> : null;
}

function GroupList() {
  const ctx = useModuleContext();
  const navigate = useNavigate();
  const mayMappings = hasAccess(Perm.VIEW_FC_GROUPMODULE_MAPPING);
  const [tab, setTab] = useState<TabName>('groups');
  const base = `${ctx.modules}/group`;

  useEffect(() => sessionStore.removeItem(HandOverKey.instructionId), []);

  const groups = useListController<GroupInstructionRow>({
    load: ({ keyword, page, limit }) => GroupInstructionService.getGroupInstructionArduinos<GroupInstructionRow>(ctx.classificationId, keyword, { page, limit }),
    notices: GROUPS,
    pageSizes: PageSizes.tens,
  });
  const mappings = useListController<GroupMapping>({
    load: ({ keyword, page, limit }) => GroupInstructionService.getGroupInstructionMapping<GroupMapping>(ctx.classificationId, keyword, { page, limit }),
    notices: MAPPINGS,
    pageSizes: PageSizes.tens,
    autoLoad: mayMappings,
  });

  const delGroup = useDeleteConfirm<GroupInstructionRow>({
    list: groups,
    call: (g) => GroupInstructionService.deleteGroupInstructionArduino({ factory_id: ctx.classificationId, group_id: fieldText(g.group_id) }),
    notices: DELETE_GROUP,
    texts: (g) => ({
      kind: 'group module',
      title: 'Delete Group Module',
      intro: 'You are about to delete this group module:',
      values: [{ label: 'Group ID:', value: displayText(g.group_id) }],
      content: <DeleteAlert />,
      question: 'Are you sure you want to proceed?',
      actionLabel: 'Delete Module',
    }),
  });
  const delMapping = useDeleteConfirm<GroupMapping>({
    list: mappings,
    call: (m) => GroupInstructionService.deleteGroupInstructionMapping({ factory_classification_id: ctx.classificationId, mapping_id: fieldText(m.mapping_id), user_id: ctx.userId }),
    notices: DELETE_MAPPING,
    texts: (m) => ({
      kind: 'mapping',
      title: 'Delete Group Instruction Mapping',
      intro: 'You are about to delete this mapping:',
      values: [
        { label: 'Mapping ID:', value: displayText(m.mapping_id) },
        { label: 'Group ID:', value: displayText(m.group_id) },
      ],
      content: <DeleteAlert />,
      question: 'Are you sure you want to proceed?',
      actionLabel: 'Delete Mapping',
    }),
  });

  const open = (key: string, id: unknown, to: string) => {
    sessionStore.setItem(key, fieldText(id));
    void navigate(`${base}/${to}${encodeURIComponent(fieldText(id))}`);
  };
  const groupColumns: ListColumn<GroupInstructionRow>[] = [
    col<GroupInstructionRow>('group_id', 'Group Instruction ID', (v) => <ValueChip value={v} />),
    col<GroupInstructionRow>('group_name', 'Group Instruction Name'),
    actionsCol<GroupInstructionRow>((g) => (
      <>
        <RowAction label="View Details" icon={<VisibilityIcon />} onClick={() => open(HandOverKey.groupId, g.group_id, '')} />
        <RowAction label="Delete Module" icon={<DeleteIcon />} color="error" access={Perm.SETTING_FC_GROUPMODULE} onClick={() => delGroup.ask(g)} />
      </>
    )),
  ];
  const mappingColumns: ListColumn<GroupMapping>[] = [
    col<GroupMapping>('mapping_id', 'Mapping ID', (v) => <ValueChip value={v} />),
    col<GroupMapping>('group_id', 'Group Instruction', (v, m) => (
      <Stack spacing={0.5} sx={{ alignItems: 'flex-start' }}>
        <ValueChip value={v} color="secondary" />
        <Typography variant="body2">{displayText(m.group_name)}</Typography>
      </Stack>
    )),
    col<GroupMapping>('regulation', 'Regulation', (v) => <RegulationCell regulation={v} />),
    actionsCol<GroupMapping>((m) => (
      <>
        <RowAction label="View Mapping" icon={<VisibilityIcon />} access={Perm.VIEW_FC_GROUPMODULE_MAPPING} onClick={() => open(HandOverKey.mappingId, m.mapping_id, 'mapping/')} />
        <RowAction label="Delete Mapping" icon={<DeleteIcon />} color="error" access={Perm.SETTING_FC_GROUPMODULE_MAPPING} onClick={() => delMapping.ask(m)} />
      </>
    )),
  ];

  const page = usePageTop('Back to Instruction Module', ctx.modules);
  return (
    <Box>
      {page.top}
      <PageHeader title="Group Instruction Module" description="Manage group modules and their mappings" actions={<ClassificationChip ctx={ctx} />} />
      <Card>
        <Tabs value={tab} onChange={(_, next: TabName) => setTab(next)} sx={{ borderBottom: 1, borderColor: 'divider', px: 2 }}>
          <Tab value="groups" label="Group Modules" />
          {mayMappings && <Tab value="mappings" label="Group Mappings" />}
        </Tabs>
        <CardContent>
          {tab === 'groups' ? (
            <TabList
              list={groups}
              title="Group Modules"
              description="Manage instruction group modules and configurations"
              placeholder="Search by Group ID or Group Name..."
              plural="group modules"
              add={{ label: 'Add New Group Module', access: Perm.SETTING_FC_GROUPMODULE, onAdd: () => void navigate(`${base}/add`) }}
              columns={groupColumns}
              rowKey={(g) => fieldText(g.group_id)}
              empty={{ title: 'No Group Modules Found', noneLine: 'Get started by creating your first group module', keywordTitle: 'No Matching Group Modules Found' }}
            />
          ) : (
            <TabList
              list={mappings}
              title="Group Mappings"
              description="Configure mappings between groups and regulations"
              placeholder="Search by Mapping ID, Group ID, Group Name, or Regulation..."
              plural="group mappings"
              add={{ label: 'Add New Mapping', access: Perm.SETTING_FC_GROUPMODULE_MAPPING, onAdd: () => void navigate(`${base}/mapping/add`) }}
              columns={mappingColumns}
              rowKey={(m) => fieldText(m.mapping_id)}
              empty={{ title: 'No Group Mappings Found', noneLine: 'Create mappings to connect groups with regulations', keywordTitle: 'No Matching Mappings Found' }}
            />
          )}
        </CardContent>
      </Card>
      <ConfirmDialog controller={delGroup.confirm} />
      <ConfirmDialog controller={delMapping.confirm} />
      <ModalSpinner
        open={groups.loading || groups.saving || mappings.loading || mappings.saving}
        title="Loading Group Data"
        message="Please wait while we fetch the information..."
      />
      {page.backdrop}
    </Box>
  );
}

function DeleteAlert() {
  return (
    <Alert severity="warning" sx={{ mt: 2 }}>
      {ALERT}
    </Alert>
  );
}

/** A JSON list as one line per entry, the key in bold; anything else as the text it is. */
function RegulationCell({ regulation }: { regulation: unknown }) {
  const lines = regulationLines(regulation);
  if (!lines) return <Typography variant="body2">{displayText(regulation)}</Typography>;
  return (
    <Box>
      {lines.map((l, i) => (
        <Typography key={i} variant="body2">
          {'• '}
          <Box component="span" sx={{ fontWeight: 'bold' }}>
            {l.key}
          </Box>
          {`: ${l.value}`}
        </Typography>
      ))}
    </Box>
  );
}

interface TabListProps<Row> {
  list: ListController<Row>;
  title: string;
  description: string;
  placeholder: string;
  plural: string;
  add: { label: string; access: PermissionId; onAdd(): void };
  columns: ListColumn<Row>[];
  rowKey(row: Row): string;
  empty: Omit<EmptyTableTexts, 'keywordLine' | 'clearLabel'>;
}

/** One tab: its search row, the count with the search chip, and its paged table. */
function TabList<Row>({ list, title, description, placeholder, plural, add, columns, rowKey, empty }: TabListProps<Row>) {
  const addButton = hasAccess(add.access) && (
    <Button variant="contained" startIcon={<AddIcon />} onClick={add.onAdd}>
      {add.label}
    </Button>
  );
  return (
    <Box>
      <Typography variant="h6">{title}</Typography>
      <Typography variant="body2" color="text.secondary" sx={{ mb: 2 }}>
        {description}
      </Typography>
      <SearchRow value={list.keyword} onChange={list.setKeyword} onSearch={list.search} onReset={list.resetSearch} placeholder={placeholder} actions={addButton} />
      <Stack direction="row" spacing={1} sx={{ alignItems: 'center', mb: 1 }}>
        <Typography variant="body2" color="text.secondary">
          {showingText(list.rows.length, list.total, plural)}
        </Typography>
        {list.shownKeyword && <Chip size="small" label={`Search: ${list.shownKeyword}`} onDelete={list.resetSearch} />}
      </Stack>
      <ListTable
        list={list}
        columns={columns.filter((c) => !c.access || hasAccess(c.access))}
        rowKey={rowKey}
        empty={{ ...empty, keywordLine: 'Try adjusting your search terms', clearLabel: 'Clear Search', onClear: list.resetSearch }}
      />
    </Box>
  );
}
