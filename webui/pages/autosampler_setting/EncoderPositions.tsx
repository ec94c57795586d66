// "Absolute Encoder Positions": the syringe and needle coordinates of every position, the
// injectors' loop volumes and a description of each.
import { useState } from 'react';
import { Alert } from '@mui/material';
import { AutoSamplerSettingService } from '../../core/services/AutoSamplerSettingService.ts';
import { readRowResults } from '../../core/services/envelope.ts';
import { CellInput } from '../../core/ui/CellInput.tsx';
import { EditableTableCard, type EditableColumn } from '../../core/ui/EditableTableCard.tsx';
import { notify } from '../../core/ui/notify.tsx';
import { useRowsEditor } from '../../core/ui/useRowsEditor.ts';
import { positionsBody, positionsComplete, type PositionRow } from './samplerRules.ts';

export interface EncoderPositionsProps {
  classificationId: string;
  processTypeId: string;
  rows: readonly PositionRow[];
  injectors: number;
  canEdit: boolean;
  /** The setting is being edited: no encoder edit meanwhile. */
  settingEditing: boolean;
  /** Reads the positions again and gives them (editing starts on fresh rows). */
  reload(): Promise<PositionRow[]>;
  onSaved(rows: PositionRow[]): void;
  onBusy(busy: boolean): void;
}

const coordinateView = (r: PositionRow, value: string) => value || (r.kind === 'home' || r.kind === 'waste' ? '0' : 'Not set');

export function EncoderPositions({ classificationId, processTypeId, rows, injectors, canEdit, settingEditing, reload, onSaved, onBusy }: EncoderPositionsProps) {
  const editor = useRowsEditor<PositionRow>();
  const [saving, setSaving] = useState(false);

  const save = async () => {
    const sent = editor.draft;
    if (injectors < 1) {
      notify('error', 'Total Injector must be at least 1');
      return;
    }
    if (!positionsComplete(sent)) {
      notify('error', 'Please fill all required encoder values');
      return;
    }
    setSaving(true);
    onBusy(true);
    const result = await readRowResults(AutoSamplerSettingService.editAutoSamplerMappingPosition(positionsBody(sent, classificationId, processTypeId)), 'results');
    setSaving(false);
    onBusy(false);
    if (result.outcome === 'done') {
      onSaved(sent.map((r) => ({ ...r, position_description: r.position_description.toUpperCase() })));
      editor.finish();
      notify('success', 'Absolute encoder settings saved successfully');
    } else if (result.outcome === 'partial') {
      notify('error', result.results.find((r) => !r.ok)?.message || 'Failed to save some settings');
    } else if (result.outcome === 'malformed') {
      notify('error', 'Unexpected response from server');
    } else {
      notify('error', 'Failed to save absolute encoder settings');
    }
  };

  const coordinate = (key: 'syringe_coordinate_position' | 'needle_coordinate_position', label: string): EditableColumn<PositionRow> => ({
    id: key,
    label,
    view: (r) => coordinateView(r, r[key]),
    edit: (r, _, set) => <CellInput label={`${label} ${r.position_name}`} value={r[key]} number={{}} width={110} onChange={(v) => set((row) => ({ ...row, [key]: v }))} />,
  });

  const complete = positionsComplete(editor.draft);
  return (
    <EditableTableCard<PositionRow>
      title="Absolute Encoder Positions"
      label="Encoder positions"
      editor={editor}
      rows={rows}
      rowKey={(r) => r.position_name}
      canEdit={canEdit}
      editLabel="Edit Encoder"
      editDisabled={settingEditing}
      onEdit={() => {
        void reload().then((fresh) => editor.start(fresh));
      }}
      before={editor.editing && injectors < 1 && <Alert severity="warning" sx={{ mb: 2 }}>Total Injector must be at least 1. Please update the settings first.</Alert>}
      note={complete ? 'All fields are complete and ready to save' : 'Please fill all required fields before saving'}
      saveLabel="Save Encoder"
      saving={saving}
      saveDisabled={!complete}
      onSave={() => void save()}
      columns={[
        { id: 'order', label: 'Order', view: (r) => r.order_num },
        { id: 'position', label: 'Position', view: (r) => r.position_name },
        coordinate('syringe_coordinate_position', 'Syringe Coordinate'),
        coordinate('needle_coordinate_position', 'Needle Coordinate'),
        {
          id: 'loop',
          label: 'Sample Loop Volume (ML)',
          view: (r) => (r.kind === 'injector' ? `${r.sample_loop_volume_ml || '0'} ML` : '-'),
          edit: (r, _, set) =>
            r.kind === 'injector' ? (
              <CellInput label={`Sample Loop Volume ${r.position_name}`} value={r.sample_loop_volume_ml} number={{ decimals: 2 }} width={100} onChange={(v) => set((row) => ({ ...row, sample_loop_volume_ml: v }))} />
            ) : (
              '-'
            ),
        },
        {
          id: 'description',
          label: 'Description',
          view: (r) => r.position_description || '-',
          edit: (r, _, set) => (
            <CellInput label={`Description ${r.position_name}`} value={r.position_description} upperCase placeholder="Position description..." width={200} onChange={(v) => set((row) => ({ ...row, position_description: v }))} />
          ),
        },
      ]}
    />
  );
}
