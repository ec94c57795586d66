// "Preparation Containers": the classification's containers with their solvent classification,
// pumps, hoses and capacities; the specific solvent of each is chosen per factory on calibration.
import { useState } from 'react';
import { Accordion, AccordionDetails, AccordionSummary, Autocomplete, Box, Button, Chip, Link, MenuItem, TextField, Typography } from '@mui/material';
import ExpandMoreIcon from '@mui/icons-material/ExpandMore';
import { useNavigate } from 'react-router-dom';
import { runWrite } from '../../core/notices/runWrite.ts';
import type { WriteNotices } from '../../core/notices/texts.ts';
import { HplcPreparationService, type PrepSolventContainer } from '../../core/services/HplcPreparationService.ts';
import type { SolventClassification } from '../../core/services/SolventService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { CellInput } from '../../core/ui/CellInput.tsx';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { EditableTableCard, type EditableColumn } from '../../core/ui/EditableTableCard.tsx';
import { useRowsEditor } from '../../core/ui/useRowsEditor.ts';
import { settingRoute } from '../../domain/setting/settingKeys.ts';
import { isBufferLike, PREP_NUMBERS, prepBody, withClassification, type PrepNumber } from './preparationRules.ts';

const SAVE: WriteNotices = {
  success: 'Success to save solvent containers',
  successFrom: 'none',
  serverError: 'Server error: Failed to save solvent containers',
  networkError: 'Failed to save solvent containers',
  failureFrom: 'none',
};

const NUMBER_LABELS: Record<PrepNumber, string> = {
  total_pump: 'Total Pump',
  hose_length: 'Hose Length (mm)',
  hose_diameter: 'Hose Diameter (mm)',
  volume_capacity_per_ml: 'Volume Capacity (ml)',
  min_capacity: 'Min Capacity (ml)',
  max_capacity: 'Max Capacity (ml)',
};

const classificationLabel = (c: SolventClassification) => `${displayText(c.solvent_classification_id, '')} - ${displayText(c.solvent_classification_name, '')}`;
const PATH = ['Factory ID', 'Factory Classification Details', 'HPLC PREPARATION', 'Specific Solvent'];

export interface PrepContainersCardProps {
  classificationId: string;
  processTypeId: string;
  rows: readonly PrepSolventContainer[];
  classifications: readonly SolventClassification[];
  canEdit: boolean;
  /** Reads the setting and the containers again (after "Cancel" and a save). */
  onReload(containersOnly: boolean): void;
}

