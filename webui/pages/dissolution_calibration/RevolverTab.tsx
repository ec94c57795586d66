// "Dissolution Revolver Position": the factory's encoder coordinate of each revolver hole.
import { Button, Chip, Typography } from '@mui/material';
import type { WriteNotices } from '../../core/notices/texts.ts';
import { DissolutionSettingService } from '../../core/services/DissolutionSettingService.ts';
import { CellInput } from '../../core/ui/CellInput.tsx';
import { EditableTableCard } from '../../core/ui/EditableTableCard.tsx';
import { useDraftSave } from '../../core/ui/useDraftSave.ts';
import { useRowsEditor } from '../../core/ui/useRowsEditor.ts';
import { resetOwner, ResetDialog, useCalibrationReset, type CalibrationKeys } from '../../domain/factory/index.ts';
import { coordinateUnset, revolverBody, revolverComplete, revolverDefaults, type RevolverRow } from './dissolutionCalibration.ts';

const TERM = 'Dissolution Revolver Position';
const SAVE: WriteNotices = {
  success: 'Revolver positions saved successfully',
  successFrom: 'none',
  serverError: 'Failed to save revolver positions',
  networkError: 'Failed to save revolver positions',
  failureFrom: 'error',
};
const RESET: WriteNotices = {
  success: `${TERM} settings reset successfully`,
  successFrom: 'none',
  serverError: `Failed to reset ${TERM} settings`,
  networkError: `Failed to reset ${TERM} settings`,
  failureFrom: 'error',
};

export interface RevolverTabProps {
  keys: CalibrationKeys;
  /** The stored positions as loaded (none when the service holds none). */
  loaded: readonly RevolverRow[];
  /** Holes per revolver of the setting. */
  holes: number;
  canEdit: boolean;
  onSaved(rows: RevolverRow[]): void;
  onReset(): void;
}

export function RevolverTab({ keys, loaded, holes, canEdit, onSaved, onReset }: RevolverTabProps) {
  const editor = useRowsEditor<RevolverRow>();
  const reset = useCalibrationReset({ call: () => DissolutionSettingService.resetDissolutionRevolverPosition(resetOwner(keys)), notices: RESET, onDone: onReset });
  const shown = loaded.length > 0 ? loaded : revolverDefaults(holes);

  const { saving, save } = useDraftSave(editor, {
    refusal: (sent) => (revolverComplete(sent) ? null : 'Please fill all coordinate positions'),
    send: (sent) =>
      DissolutionSettingService.saveRevolverPositionsCalibrate({
        factory_classification_id: keys.classificationId,
        process_type_id: keys.processTypeId,
        factory_id: keys.factoryId,
        company_id: keys.companyId,
        revolver_positions: revolverBody(sent),
        user_id: keys.userId,
      }),
    notices: SAVE,
    onSaved,
  });

  return (
    <>
      <EditableTableCard<RevolverRow>
        title={TERM}
        subtitle={`Configure revolver hole positions and coordinates${loaded.length > 0 ? ` (${loaded.length} positions loaded)` : ''}`}
        label="Revolver positions"
        editor={editor}
        rows={shown}
        rowKey={(r, i) => `${String(r.hole_number)}-${i}`}
        canEdit={canEdit}
        editLabel="EDIT"
        editDisabled={holes === 0}
        onEdit={() => editor.start(shown)}
        actions={
          canEdit &&
          !editor.editing && (
            <Button variant="outlined" color="error" onClick={reset.show}>
              RESET
            </Button>
          )
        }
        hint="Please fill all coordinate positions before saving."
        cancelLabel="CANCEL"
        saveLabel="SAVE"
        saving={saving}
        onSave={() => void save()}
        empty={<Typography>{editor.editing ? 'No holes configured for editing' : 'No revolver positions configured'}</Typography>}
        columns={[
          { id: 'hole', label: 'Holes Number', view: (r) => <Chip size="small" label={String(r.hole_number)} /> },
          {
            id: 'coordinate',
            label: 'Coordinate Position',
            view: (r) => (coordinateUnset(r.coordinate_position) ? 'Not set' : <Chip size="small" color="primary" label={r.coordinate_position} />),
            edit: (r, _, set) => (
              <CellInput label={`Coordinate Position ${String(r.hole_number)}`} value={r.coordinate_position} number={{}} width={160} onChange={(v) => set((row) => ({ ...row, coordinate_position: v }))} />
            ),
          },
        ]}
      />
      <ResetDialog reset={reset} texts={{ lead: 'Are you sure to reset', term: TERM, tail: 'setting now? This cannot be undone.' }} />
    </>
  );
}
