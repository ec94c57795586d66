// The instruction screen's "Previous Instruction" section: the instructions that run before this one,
// paged, with one link added from the allowed ones or deleted at a time.
import { Box, Button, Card, CardContent, Stack, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { RecordDialog, SelectInput, useChoices, useRecordDialog } from '../../core/form/index.ts';
import { actionsCol, col, DeleteRowButton, ListTable, useDeleteConfirm, useListController } from '../../core/list/index.ts';
import type { ReadNotices, WriteNotices } from '../../core/notices/texts.ts';
import { InstructionArduinoService, type AllowedPrevInstruction } from '../../core/services/InstructionArduinoService.ts';
import { ConfirmDialog } from '../../core/ui/confirm.tsx';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { PageSizes } from '../../core/ui/paging.ts';
import type { InstructionContext } from './instructionContext.tsx';

interface PrevLink {
  prev_instruction_id?: string;
  process_type_name?: string;
  factory_name?: string;
  description?: string;
}

const LINKS: ReadNotices = {
  success: 'Success get data previous instructions',
  notFound: 'Previous Instruction not found',
  serverError: 'Failed to get data previous instructions',
  networkError: 'Failed to get data previous instructions',
};
const ALLOWED: ReadNotices = { success: 'Success get data allowed previous instruction', serverError: 'Failed to get data allowed previous instruction', networkError: 'Failed to get data allowed previous instruction', notFoundCase: false };
const ADD: WriteNotices = { failureFrom: 'data', serverError: 'Failed to add data previous instruction', networkError: 'Failed to add data previous instruction' };
const DELETE: WriteNotices = { failureFrom: 'data', serverError: 'Delete Previous Instruction failed', networkError: 'Delete Previous Instruction failed' };

export function PrevInstructions({ ctx, instructionId, defaultStepNo }: { ctx: InstructionContext; instructionId: string; defaultStepNo: string }) {
  const links = useListController<PrevLink>({
    load: (q) => InstructionArduinoService.getPrevInstructionArduino<PrevLink>(ctx.factoryId, instructionId, { page: q.page, limit: q.limit }),
    notices: LINKS,
    pageSizes: PageSizes.fives,
  });
  const allowed = useChoices<AllowedPrevInstruction>({ load: () => InstructionArduinoService.getAllowedPrevInstructionArduino(ctx.factoryId, instructionId), notices: ALLOWED, autoLoad: false });
  const add = useRecordDialog<{ prev_instruction_id: string }, PrevLink>({
    empty: { prev_instruction_id: '' },
    list: links,
    canSubmit: (f) => f.prev_instruction_id !== '',
    save: (f) =>
      InstructionArduinoService.addPrevInstructionArduino({
        factory_id: ctx.factoryId,
        prev_instruction_id: f.prev_instruction_id,
        next_instruction_id: instructionId,
        current_default_no: defaultStepNo,
        user_id: ctx.userId,
      }),
    notices: ADD,
  });
  const del = useDeleteConfirm<PrevLink>({
    list: links,
    call: (l) =>
      InstructionArduinoService.deletePrevInstructionArduino({
        factory_id: ctx.factoryId,
        next_instruction_id: instructionId,
        prev_instruction_id: fieldText(l.prev_instruction_id),
        current_default_no: defaultStepNo,
      }),
    notices: DELETE,
    texts: (l) => ({
      kind: 'previous instruction',
      title: 'Delete Previous Instruction',
      intro: 'You are about to delete this data:',
      values: [{ label: '', value: `Next Instruction ${instructionId} - Prev Instruction ${displayText(l.prev_instruction_id, '')}` }],
      question: 'Are you sure to delete this data?',
      actionLabel: 'Yes',
      cancelLabel: 'No',
    }),
  });

  return (
    <Card sx={{ mt: 3 }}>
      <CardContent>
        <Stack direction="row" sx={{ alignItems: 'center', mb: 2 }}>
          <Typography variant="h6" sx={{ flexGrow: 1 }}>
            Previous Instruction
          </Typography>
          {hasAccess(Perm.SETTING_INSTRUCTIONARDUINO) && (
            <Button
              variant="contained"
              startIcon={<AddIcon />}
              onClick={() => {
                allowed.reload();
                add.openNew();
              }}
            >
              Add
            </Button>
          )}
        </Stack>
        <Box>
          <ListTable
            list={links}
            rowKey={(l) => displayText(l.prev_instruction_id)}
            empty={{ title: 'No Previous Instruction', noneLine: 'No instruction runs before this one' }}
            columns={[
              col<PrevLink>('prev_instruction_id', 'Instruction ID'),
              col<PrevLink>('process_type_name', 'Process Type Name'),
              col<PrevLink>('factory_name', 'Factory Name'),
              col<PrevLink>('description', 'Description'),
              actionsCol<PrevLink>((l) => <DeleteRowButton del={del} row={l} label="Delete Previous Instruction" />, { label: 'Action', access: Perm.SETTING_INSTRUCTIONARDUINO }),
            ]}
          />
        </Box>
      </CardContent>
      <RecordDialog dialog={add} title={`ADD PREVIOUS INSTRUCTION - INSTRUCTION ID ${instructionId}`} submitLabel="Submit">
        <SelectInput
          field={add.form.field('prev_instruction_id')}
          label="Previous Instruction"
          options={allowed.options.map((a) => ({ value: fieldText(a.instruction_id), label: `${displayText(a.instruction_id)} - ${displayText(a.description)}` }))}
        />
      </RecordDialog>
      <ConfirmDialog controller={del.confirm} />
      <ModalSpinner open={links.saving} title="Saving Previous Instruction..." />
    </Card>
  );
}
