// A card whose table is edited in place: the rows as shown, "Edit ...", then a copy with fields,
// a hint, "Cancel" and "Save ...". What a save sends and what it keeps is the screen's.
import { useMemo, type ReactNode } from 'react';
import { Alert, Box, Button, Card, CardContent, Typography } from '@mui/material';
import type { Column } from './PagedTable.tsx';
import { RowsTable, type RowTone } from './RowsTable.tsx';
import type { RowsEditor } from './useRowsEditor.ts';

export interface EditableColumn<Row> {
  id: string;
  label: ReactNode;
  /** The cell while viewing. */
  view(row: Row, index: number): ReactNode;
  /** The cell while editing (the view cell when absent); `set` changes the edit copy's row. */
  edit?(row: Row, index: number, set: (update: (row: Row) => Row) => void): ReactNode;
  align?: 'left' | 'center' | 'right';
  width?: number | string;
}

export interface EditableTableCardProps<Row> {
  title: ReactNode;
  subtitle?: ReactNode;
  editor: RowsEditor<Row>;
  /** The rows while viewing. */
  rows: readonly Row[];
  columns: readonly EditableColumn<Row>[];
  rowKey(row: Row, index: number): string;
  /** The table's accessible name. */
  label?: string;
  /** False hides the edit controls (no SETTING_ permission). */
  canEdit?: boolean;
  /** Such as "Edit Containers". */
  editLabel: string;
  editDisabled?: boolean;
  onEdit(): void;
  /** Shown above the table while editing. */
  hint?: ReactNode;
  hintSeverity?: 'warning' | 'info';
  /** Shown under the table while editing. */
  note?: ReactNode;
  cancelLabel?: string;
  /** Default: drops the edit copy. */
  onCancel?(): void;
  /** Such as "Save Containers". */
  saveLabel: string;
  /** The save button's text while saving (default `saveLabel`). */
  savingLabel?: string;
  saving?: boolean;
  saveDisabled?: boolean;
  onSave(): void;
  empty?: ReactNode;
  rowTone?(row: Row, index: number): RowTone | undefined;
  /** Beside the edit button, such as a second action. */
  actions?: ReactNode;
  /** Above the table, such as a row of values. */
  before?: ReactNode;
  /** Under the table while editing, such as an alert on what is still missing. */
  after?: ReactNode;
  /**
   * Redraw only the rows whose object changed (a long table, a keystroke in one cell): the
   * columns must then be stable (memoised by the screen) and draw from the row alone.
   */
  memoRows?: boolean;
}

export function EditableTableCard<Row>({
  title,
  subtitle,
  editor,
  rows,
  columns,
  rowKey,
  label,
  canEdit = true,
  editLabel,
  editDisabled,
  onEdit,
  hint,
  hintSeverity = 'warning',
  note,
  cancelLabel = 'Cancel',
  onCancel,
  saveLabel,
  savingLabel,
  saving = false,
  saveDisabled,
  onSave,
  empty,
  rowTone,
  actions,
  before,
  after,
  memoRows = false,
}: EditableTableCardProps<Row>) {
  const editing = editor.editing;
  const shown = editing ? editor.draft : rows;
  const { setRow } = editor;
  const cells: Column<Row>[] = useMemo(
    () =>
      columns.map((c) => ({
        id: c.id,
        label: c.label,
        align: c.align,
        width: c.width,
        render: (row: Row, i: number) => (editing && c.edit ? c.edit(row, i, (update) => setRow(i, update)) : c.view(row, i)),
      })),
    [columns, editing, setRow],
  );
  return (
    <Card sx={{ mb: 3 }}>
      <CardContent>
        <Box sx={{ display: 'flex', alignItems: 'flex-start', justifyContent: 'space-between', gap: 2, mb: 2 }}>
          <Box>
            <Typography variant="h6">{title}</Typography>
            {subtitle && (
              <Typography variant="body2" color="text.secondary">
                {subtitle}
              </Typography>
            )}
          </Box>
          <Box sx={{ display: 'flex', gap: 1 }}>
            {actions}
            {canEdit && !editing && (
              <Button variant="contained" onClick={onEdit} disabled={editDisabled}>
                {editLabel}
              </Button>
            )}
          </Box>
        </Box>
        {editing && hint && (
          <Alert severity={hintSeverity} sx={{ mb: 2 }}>
            {hint}
          </Alert>
        )}
        {before}
        <RowsTable columns={cells} rows={shown} rowKey={rowKey} label={label} empty={empty} rowTone={rowTone} memoRows={memoRows} />
        {editing && note && (
          <Typography variant="body2" color="text.secondary" sx={{ mt: 1 }}>
            {note}
          </Typography>
        )}
        {editing && after}
        {canEdit && editing && (
          <Box sx={{ display: 'flex', justifyContent: 'flex-end', gap: 1, mt: 2 }}>
            <Button variant="outlined" onClick={onCancel ?? editor.cancel} disabled={saving}>
              {cancelLabel}
            </Button>
            <Button variant="contained" onClick={onSave} disabled={saving || saveDisabled}>
              {saving ? (savingLabel ?? saveLabel) : saveLabel}
            </Button>
          </Box>
        )}
      </CardContent>
    </Card>
  );
}
