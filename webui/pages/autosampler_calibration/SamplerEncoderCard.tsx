// "Absolute Encoder Configuration": the sampler locations, viewed or edited in place. A table of
// hundreds of vials stays quick while typing: only the row typed in redraws.
import { Alert, Button, Chip } from '@mui/material';
import { CellInput } from '../../core/ui/CellInput.tsx';
import { EditableTableCard, type EditableColumn } from '../../core/ui/EditableTableCard.tsx';
import type { RowsEditor } from '../../core/ui/useRowsEditor.ts';
import { coordinateMissing, samplerComplete, samplerCoordinateView, wholeNumber, type SamplerCoordinate, type SamplerRow } from './samplerCalibration.ts';

const coordinate = (key: SamplerCoordinate, label: string): EditableColumn<SamplerRow> => ({
  id: key,
  label,
  view: (r) => samplerCoordinateView(r, r[key]),
  edit: (r, _, set) => (
    <CellInput
      label={`${label} ${r.position_name}`}
      value={r[key]}
      number={{ decimals: 0 }}
      error={coordinateMissing(r[key]) ? 'Required' : undefined}
      width={120}
      onChange={(v) => set((row) => ({ ...row, [key]: wholeNumber(v) }))}
    />
  ),
});

const COLUMNS: readonly EditableColumn<SamplerRow>[] = [
  { id: 'order', label: 'Order', view: (r) => <Chip size="small" label={String(r.order_num)} /> },
  { id: 'position', label: 'Position', view: (r) => r.position_name },
  coordinate('syringe_coordinate_position', 'Syringe Coordinate'),
  coordinate('needle_coordinate_position', 'Needle Coordinate'),
  {
    id: 'description',
    label: 'Description',
    view: (r) => r.position_description || 'No position description',
    edit: (r, _, set) => (
      <CellInput label={`Description ${r.position_name}`} value={r.position_description} upperCase placeholder="Position description..." width={220} onChange={(v) => set((row) => ({ ...row, position_description: v }))} />
    ),
  },
];

const rowKey = (r: SamplerRow) => r.position_name;

export interface SamplerEncoderCardProps {
  /** The saved copy, shown while viewing. */
  rows: readonly SamplerRow[];
  editor: RowsEditor<SamplerRow>;
  canEdit: boolean;
  saving: boolean;
  onEdit(): void;
  onSave(): void;
  onReset(): void;
}

export function SamplerEncoderCard({ rows, editor, canEdit, saving, onEdit, onSave, onReset }: SamplerEncoderCardProps) {
  const complete = samplerComplete(editor.draft);
  return (
    <EditableTableCard<SamplerRow>
      title="Absolute Encoder Configuration"
      subtitle="Configure coordinate positions for all sampler locations"
      label="Encoder positions"
      editor={editor}
      rows={rows}
      rowKey={rowKey}
      canEdit={canEdit}
      editLabel="Edit Encoder"
      onEdit={onEdit}
      actions={
        canEdit &&
        !editor.editing && (
          <Button variant="outlined" color="error" onClick={onReset}>
            Reset Encoder
          </Button>
        )
      }
      after={
        <Alert severity={complete ? 'success' : 'warning'} sx={{ mt: 2 }}>
          {complete ? 'All fields are complete and ready to save' : 'Please fill all required fields before saving'}
        </Alert>
      }
      saveLabel="Save Encoder"
      saving={saving}
      saveDisabled={!complete}
      onSave={onSave}
      columns={COLUMNS}
      memoRows
    />
  );
}
