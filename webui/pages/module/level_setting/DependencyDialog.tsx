// A module's dependencies on its level board: the modules before it and after it, read when the
// dialog opens. The allowed previous modules are ticked and saved as a whole list; the factory
// tree's group board deletes single relationships instead.
import type { ReactNode } from 'react';
import type { AxiosResponse } from 'axios';
import { Alert, Box, Button, Checkbox, Chip, Dialog, DialogActions, DialogContent, DialogTitle, Stack, Typography } from '@mui/material';
import DeleteIcon from '@mui/icons-material/Delete';
import EditIcon from '@mui/icons-material/Edit';
import { RowAction, useRowsRead } from '../../../core/list/index.ts';
import { runWrite } from '../../../core/notices/runWrite.ts';
import type { ReadNotices, WriteNotices } from '../../../core/notices/texts.ts';
import type { AllowedPrevInstruction, NextInstruction, PrevInstruction } from '../../../core/services/InstructionArduinoService.ts';
import { ConfirmDialog, useConfirm } from '../../../core/ui/confirm.tsx';
import { displayText, fieldText } from '../../../core/ui/displayText.ts';
import { ModalSpinner } from '../../../core/ui/ModalSpinner.tsx';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import type { BoardItem } from './board.ts';

const PREV: ReadNotices = { success: 'Success get data previous instructions', notFound: 'Previous Instruction not found', serverError: 'Failed to get data previous instructions', networkError: 'Failed to get data previous instructions' };
const NEXT: ReadNotices = { success: 'Success get data next instructions', notFound: 'Next Instruction not found', serverError: 'Failed to get data next instructions', networkError: 'Failed to get data next instructions' };
const ALLOWED: ReadNotices = { success: 'Success get data allowed previous instruction', serverError: 'Failed to get data allowed previous instruction', networkError: 'Failed to get data allowed previous instruction', notFoundCase: false };
const EDIT: WriteNotices = { success: 'Success edit previous instructions', serverError: 'Failed to edit previous instructions', networkError: 'Failed to edit previous instructions', failureFrom: 'error', successFrom: 'none' };
const DELETE: WriteNotices = {
  success: 'Success to delete prev group instruction module level',
  serverError: 'Server error: Failed to delete prev group instruction module level',
  networkError: 'Network error: Failed to delete prev group instruction module level',
  failureFrom: 'none',
  successFrom: 'none',
};

type Answer = Promise<AxiosResponse<unknown>>;

/** The calls of one board, for the module shown. */
export interface DependencyCalls {
  prev(instructionId: string): Answer;
  next(instructionId: string): Answer;
  /** Without it the board has no allowed-previous edit. */
  allowed?(instructionId: string): Answer;
  editAllowed?(instructionId: string, rows: AllowedPrevInstruction[]): Answer;
  /** The factory tree's group board: one relationship removed. */
  deleteLink?(prevId: string, instructionId: string): Answer;
}

/** How the dialog reads on each board. */
export interface DependencyLayout {
  title: string;
  /** The line with the module's id, the count chips and "Close". */
  full: boolean;
  /** The group boards: "Instruction ID" in the previous table, "Description" for the description. */
  group: boolean;
  /** The next table's "Instruction ID" column. */
  nextIds: boolean;
  /** The allowed table's last column. */
  tickHeader: string;
}

export interface DependencyDialogProps {
  item: BoardItem | null;
  calls: DependencyCalls;
  layout: DependencyLayout;
  /** The allowed-previous edit is shown; kept by "Close" for the next opening, left on a click beside it. */
  editingAllowed: boolean;
  onEditingAllowed(editing: boolean): void;
  /** The user may change dependencies. */
  mayEdit: boolean;
  onClose(): void;
}

const stepChip = (v: unknown) => <Chip size="small" color="primary" variant="outlined" label={displayText(v)} />;

function Section({ title, count, action, children }: { title: string; count?: number; action?: ReactNode; children: ReactNode }) {
  return (
    <Box sx={{ mb: 3 }}>
      <Stack direction="row" spacing={1} sx={{ alignItems: 'center', mb: 1 }}>
        <Typography variant="subtitle1" sx={{ fontWeight: 600 }}>
          {title}
        </Typography>
        {count !== undefined && <Chip size="small" label={count} />}
        <Box sx={{ flexGrow: 1 }} />
        {action}
      </Stack>
      {children}
    </Box>
  );
}

