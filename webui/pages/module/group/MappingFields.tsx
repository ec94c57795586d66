// The fields of a group mapping on its two screens: the group, chosen from the classification's
// groups in a pick list, and the regulation rows, keys and values typed freely or taken from the
// names and values offered.
import { useState } from 'react';
import { Box, Button, Chip, Stack, TextField, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import DeleteIcon from '@mui/icons-material/Delete';
import { PickListDialog } from '../../../core/form/PickListDialog.tsx';
import { SuggestInput } from '../../../core/form/SuggestInput.tsx';
import { RowAction } from '../../../core/list/index.ts';
import type { ReadNotices } from '../../../core/notices/texts.ts';
import { GroupInstructionService, type GroupInstructionRow } from '../../../core/services/GroupInstructionService.ts';
import { displayText, fieldText } from '../../../core/ui/displayText.ts';
import { PageSizes } from '../../../core/ui/paging.ts';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { ATTRIBUTE_NAMES, ATTRIBUTE_VALUES, validCount, type MappingForm, type RegulationRow } from './groupRules.ts';

const GROUPS: ReadNotices = {
  success: 'Success get data group instruction',
  notFound: 'Group instruction not found',
  serverError: 'Server Error: Failed to get data group instruction',
  networkError: 'Network Error: Failed to get data group instruction',
};

/** The chooser's texts: the new-mapping form and the mapping screen word it apiece. */
export interface GroupChooserTexts {
  title: string;
  subtitle: string;
  searchLabel: string;
  searchPlaceholder: string;
  idLabel: string;
  nameLabel: string;
  choose: string;
  empty: string;
}

export const NEW_MAPPING_CHOOSER: GroupChooserTexts = {
  title: 'Select Group Instruction',
  subtitle: 'Choose a group instruction for mapping',
  searchLabel: 'Search Group Instruction',
  searchPlaceholder: 'Search by Group ID or Name...',
  idLabel: 'Group Instruction ID',
  nameLabel: 'Group Instruction Name',
  choose: 'Choose',
  empty: 'No group instructions found',
};

export const MAPPING_CHOOSER: GroupChooserTexts = {
  ...NEW_MAPPING_CHOOSER,
  title: 'Select Group Module',
  subtitle: 'Choose a group module to continue',
  searchLabel: 'Search Group Module',
  idLabel: 'Group Module ID',
  nameLabel: 'Group Module Name',
  choose: 'Select',
  empty: 'No group modules found',
};

export interface GroupFieldProps {
  classificationId: string;
  form: MappingForm;
  editing: boolean;
  error?: string;
  texts: GroupChooserTexts;
  /** The field's text without a group. */
  placeholder: string;
  onPick(group: { group_id: string; group_name: string }): void;
  onLeave?(): void;
}

/** The chosen group as "id - name" and "Choose", which reads the groups and opens the chooser. */
export function GroupField({ classificationId, form, editing, error, texts, placeholder, onPick, onLeave }: GroupFieldProps) {
  const [open, setOpen] = useState(false);
  const close = () => {
    setOpen(false);
    onLeave?.();
  };
  const columns: Column<GroupInstructionRow>[] = [
    { id: 'id', label: texts.idLabel, render: (g) => displayText(g.group_id) },
    { id: 'name', label: texts.nameLabel, render: (g) => displayText(g.group_name) },
  ];
  return (
    <Box>
      <Stack direction="row" spacing={1} sx={{ alignItems: 'flex-start' }}>
        <TextField
          fullWidth
          label="Group Instruction"
          value={form.group_id ? `${form.group_id} - ${form.group_name}` : ''}
          placeholder={placeholder}
          disabled={!editing}
          error={Boolean(error)}
          helperText={error}
          slotProps={{ htmlInput: { readOnly: true }, inputLabel: { shrink: true } }}
        />
        {editing && (
          <Button variant="outlined" onClick={() => setOpen(true)} sx={{ mt: 1, flexShrink: 0 }}>
            Choose
          </Button>
        )}
      </Stack>
      <PickListDialog<GroupInstructionRow>
        open={open}
        title={texts.title}
        subtitle={texts.subtitle}
        searchLabel={texts.searchLabel}
        searchPlaceholder={texts.searchPlaceholder}
        load={({ keyword, page, limit }) => GroupInstructionService.getGroupInstructionArduinos<GroupInstructionRow>(classificationId, keyword, { page, limit })}
        notices={GROUPS}
        pageSizes={PageSizes.fives}
        columns={columns}
        rowKey={(g) => fieldText(g.group_id)}
        empty={{ title: texts.empty }}
        choose={{
          label: texts.choose,
          header: 'Action',
          onChoose: (g) => {
            onPick({ group_id: fieldText(g.group_id), group_name: fieldText(g.group_name) });
            close();
          },
        }}
        onCancel={close}
      />
    </Box>
  );
}

export interface RegulationFieldProps {
  rows: readonly RegulationRow[];
  editing: boolean;
  error?: string;
  onChange(rows: RegulationRow[]): void;
  keyPlaceholder: string;
  valuePlaceholder: string;
  deleteLabel: string;
}

/** "Regulation Mapping": a Key and a Value per row, both upper-cased as typed, with the counts under it. */
export function RegulationField({ rows, editing, error, onChange, keyPlaceholder, valuePlaceholder, deleteLabel }: RegulationFieldProps) {
  const set = (index: number, part: keyof RegulationRow, text: string) => onChange(rows.map((r, k) => (k === index ? { ...r, [part]: text } : r)));
  const add = () => onChange([...rows, { key: '', value: '' }]);
  const cell = (part: keyof RegulationRow, placeholder: string, offered: readonly string[]) => (row: RegulationRow, index: number) =>
    editing ? (
      <SuggestInput field={{ value: row[part], onChange: (text) => set(index, part, text) }} label="" placeholder={placeholder} suggestions={offered} upperCase size="small" />
    ) : (
      displayText(row[part])
    );
  const columns: Column<RegulationRow>[] = [
    { id: 'key', label: 'Key', render: cell('key', keyPlaceholder, ATTRIBUTE_NAMES), width: '45%' },
    { id: 'value', label: 'Value', render: cell('value', valuePlaceholder, ATTRIBUTE_VALUES), width: '45%' },
    ...(editing
      ? [{ id: 'action', label: 'Action', align: 'center' as const, render: (_: RegulationRow, i: number) => <RowAction label={deleteLabel} icon={<DeleteIcon />} color="error" onClick={() => onChange(rows.filter((_r, k) => k !== i))} /> }]
      : []),
  ];
  return (
    <Box>
      <Stack direction="row" spacing={1} sx={{ alignItems: 'center', mb: 1 }}>
        <Typography variant="subtitle1" sx={{ fontWeight: 600 }}>
          Regulation Mapping
        </Typography>
        {error && (
          <Typography variant="body2" color="error">
            {error}
          </Typography>
        )}
        <Box sx={{ flexGrow: 1 }} />
        {editing && (
          <Button variant="outlined" startIcon={<AddIcon />} onClick={add}>
            Add Regulation
          </Button>
        )}
      </Stack>
      {rows.length === 0 ? (
        <Box sx={{ textAlign: 'center', py: 3, border: 1, borderColor: error ? 'error.main' : 'divider', borderStyle: 'dashed', borderRadius: 1 }}>
          <Typography color="text.secondary">No regulation mappings</Typography>
          {editing && (
            <Button variant="contained" startIcon={<AddIcon />} onClick={add} sx={{ mt: 1 }}>
              Add First Regulation
            </Button>
          )}
        </Box>
      ) : (
        <RowsTable<RegulationRow> columns={columns} rows={rows} rowKey={(_, i) => String(i)} label="Regulation Mapping" />
      )}
      <Stack direction="row" spacing={1} sx={{ alignItems: 'center', mt: 1 }}>
        <Typography variant="body2" color="text.secondary">{`${rows.length} regulation entries`}</Typography>
        <Chip size="small" color="success" variant="outlined" label={`${validCount(rows)} valid entries`} />
      </Stack>
    </Box>
  );
}
