// `/testing`: the prototype of a level board for instruction hierarchies, on built-in example data.
// It calls no service: the load is pretended and nothing is stored.
import { Fragment, useCallback, useEffect, useRef, useState } from 'react';
import { Alert, Box, Button, Card, CardContent, Chip, Dialog, DialogActions, DialogContent, DialogTitle, Stack, Tooltip, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import EditIcon from '@mui/icons-material/Edit';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { ModeChip } from '../../core/detail/index.ts';
import { BackButton } from '../../core/form/index.ts';
import type { GroupSpot } from '../../core/dnd/moveBetween.ts';
import { FactoryKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { ConfirmDialog, useConfirm } from '../../core/ui/confirm.tsx';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { notify } from '../../core/ui/notify.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { addItem, addLevel, boardTotals, builtInBoard, complexity, deleteItem, deleteLevel, dependencyCount, moveOnBoard, type BoardItem, type BoardLevel } from './board.ts';
import { LevelBoard } from './LevelBoard.tsx';

export const PRETENDED_LOAD_MS = 1000;
export const NOT_STORED_TEXT = 'This example board is not stored: a reload shows the built-in board again';

/** The fixed drawing: it shows the example flow, not the board below it. */
const FLOW: { level: number; boxes: [string, string][] }[] = [
  { level: 1, boxes: [['A', 'System Init']] },
  { level: 2, boxes: [['B', 'Data Processing'], ['C', 'Resource Allocation']] },
  { level: 3, boxes: [['D', 'Data Validation'], ['F', 'Quick Processing']] },
  { level: 4, boxes: [['E', 'Data Transformation']] },
  { level: 5, boxes: [['G', 'Output Generation']] },
  { level: 6, boxes: [['H', 'System Cleanup']] },
];

function FlowDrawing() {
  return (
    <Stack spacing={1} sx={{ alignItems: 'center' }}>
      {FLOW.map((row, k) => (
        <Fragment key={row.level}>
          {k > 0 && <Typography color="text.secondary">▼</Typography>}
          <Box sx={{ display: 'flex', gap: 2, justifyContent: 'center', flexWrap: 'wrap' }}>
            {row.boxes.map(([letter, caption]) => (
              <Box key={letter} sx={{ border: 1, borderColor: 'divider', borderRadius: 1, px: 2, py: 1, textAlign: 'center', minWidth: 140 }}>
                <Chip size="small" color="primary" label={`Level ${row.level}`} />
                <Typography variant="h6">{letter}</Typography>
                <Typography variant="caption">{caption}</Typography>
              </Box>
            ))}
          </Box>
        </Fragment>
      ))}
    </Stack>
  );
}

function DetailsDialog({ item, onClose }: { item: BoardItem | null; onClose(): void }) {
  const c = item ? complexity(item) : null;
  const chips = (ids: readonly string[], none: string) =>
    ids.length ? (
      <Box sx={{ display: 'flex', gap: 0.5, flexWrap: 'wrap' }}>
        {ids.map((id, k) => (
          <Chip key={`${id}-${k}`} size="small" label={id} />
        ))}
      </Box>
    ) : (
      <Typography variant="body2" color="text.secondary">
        {none}
      </Typography>
    );
  return (
    <Dialog open={item !== null} onClose={onClose} maxWidth="sm" fullWidth>
      {item && c && (
        <>
          <DialogTitle>
            Complex Instruction Details
            <Typography variant="body2" color="text.secondary">
              {item.name}
            </Typography>
          </DialogTitle>
          <DialogContent>
            <Stack spacing={2}>
              <Card variant="outlined">
                <CardContent>
                  <Typography variant="subtitle1" sx={{ fontWeight: 'bold', mb: 1 }}>
                    Instruction Information
                  </Typography>
                  <Typography variant="body2">
                    <b>Instruction ID</b> {item.instruction_id}
                  </Typography>
                  <Typography variant="body2">
                    <b>Process Type</b> {item.process_type_name}
                  </Typography>
                  <Typography variant="body2">
                    <b>Description</b> {item.description}
                  </Typography>
                </CardContent>
              </Card>
              <Card variant="outlined">
                <CardContent>
                  <Typography variant="subtitle1" sx={{ fontWeight: 'bold', mb: 1 }}>
                    Complex Dependencies
                  </Typography>
                  <Typography variant="body2" sx={{ fontWeight: 'bold' }}>
                    Previous Dependencies (Inputs)
                  </Typography>
                  {chips(item.before, 'No previous dependencies')}
                  <Typography variant="body2" sx={{ fontWeight: 'bold', mt: 1 }}>
                    Next Dependencies (Outputs)
                  </Typography>
                  {chips(item.after, 'No next dependencies')}
                </CardContent>
              </Card>
              <Card variant="outlined">
                <CardContent>
                  <Typography variant="subtitle1" sx={{ fontWeight: 'bold', mb: 1 }}>
                    Complexity Analysis
                  </Typography>
                  <Chip color={c.color} label={c.label} />
                  <Typography variant="body2" sx={{ mt: 1 }}>{`Total dependencies: ${dependencyCount(item)}`}</Typography>
                </CardContent>
              </Card>
            </Stack>
          </DialogContent>
          <DialogActions>
            <Button onClick={onClose}>Close</Button>
          </DialogActions>
        </>
      )}
    </Dialog>
  );
}

export default function TestingPage() {
  return usePageGuard(Perm.VIEW_FC_MODULE_LEVELSETTING) ? <BoardPage /> : null;
}

function BoardPage() {
  const crumbs = useBreadcrumbs(1);
  const classificationId = sessionStore.getItem(FactoryKey.classificationId) ?? '';
  const classificationName = sessionStore.getItem(FactoryKey.classificationName) ?? '';
  const mayEdit = hasAccess(Perm.SETTING_FC_MODULE_LEVELSETTING);
  const [board, setBoard] = useState<readonly BoardLevel[]>(builtInBoard);
  const [editing, setEditing] = useState(false);
  const [loading, setLoading] = useState(false);
  const [open, setOpen] = useState<BoardItem | null>(null);
  const save = useConfirm();

  // The load is pretended, through the debounce of service actions.
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const load = useDebouncedAction(() => {
    setLoading(true);
    timer.current = setTimeout(() => {
      setLoading(false);
      notify('success', 'Success get data Instruction Module');
    }, PRETENDED_LOAD_MS);
  });
  useEffect(() => {
    load();
    return () => clearTimeout(timer.current);
  }, [load]);
  const current = useRef(board);
  current.current = board;

  const onMove = useCallback((from: GroupSpot, to: GroupSpot) => setBoard((b) => moveOnBoard(b, from, to)), []);
  const onAddItem = useCallback((at: number) => setBoard((b) => addItem(b, at)), []);
  const onDeleteItem = useCallback((key: string) => setBoard((b) => deleteItem(b, key)), []);
  const onDeleteLevel = useCallback((at: number) => {
    const next = deleteLevel(current.current, at);
    if (!next) notify('error', 'Cannot delete the last level');
    else setBoard(next);
  }, []);
  const onAddLevel = () => setBoard((b) => addLevel(b));

  const askSave = () => {
    const totals = boardTotals(board);
    save.ask({
      title: 'Confirm Complex Hierarchy Changes',
      intro: 'You are about to save the complex hierarchy configuration:',
      values: [
        { label: 'Total Levels:', value: totals.levels },
        { label: 'Total Instructions:', value: totals.instructions },
        { label: 'Complex Dependencies:', value: totals.dependencies },
      ],
      content: (
        <Alert severity="warning" sx={{ mt: 2 }}>
          This complex hierarchy includes branching and merging paths. Ensure all dependencies are correctly configured.
        </Alert>
      ),
      question: 'Are you sure you want to save these complex changes?',
      actionLabel: 'Confirm & Save',
      // Nothing is stored: say so rather than report a save that never happens.
      onConfirm: () => {
        setEditing(false);
        notify('info', NOT_STORED_TEXT);
      },
    });
  };

  return (
    <Box>
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        <BackButton label="Back to Instruction Modules" to={`/factory_classification/${encodeURIComponent(classificationId)}/module`} />
        {crumbs.trail}
      </Stack>
      <PageHeader
        title="Complex Instruction Hierarchy"
        description={`Manage complex instruction workflows with branching and merging for ${classificationName}`}
        actions={
          <>
            <Chip label={`${classificationId} - ${classificationName}`} sx={{ bgcolor: 'rgba(255,255,255,0.85)' }} />
            <ModeChip editing={editing} />
          </>
        }
      />
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Typography variant="h6" sx={{ mb: 2 }}>
            Complex Process Flow Visualization
          </Typography>
          <FlowDrawing />
          <Alert severity="info" sx={{ mt: 2 }}>
            <b>Complex Flow:</b> A → B & C → D & F → E → G → H (with B → F and E → F paths)
          </Alert>
        </CardContent>
      </Card>
      <Card>
        <CardContent>
          <Box sx={{ display: 'flex', alignItems: 'center', justifyContent: 'space-between', mb: 2, gap: 1, flexWrap: 'wrap' }}>
            <Typography variant="h6">Instruction Hierarchy Management</Typography>
            <Box sx={{ display: 'flex', gap: 1 }}>
              {!editing && mayEdit && (
                <Button variant="contained" startIcon={<EditIcon />} onClick={() => setEditing(true)}>
                  Edit Hierarchy
                </Button>
              )}
              {editing && (
                <>
                  <Tooltip title="Add New Level">
                    <span>
                      <Button variant="outlined" startIcon={<AddIcon />} onClick={onAddLevel}>
                        Add Level
                      </Button>
                    </span>
                  </Tooltip>
                  <Button variant="outlined" onClick={() => setEditing(false)}>
                    Cancel
                  </Button>
                  <Button variant="contained" onClick={askSave}>
                    Save Changes
                  </Button>
                </>
              )}
            </Box>
          </Box>
          {board.length === 0 ? (
            <Box sx={{ textAlign: 'center', py: 6 }}>
              <Typography variant="h6">No Instruction Levels Found</Typography>
              <Typography variant="body2" color="text.secondary">
                Start by creating your first level
              </Typography>
              {mayEdit && (
                <Button variant="contained" startIcon={<AddIcon />} onClick={onAddLevel} sx={{ mt: 2 }}>
                  Create First Level
                </Button>
              )}
            </Box>
          ) : (
            <LevelBoard board={board} editing={editing} onMove={onMove} onAddItem={onAddItem} onDeleteLevel={onDeleteLevel} onDeleteItem={onDeleteItem} onOpen={setOpen} />
          )}
        </CardContent>
      </Card>
      <DetailsDialog item={open} onClose={() => setOpen(null)} />
      <ConfirmDialog controller={save} />
      <ModalSpinner open={loading} title="Processing Complex Hierarchy..." message="Please wait while we process your complex workflow" />
      {crumbs.backdrop}
    </Box>
  );
}
