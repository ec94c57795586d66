// The sequence of a group on its forms: the modules in run order with their positions, and the
// picker that appends modules from the classification's module list (read when the form opens).
import { Box, Button, Chip, Stack, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import DeleteIcon from '@mui/icons-material/Delete';
import { PickListDialog } from '../../../core/form/PickListDialog.tsx';
import { RowAction, useListController, type ListColumn, type ListController } from '../../../core/list/index.ts';
import type { ReadNotices } from '../../../core/notices/texts.ts';
import { InstructionModuleService } from '../../../core/services/InstructionModuleService.ts';
import { displayText } from '../../../core/ui/displayText.ts';
import { PageSizes } from '../../../core/ui/paging.ts';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { moduleKey, type ModuleCardRow } from '../../../domain/module/ModuleCards.tsx';
import { appendMember, inSequence, memberOf, type GroupMember } from './groupRules.ts';

const MODULES: ReadNotices = {
  success: 'Successfully loaded instruction modules',
  notFound: 'No instruction modules found',
  notFoundAsInfo: true,
  serverError: 'Failed to get data Instruction Module',
  networkError: 'Failed to get data Instruction Module',
};

/** The picker's list: the first 10 modules when the form opens; a search reads page 0 with 10 rows. */
export function useModulePicker(classificationId: string, successNotice = true): ListController<ModuleCardRow> {
  return useListController<ModuleCardRow>({
    load: ({ keyword, page, limit }) => InstructionModuleService.getInstructionModules<ModuleCardRow>(classificationId, keyword, { page, limit }),
    notices: successNotice ? MODULES : { ...MODULES, success: undefined },
    pageSizes: PageSizes.wide,
    initialLimit: 10,
    searchResetsLimit: true,
  });
}

const header = (m: ModuleCardRow) => (m && typeof m === 'object' ? m.instruction : undefined);

export interface ModulePickerProps {
  open: boolean;
  list: ListController<ModuleCardRow>;
  sequence: readonly GroupMember[];
  onChange(sequence: GroupMember[]): void;
  onClose(): void;
  /** "Description" and "Actions" only (the classification's group screen). */
  short?: boolean;
}

export function ModulePicker({ open, list, sequence, onChange, onClose, short = false }: ModulePickerProps) {
  const columns: ListColumn<ModuleCardRow>[] = [
    ...(short
      ? []
      : [
          { id: 'step', label: 'Step No', render: (m: ModuleCardRow) => displayText(header(m)?.default_step_no) },
          { id: 'id', label: 'Instruction ID', render: (m: ModuleCardRow) => displayText(header(m)?.instruction_id) },
        ]),
    { id: 'description', label: 'Description', render: (m) => displayText(header(m)?.description) },
  ];
  return (
    <PickListDialog<ModuleCardRow>
      open={open}
      title="Select Instruction Modules"
      subtitle="Choose instruction modules to include in this process"
      searchLabel="Search Instruction Modules"
      searchPlaceholder="Search by Instruction ID, Description..."
      list={list}
      columns={columns}
      rowKey={(m) => moduleKey(m)}
      empty={{ title: 'No instruction modules found' }}
      choose={{
        label: 'Add',
        header: 'Actions',
        highlight: (m) => inSequence(sequence, moduleKey(m)),
        onChoose: (m) => {
          const member = memberOf(header(m));
          if (member) onChange(appendMember(sequence, member));
        },
      }}
      footer={<Typography variant="body2">{`${sequence.length} instruction(s) selected in sequence`}</Typography>}
      onCancel={onClose}
      done={{ label: 'Done', onDone: onClose }}
    />
  );
}

export interface SequenceFieldProps {
  sequence: readonly GroupMember[];
  /** Remove and "Add Instructions" are offered. */
  editing: boolean;
  error?: string;
  onRemove(index: number): void;
  onAdd(): void;
  /** The empty text outside editing. */
  viewEmpty?: string;
}

const sequenceColumns = (editing: boolean, onRemove: (index: number) => void): Column<GroupMember>[] => [
  { id: 'no', label: 'No', render: (_, i) => i + 1 },
  { id: 'step', label: 'Step No', render: (m) => m.default_step_no || '-' },
  { id: 'id', label: 'Instruction ID', render: (m) => m.instruction_id || '-' },
  { id: 'description', label: 'Description', render: (m) => m.description || 'Description not found' },
  ...(editing
    ? [{ id: 'actions', label: 'Actions', render: (_: GroupMember, i: number) => <RowAction label="Remove" icon={<DeleteIcon />} color="error" onClick={() => onRemove(i)} /> }]
    : []),
];

export function SequenceField({ sequence, editing, error, onRemove, onAdd, viewEmpty }: SequenceFieldProps) {
  return (
    <Box>
      <Stack direction="row" spacing={1} sx={{ alignItems: 'center', mb: 1 }}>
        <Typography variant="subtitle1" sx={{ fontWeight: 600 }}>
          Instruction Modules
        </Typography>
        {error && (
          <Typography variant="body2" color="error">
            {error}
          </Typography>
        )}
        <Box sx={{ flexGrow: 1 }} />
        {editing && (
          <Button variant="outlined" startIcon={<AddIcon />} onClick={onAdd}>
            Add Instructions
          </Button>
        )}
      </Stack>
      {sequence.length > 0 ? (
        <>
          <Typography variant="subtitle2" sx={{ mb: 1 }}>{`Instruction Sequence (${sequence.length})`}</Typography>
          <RowsTable<GroupMember> columns={sequenceColumns(editing, onRemove)} rows={sequence} rowKey={(m, i) => `${i}-${m.instruction_id}`} label="Instruction Sequence" />
          <Chip sx={{ mt: 1 }} color="primary" variant="outlined" label={`${sequence.length} instructions selected`} />
        </>
      ) : editing || viewEmpty === undefined ? (
        <Box sx={{ textAlign: 'center', py: 3, border: 1, borderColor: error ? 'error.main' : 'divider', borderStyle: 'dashed', borderRadius: 1 }}>
          <Typography variant="subtitle1">No instruction modules added yet</Typography>
          <Typography variant="body2" color="text.secondary">
            Click &quot;Add Instructions&quot; to select instruction modules for this process
          </Typography>
        </Box>
      ) : (
        <Typography color="text.secondary" sx={{ textAlign: 'center', py: 3 }}>
          {viewEmpty}
        </Typography>
      )}
    </Box>
  );
}