export function PrepContainersCard({ classificationId, processTypeId, rows, classifications, canEdit, onReload }: PrepContainersCardProps) {
  const navigate = useNavigate();
  const editor = useRowsEditor<PrepSolventContainer>();
  const [saving, setSaving] = useState(false);
  const save = useDebouncedAction(async (sent: PrepSolventContainer[]) => {
    setSaving(true);
    const result = await runWrite(
      () => HplcPreparationService.editSolventContainer({ factory_classification_id: classificationId, process_type_id: processTypeId, solvent_container: prepBody(sent) }),
      SAVE,
    );
    setSaving(false);
    if (result.ok) {
      editor.finish();
      onReload(true);
    }
  });

  const openMappings = (row: PrepSolventContainer) => {
    sessionStore.setItem(HandOverKey.positionId, fieldText(row.position_id));
    void navigate(`${settingRoute(classificationId, 'hplc_preparation')}/mapping_sensor`);
  };

  const columns: EditableColumn<PrepSolventContainer>[] = [
    { id: 'position', label: 'Position', view: (r) => displayText(r.position_id) },
    {
      id: 'classification',
      label: 'Solvent Classification',
      view: (r) => (r.solvent_classification_id ? `${r.solvent_classification_id} - ${r.solvent_classification_name}` : '-'),
      edit: (r, _, set) => {
        const chosen = classifications.find((c) => c.solvent_classification_id === r.solvent_classification_id) ?? null;
        return (
          <Autocomplete<SolventClassification>
            size="small"
            sx={{ minWidth: 220 }}
            options={[...classifications]}
            value={chosen}
            getOptionLabel={classificationLabel}
            isOptionEqualToValue={(a, b) => a.solvent_classification_id === b.solvent_classification_id}
            onChange={(_, c) => set((row) => withClassification(row, fieldText(c?.solvent_classification_id), fieldText(c?.solvent_classification_name)))}
            renderInput={(params) => (
              <TextField
                {...params}
                placeholder={r.solvent_classification_id && !chosen ? `${r.solvent_classification_id} - ${r.solvent_classification_name}` : undefined}
                error={!r.solvent_classification_id}
                helperText={r.solvent_classification_id ? undefined : 'Required'}
                slotProps={{ ...params.slotProps, htmlInput: { ...params.slotProps.htmlInput, 'aria-label': `Solvent Classification of position ${fieldText(r.position_id)}` } }}
              />
            )}
          />
        );
      },
    },
    { id: 'specific', label: 'Specific Solvent', view: () => <Chip size="small" variant="outlined" label="Configure in calibration" /> },
    {
      id: 'changeable',
      label: 'Changeable',
      view: (r) => (r.changeableyn === 'Y' ? 'Yes' : 'No'),
      edit: (r, _, set) => {
        const allowed = isBufferLike(r.solvent_classification_name);
        return (
          <Box>
            <TextField
              select
              size="small"
              value={r.changeableyn === 'Y' ? 'Y' : 'N'}
              disabled={!allowed}
              onChange={(e) => set((row) => ({ ...row, changeableyn: e.target.value === 'Y' ? 'Y' : 'N' }))}
              slotProps={{ htmlInput: { 'aria-label': `Changeable of position ${fieldText(r.position_id)}` } }}
            >
              <MenuItem value="Y">Yes</MenuItem>
              <MenuItem value="N">No</MenuItem>
            </TextField>
            {!allowed && (
              <Typography variant="caption" color="text.secondary" sx={{ display: 'block' }}>
                Non-buffer or waste solvents cannot be changeable
              </Typography>
            )}
          </Box>
        );
      },
    },
    ...PREP_NUMBERS.map(
      (key): EditableColumn<PrepSolventContainer> => ({
        id: key,
        label: NUMBER_LABELS[key],
        view: (r) => fieldText(r[key]) || '0',
        edit: (r, _, set) => (
          <CellInput
            label={`${NUMBER_LABELS[key]} of position ${fieldText(r.position_id)}`}
            value={r[key]}
            number={{}}
            width={90}
            error={fieldText(r[key]).trim() === '' ? 'Required' : undefined}
            onChange={(v) => set((row) => ({ ...row, [key]: v }))}
          />
        ),
      }),
    ),
    {
      id: 'action',
      label: 'Action',
      view: (r) => (
        <Button size="small" variant="outlined" disabled={editor.editing} onClick={() => openMappings(r)}>
          Mapping Sensor Details
        </Button>
      ),
    },
  ];

  return (
    <EditableTableCard<PrepSolventContainer>
      title="Preparation Containers"
      subtitle="Configure solvent containers and their specifications"
      label="Preparation containers"
      editor={editor}
      rows={rows}
      rowKey={(r, i) => `${fieldText(r.position_id)}-${i}`}
      canEdit={canEdit}
      editLabel="Edit Containers"
      onEdit={() => editor.start(rows)}
      hint="All fields are required. Please fill in all fields before saving."
      saveLabel="Save Containers"
      saving={saving}
      onSave={() => save(editor.draft)}
      onCancel={() => {
        editor.cancel();
        onReload(false);
      }}
      before={
        <Accordion disableGutters sx={{ mb: 2, bgcolor: 'rgba(25,118,210,0.08)' }}>
          <AccordionSummary expandIcon={<ExpandMoreIcon />}>
            <Typography variant="body2">Specific solvents should be configured in the calibration section for each factory ID.</Typography>
          </AccordionSummary>
          <AccordionDetails>
            <Typography variant="subtitle2" sx={{ mb: 1 }}>
              How to Configure Specific Solvents:
            </Typography>
            <Box sx={{ display: 'flex', flexWrap: 'wrap', alignItems: 'center', gap: 1 }}>
              <Link href="/factory" target="_blank" rel="noopener">
                Factory
              </Link>
              {PATH.map((step) => (
                <Box key={step} component="span" sx={{ display: 'inline-flex', gap: 1 }}>
                  <span>→</span>
                  <span>{step}</span>
                </Box>
              ))}
            </Box>
          </AccordionDetails>
        </Accordion>
      }
      columns={columns}
    />
  );
}