function EmptyLines({ title, line }: { title: string; line?: string }) {
  return (
    <Box sx={{ py: 1 }}>
      <Typography variant="body2">{title}</Typography>
      {line && (
        <Typography variant="body2" color="text.secondary">
          {line}
        </Typography>
      )}
    </Box>
  );
}

export function DependencyDialog(props: DependencyDialogProps) {
  const { item, onEditingAllowed, onClose } = props;
  return (
    <Dialog
      open={item !== null}
      onClose={() => {
        // A click beside the dialog (or Escape) also leaves the allowed-previous edit.
        onEditingAllowed(false);
        onClose();
      }}
      maxWidth="md"
      fullWidth
    >
      {item && <DependencyBody {...props} item={item} />}
    </Dialog>
  );
}

function DependencyBody({ item, calls, layout, editingAllowed, onEditingAllowed, mayEdit, onClose }: DependencyDialogProps & { item: BoardItem }) {
  const id = item.data.instruction_id;
  const prev = useRowsRead<PrevInstruction>({ load: () => calls.prev(id), notices: PREV });
  const next = useRowsRead<NextInstruction>({ load: () => calls.next(id), notices: NEXT });
  const allowed = useRowsRead<AllowedPrevInstruction>({ load: () => calls.allowed!(id), notices: ALLOWED, autoLoad: editingAllowed && calls.allowed !== undefined });
  const confirm = useConfirm();
  const busy = prev.loading || next.loading || allowed.loading || confirm.busy;

  const canEditAllowed = mayEdit && calls.allowed !== undefined && calls.editAllowed !== undefined;
  const showAllowed = editingAllowed && canEditAllowed;
  const backToPrev = () => {
    onEditingAllowed(false);
    prev.reload();
  };
  const saveAllowed = async () => {
    const rows = allowed.rows;
    const result = await runWrite(() => calls.editAllowed!(id, rows), EDIT);
    if (result.ok) backToPrev();
  };
  const askDelete = (p: PrevInstruction) => {
    const prevId = fieldText(p.prev_instruction_id) || fieldText(p.instruction_id);
    confirm.ask({
      title: 'Delete Relationship',
      intro: 'You are about to delete a relationship between instructions',
      content: (
        <Box>
          <Typography sx={{ mb: 1 }}>This will remove the connection between:</Typography>
          <Typography sx={{ fontWeight: 'bold' }}>From (Previous Instruction):</Typography>
          <Typography>{`ID: ${prevId}`}</Typography>
          <Typography color="text.secondary" sx={{ mb: 1 }}>
            {displayText(p.description)}
          </Typography>
          <Typography sx={{ fontWeight: 'bold' }}>To (Current Instruction):</Typography>
          <Typography sx={{ mb: 2 }}>{`ID: ${id}`}</Typography>
          <Alert severity="warning">This action cannot be undone. The relationship will need to be recreated manually if needed.</Alert>
        </Box>
      ),
      question: 'Are you sure you want to delete this relationship?',
      actionLabel: 'Delete Relationship',
      actionColor: 'error',
      onConfirm: async () => {
        const result = await runWrite(() => calls.deleteLink!(prevId, id), DELETE);
        if (result.ok) prev.reload();
      },
    });
  };

  const describeLabel = layout.group ? 'Description' : 'Module Description';
  const prevColumns: Column<PrevInstruction>[] = [
    { id: 'step', label: 'Step No', render: (p) => (layout.group ? displayText(p.default_step_no) : stepChip(p.default_step_no)) },
    ...(layout.group ? [{ id: 'id', label: 'Instruction ID', render: (p: PrevInstruction) => displayText(p.prev_instruction_id ?? p.instruction_id) }] : []),
    { id: 'description', label: describeLabel, render: (p) => displayText(p.description) },
    ...(calls.deleteLink && mayEdit
      ? [{ id: 'actions', label: 'Actions', align: 'center' as const, render: (p: PrevInstruction) => <RowAction label="Delete Relationship" icon={<DeleteIcon />} color="error" onClick={() => askDelete(p)} /> }]
      : []),
  ];
  const nextColumns: Column<NextInstruction>[] = [
    { id: 'step', label: 'Step No', render: (n) => displayText(n.default_step_no) },
    ...(layout.nextIds ? [{ id: 'id', label: 'Instruction ID', render: (n: NextInstruction) => displayText(n.next_instruction_id) }] : []),
    { id: 'description', label: describeLabel, render: (n) => displayText(n.description) },
  ];
  const allowedColumns: Column<AllowedPrevInstruction>[] = [
    { id: 'step', label: 'Step No', render: (a) => displayText(a.default_step_no) },
    { id: 'description', label: describeLabel, render: (a) => displayText(a.description) },
    {
      id: 'tick',
      label: layout.tickHeader,
      align: 'center',
      render: (a, i) => (
        <Checkbox
          checked={a.is_checked_prev === true}
          onChange={(_, checked) => allowed.setRows((rows) => rows.map((r, k) => (k === i ? { ...r, is_checked_prev: checked } : r)))}
          slotProps={{ input: { 'aria-label': `Allow ${fieldText(a.instruction_id)}` } }}
        />
      ),
    },
  ];
  const count = (n: number) => (layout.full ? n : undefined);

  return (
    <>
      <DialogTitle>{layout.title}</DialogTitle>
      <DialogContent dividers>
        <Box sx={{ mb: 2 }}>
          {layout.full && <Typography variant="body2" color="text.secondary">{`Previous and Next Instructions for Instruction ID: ${id}`}</Typography>}
          <Typography variant="subtitle1" sx={{ fontWeight: 600 }}>
            {item.name}
          </Typography>
        </Box>
        {showAllowed ? (
          <Section title="Allowed Previous Instructions" count={count(allowed.rows.length)}>
            <RowsTable<AllowedPrevInstruction> columns={allowedColumns} rows={allowed.rows} rowKey={(a, i) => `${fieldText(a.instruction_id)}-${i}`} label="Allowed Previous Instructions" empty="No previous instructions found" />
            <Stack direction="row" spacing={1} sx={{ justifyContent: 'flex-end', mt: 1 }}>
              <Button onClick={backToPrev}>Cancel</Button>
              <Button variant="contained" onClick={() => void saveAllowed()} disabled={allowed.loading}>
                Save
              </Button>
            </Stack>
          </Section>
        ) : (
          <Section
            title="Previous Instructions"
            count={count(prev.rows.length)}
            action={
              canEditAllowed && (
                <Button
                  size="small"
                  startIcon={<EditIcon />}
                  onClick={() => {
                    onEditingAllowed(true);
                    allowed.reload();
                  }}
                >
                  Edit
                </Button>
              )
            }
          >
            {calls.deleteLink && mayEdit && prev.rows.length > 0 && (
              <Typography variant="body2" color="text.secondary" sx={{ mb: 1 }}>
                Click delete icon to remove relationship
              </Typography>
            )}
            {prev.rows.length === 0 ? (
              <EmptyLines title="No previous instructions found" line={calls.deleteLink ? "This instruction doesn't have any dependencies" : undefined} />
            ) : (
              <RowsTable<PrevInstruction> columns={prevColumns} rows={prev.rows} rowKey={(p, i) => `${fieldText(p.instruction_id)}-${i}`} label="Previous Instructions" />
            )}
          </Section>
        )}
        <Section title="Next Instructions" count={count(next.rows.length)}>
          {next.rows.length === 0 ? (
            <EmptyLines title="No next instructions found" line={layout.group ? "This instruction doesn't lead to any other instructions" : undefined} />
          ) : (
            <RowsTable<NextInstruction> columns={nextColumns} rows={next.rows} rowKey={(n, i) => `${fieldText(n.next_instruction_id)}-${i}`} label="Next Instructions" />
          )}
        </Section>
      </DialogContent>
      {layout.full && (
        <DialogActions>
          <Button onClick={onClose}>Close</Button>
        </DialogActions>
      )}
      <ConfirmDialog controller={confirm} />
      <ModalSpinner open={busy} title="" message="" />
    </>
  );
}
