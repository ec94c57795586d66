// The level boards: /factory_classification/[factoryClassificationID]/module/level_setting (the
// classification's modules) and .../module/group/[groupID]/level_setting (a group's members), each
// with its factory tree's copy. The board is arranged on screen and saved whole; outside edit mode
// a module shows the modules before and after it.
import { useCallback, useState, type ReactNode } from 'react';
import { useParams } from 'react-router-dom';
import { Alert, AlertTitle, Box, Button, Card, CardContent, Paper, Stack, Tooltip, Typography } from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import { hasAccess } from '../../../core/access/hasAccess.ts';
import { Perm } from '../../../core/access/permissions.ts';
import { usePageGuard } from '../../../core/access/usePageGuard.ts';
import { moveOnBoard } from '../../../core/board/levels.ts';
import { ModeChip } from '../../../core/detail/index.ts';
import type { GroupSpot } from '../../../core/dnd/moveBetween.ts';
import { useRowsRead } from '../../../core/list/index.ts';
import { runWrite } from '../../../core/notices/runWrite.ts';
import type { ReadNotices, WriteNotices } from '../../../core/notices/texts.ts';
import { InstructionArduinoService, type AllowedPrevInstruction } from '../../../core/services/InstructionArduinoService.ts';
import { InstructionModuleService, type SavedModuleLevel } from '../../../core/services/InstructionModuleService.ts';
import { HandOverKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { ConfirmDialog, useConfirm } from '../../../core/ui/confirm.tsx';
import { useDebouncedAction } from '../../../core/ui/debounce.ts';
import { ModalSpinner } from '../../../core/ui/ModalSpinner.tsx';
import { PageHeader } from '../../../core/ui/PageHeader.tsx';
import { useLatestRead } from '../../../core/ui/useLatestRead.ts';
import { useModuleContext, useModuleTree, type ModuleContext, type ModuleTree } from '../moduleTree.ts';
import { ClassificationChip, confirmChanges, usePageTop } from '../parts.tsx';
import { boardTotals, buildBoard, datasOf, insertLevel, type BoardItem, type BoardKind, type BoardLevel } from './board.ts';
import { DependencyDialog, type DependencyCalls, type DependencyLayout } from './DependencyDialog.tsx';
import { LevelBoard } from './LevelBoard.tsx';

const ALL = { page: 0, limit: 0 } as const;

interface BoardTexts {
  title: string;
  line(ctx: ModuleContext): string;
  back: string;
  load: ReadNotices;
  save: WriteNotices;
  linkWord: string;
  spinnerTitle: string;
  spinnerMessage: string;
  banner: ReactNode;
}

const TEXTS: Record<BoardKind, BoardTexts> = {
  classification: {
    title: 'Instruction Module Level',
    line: (ctx) => `Manage instruction modules hierarchy and dependencies for ${ctx.classificationName}`,
    back: 'Back to Instruction Modules',
    load: { success: 'Success get data Instruction Module', serverError: 'Failed to load data', networkError: 'Failed to get data Instruction Module', notFoundCase: false },
    save: { success: 'Success to save instruction module level', serverError: 'Server error: Failed to save instruction module level', networkError: 'Network error: Failed to save instruction module level', failureFrom: 'error', successFrom: 'none' },
    linkWord: 'INSTRUCTION MODULE LEVEL SETTING',
    spinnerTitle: 'Loading Instruction Module Level Setting...',
    spinnerMessage: 'Please wait while we process your request',
    banner: (
      <Alert severity="warning" sx={{ mb: 3 }}>
        <AlertTitle>IMPORTANT: Please Edit and Submit First to Link All INSTRUCTION MODULE LEVEL SETTING</AlertTitle>
        After updating the instruction module levels, you must <b>Save</b> the configuration first. This will ensure all <b>INSTRUCTION MODULE LEVEL SETTING</b> data are linked and
        synchronized correctly. Any missing or new instructions will be automatically re-linked to their corresponding level settings.
      </Alert>
    ),
  },
  group: {
    title: 'Group Instruction Module Level',
    line: () => 'Configure and manage instruction module levels with drag & drop functionality',
    back: 'Back to Group Modules',
    load: {
      success: 'Success get data group instruction module',
      serverError: 'Server error: Failed to get data group instrution module',
      networkError: 'Network error: Failed to get data group instrution module',
      notFoundCase: false,
    },
    save: {
      success: 'Success to save group instruction module level',
      serverError: 'Server error: Failed to save group instruction module level',
      networkError: 'Network error: Failed to save group instruction module level',
      failureFrom: 'error',
      successFrom: 'none',
    },
    linkWord: 'GROUP INSTRUCTION MODULE LEVEL SETTING',
    spinnerTitle: 'Loading Group Instruction Module Level Setting...',
    spinnerMessage: 'Please wait while we process your request...',
    banner: (
      <Alert severity="warning" sx={{ mb: 3 }}>
        <AlertTitle>IMPORTANT: Please Edit and Submit First to Link All GROUP INSTRUCTION MODULE LEVEL SETTING</AlertTitle>
        <Typography variant="body2" sx={{ mb: 1 }}>
          After making changes to the instruction levels, you must <b>Save</b> the configuration first. This will automatically link and synchronize all GROUP INSTRUCTION MODULE LEVEL
          SETTING data. Any deleted instructions will be re-linked to the level settings.
        </Typography>
        <Typography variant="body2">
          <b>IMPORTANT NOTES:</b> Any saved data for level changes will reset the previous instruction settings. You will need to reapply the previous regulations to each instruction after
          saving the data.
        </Typography>
      </Alert>
    ),
  },
};

export default function LevelSettingPage() {
  const tree = useModuleTree();
  const kind: BoardKind = useParams().groupID === undefined ? 'classification' : 'group';
  return usePageGuard(Perm.VIEW_FC_MODULE_LEVELSETTING) ? <LevelScreen tree={tree} kind={kind} /> : null;
}

function LevelScreen({ tree, kind }: { tree: ModuleTree; kind: BoardKind }) {
  const ctx = useModuleContext();
  const params = useParams();
  const [groupId] = useState(() => sessionStore.getItem(HandOverKey.groupId) ?? params.groupID ?? '');
  const texts = TEXTS[kind];
  const mayEdit = hasAccess(Perm.SETTING_FC_MODULE_LEVELSETTING);
  const [board, setBoard] = useState<readonly BoardLevel[]>([]);
  const [editing, setEditing] = useState(false);
  const [saving, setSaving] = useState(false);
  const [opened, setOpened] = useState<BoardItem | null>(null);
  const [editingAllowed, setEditingAllowed] = useState(false);
  const confirm = useConfirm();
  const latest = useLatestRead();

  const levels = useRowsRead<unknown>({
    load: () => (kind === 'classification' ? InstructionModuleService.getModuleLevel(ctx.classificationId) : InstructionModuleService.getGroupModuleLevel(ctx.classificationId, groupId)),
    notices: texts.load,
    onRead: (read) => setBoard(buildBoard(read.rows)),
  });

  const write = (datas: SavedModuleLevel[]) =>
    kind === 'classification'
      ? InstructionModuleService.saveModuleLevel({ factory_classification_id: ctx.classificationId, datas, user_id: ctx.userId })
      : InstructionModuleService.saveGroupModuleLevel({ factory_classification_id: ctx.classificationId, group_id: groupId, datas, user_id: ctx.userId });
  // A failed save keeps the board as edited, in edit mode.
  const save = async (shown: readonly BoardLevel[]) => {
    setSaving(true);
    const result = await runWrite(() => write(datasOf(shown, kind)), texts.save);
    if (!latest.isMounted()) return;
    setSaving(false);
    if (result.ok) {
      setEditing(false);
      levels.reload();
    }
  };
  const saveAtOnce = useDebouncedAction(save);
  const askSave = () => {
    const totals = boardTotals(board);
    const shown = board;
    confirm.ask({
      ...confirmChanges(
        'You are about to save the level configuration:',
        [
          { label: 'Total Levels:', value: String(totals.levels) },
          { label: 'Total Instructions:', value: String(totals.instructions) },
        ],
        'After saving, all deleted instructions will be automatically re-linked to the level settings. This ensures proper synchronization across the system.',
      ),
      title: 'Confirm Level Configuration',
      note: <Alert severity="info">{`Important: This action will link all ${texts.linkWord}`}</Alert>,
      onConfirm: () => save(shown),
    });
  };
  const cancel = () => {
    setEditing(false);
    levels.reload();
  };

  const onMove = useCallback((from: GroupSpot, to: GroupSpot) => setBoard((b) => moveOnBoard(b, from, to)), []);
  const onInsertAfter = useCallback((index: number) => setBoard((b) => insertLevel(b, index)), []);
  const onOpen = useCallback((item: BoardItem) => setOpened(item), []);

  const calls: DependencyCalls =
    kind === 'classification'
      ? {
          prev: (id) => InstructionArduinoService.getPrevInstructionArduino(ctx.classificationId, id, ALL),
          next: (id) => InstructionArduinoService.getNextInstructionArduino(ctx.classificationId, id, ALL),
          allowed: (id) => InstructionArduinoService.getAllowedPrevInstructionArduino(ctx.classificationId, id),
          editAllowed: (id, rows) => InstructionArduinoService.editPrevInstructionArduino({ factory_classification_id: ctx.classificationId, instruction_id: id, prev_mappings: rows, user_id: ctx.userId }),
        }
      : {
          prev: (id) => InstructionModuleService.getPrevInstructionArduinoByGroup(ctx.classificationId, groupId, id, ALL),
          next: (id) => InstructionModuleService.getNextInstructionArduinoByGroup(ctx.classificationId, groupId, id, ALL),
          ...(tree === 'classification'
            ? {
                // The whole list is saved, so the whole list is read.
                allowed: (id: string) => InstructionModuleService.getAllowedPrevInstructionArduinoByGroup(ctx.classificationId, groupId, id, ALL),
                editAllowed: (id: string, rows: AllowedPrevInstruction[]) =>
                  InstructionModuleService.editPrevInstructionArduinoByGroup({ factory_classification_id: ctx.classificationId, group_id: groupId, instruction_id: id, prev_mappings: rows, user_id: ctx.userId }),
              }
            : {
                deleteLink: (prevId: string, id: string) =>
                  InstructionModuleService.deletePrevInstructionArduinoByGroup({ factory_classification_id: ctx.classificationId, group_id: groupId, prev_instruction_id: prevId, next_instruction_id: id, user_id: ctx.userId }),
              }),
        };
  const factoryClassification = kind === 'classification' && tree === 'factory';
  const layout: DependencyLayout = {
    title: kind === 'classification' ? 'Instruction Dependencies' : 'Instruction Module Details',
    full: !factoryClassification,
    group: kind === 'group',
    nextIds: !factoryClassification,
    tickHeader: factoryClassification ? 'Enable' : 'Actions',
  };

  const backTo = kind === 'classification' ? ctx.modules : `${ctx.modules}/group/${encodeURIComponent(groupId)}`;
  const page = usePageTop(texts.back, backTo);
  return (
    <Box>
      {page.top}
      <PageHeader
        title={texts.title}
        description={texts.line(ctx)}
        actions={
          <>
            <ClassificationChip ctx={ctx} />
            <ModeChip editing={editing} />
          </>
        }
      />
      {texts.banner}
      {mayEdit && (
        <Stack direction="row" spacing={1} sx={{ mb: 2, justifyContent: 'flex-end' }}>
          {editing ? (
            <>
              <Button variant="outlined" onClick={cancel} disabled={saving}>
                Cancel
              </Button>
              <Button variant="contained" onClick={askSave} disabled={saving}>
                Save Changes
              </Button>
            </>
          ) : (
            <Tooltip title="Edit Level" describeChild>
              <Button variant="contained" startIcon={<EditIcon />} onClick={() => setEditing(true)}>
                Edit Levels
              </Button>
            </Tooltip>
          )}
        </Stack>
      )}
      {board.length === 0 ? (
        <Card>
          <CardContent sx={{ textAlign: 'center', py: 6 }}>
            <Typography variant="h6">No Instruction Levels Found</Typography>
            <Typography variant="body2" color="text.secondary">
              Level settings will appear here once configured
            </Typography>
            {mayEdit && !editing && (
              <Button variant="contained" sx={{ mt: 2 }} onClick={() => setEditing(true)}>
                Configure Levels
              </Button>
            )}
          </CardContent>
        </Card>
      ) : (
        <LevelBoard board={board} editing={editing} showNames={kind === 'group'} onMove={onMove} onInsertAfter={onInsertAfter} onOpen={onOpen} />
      )}
      {kind === 'classification' && editing && board.length > 0 && (
        <Paper elevation={3} sx={{ p: 2, display: 'flex', justifyContent: 'flex-end', gap: 1, position: 'sticky', bottom: 0 }}>
          <Button variant="outlined" onClick={cancel} disabled={saving}>
            Cancel
          </Button>
          {/* Saves at once, without the confirmation. */}
          <Button variant="contained" onClick={() => saveAtOnce(board)} disabled={saving}>
            Save Changes
          </Button>
        </Paper>
      )}
      <DependencyDialog
        item={editing ? null : opened}
        calls={calls}
        layout={layout}
        editingAllowed={editingAllowed}
        onEditingAllowed={setEditingAllowed}
        mayEdit={mayEdit}
        onClose={() => setOpened(null)}
      />
      <ConfirmDialog controller={confirm} />
      <ModalSpinner open={levels.loading || saving} title={texts.spinnerTitle} message={texts.spinnerMessage} />
      {page.backdrop}
    </Box>
  );
}
