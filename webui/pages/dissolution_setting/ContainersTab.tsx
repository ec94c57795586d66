// "Dissolution Container Position": the solvent containers with their shapes and capacities.
import { useEffect, useState } from 'react';
import { Box, Button, MenuItem, TextField, Typography } from '@mui/material';
import { useNavigate } from 'react-router-dom';
import { useRowsRead } from '../../core/list/useRowsRead.ts';
import { DissolutionSettingService, type ContainerPosition } from '../../core/services/DissolutionSettingService.ts';
import { readRowResults } from '../../core/services/envelope.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { CellInput } from '../../core/ui/CellInput.tsx';
import { fieldText } from '../../core/ui/displayText.ts';
import { EditableTableCard, type EditableColumn } from '../../core/ui/EditableTableCard.tsx';
import { notify } from '../../core/ui/notify.tsx';
import { useBusyReport } from '../../core/ui/useBusyReport.ts';
import { useRowsEditor } from '../../core/ui/useRowsEditor.ts';
import { settingRoute } from '../../domain/setting/settingKeys.ts';
import { ChooseSolventDialog } from './ChooseSolventDialog.tsx';
import {
  blankContainers,
  containerBody,
  containerComplete,
  containerRows,
  editCopy,
  failedContainers,
  failedContainersText,
  FAILED_CONTAINERS,
  SHAPES,
  type ContainerRow,
} from './dissolutionRules.ts';

const NUMBER_COLUMNS: [keyof ContainerRow, string][] = [
  ['container_length', 'Container Length (mm)'],
  ['container_width', 'Container Width (mm)'],
  ['container_height', 'Container Height (mm)'],
  ['min_capacity', 'Min Capacity (ml)'],
  ['max_capacity', 'Max Capacity (ml)'],
];

export interface ContainersTabProps {
  classificationId: string;
  masterId: string;
  containers: number;
  canEdit: boolean;
  onBusy(busy: boolean): void;
}

export function ContainersTab({ classificationId, masterId, containers, canEdit, onBusy }: ContainersTabProps) {
  const navigate = useNavigate();
  const [rows, setRows] = useState<ContainerRow[]>(() => blankContainers(containers));
  const read = useRowsRead<ContainerPosition>({
    // Every container at once: a page of ten would edit the ones behind it as blank rows.
    load: () => DissolutionSettingService.getDissolutionContainerPosition(classificationId, masterId, '', { page: 0, limit: Math.max(10, containers) }),
    notices: { networkError: 'Failed to fetch container positions' },
    autoLoad: false,
    onRead: (r) => setRows(containerRows(r.rows, containers)),
  });
  const { reload } = read;
  useEffect(() => {
    setRows(blankContainers(containers));
    if (masterId) reload();
  }, [masterId, containers, reload]);
  const editor = useRowsEditor<ContainerRow>();
  const [saving, setSaving] = useState(false);
  // Positions the last save did not store.
  const [failed, setFailed] = useState<ReadonlySet<string>>(new Set());
  const [choosing, setChoosing] = useState<number | null>(null);
  useBusyReport(onBusy, read.loading || saving);

  const save = async () => {
    if (!editor.draft.every(containerComplete)) {
      notify('error', 'Please fill all required fields (Solvent and Container Shape)');
      return;
    }
    const sent = editor.draft;
    setSaving(true);
    const result = await readRowResults(
      DissolutionSettingService.upsertDissolutionContainerPosition({ factory_classification_id: classificationId, master_id: masterId, container_positions: containerBody(sent) }),
      'list',
    );
    setSaving(false);
    if (result.outcome === 'done') {
      notify('success', 'Container positions saved successfully');
      setFailed(new Set());
      setRows(sent);
      editor.finish();
    } else if (result.outcome === 'partial') {
      // Only a save of every row counts: the rows stay as typed, the failed ones named.
      const rest = failedContainers(result.results, sent);
      setFailed(new Set(rest.map((f) => f.position)));
      notify('error', failedContainersText(rest));
    } else {
      notify('error', (result.outcome === 'malformed' && result.message) || FAILED_CONTAINERS);
    }
  };

  const openMappings = (row: ContainerRow) => {
    sessionStore.setItem(HandOverKey.positionId, row.position_id);
    void navigate(`${settingRoute(classificationId, 'dissolution_setting')}/mapping_sensor`);
  };

  const columns: EditableColumn<ContainerRow>[] = [
    { id: 'position', label: 'Position', view: (r) => r.position_id },
    {
      id: 'solvent',
      label: 'Solvent',
      view: (r) => (r.solvent_id ? `${r.solvent_id} - ${r.solvent_name}` : 'Not set'),
      edit: (r, i) => (
        <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
          <Typography variant="body2" color={r.solvent_id ? 'text.primary' : 'text.secondary'}>
            {r.solvent_id ? `${r.solvent_id} - ${r.solvent_name}` : 'No solvent selected'}
          </Typography>
          <Button size="small" variant="outlined" onClick={() => setChoosing(i)} aria-label={`Choose solvent of position ${r.position_id}`}>
            Choose
          </Button>
        </Box>
      ),
    },
    {
      id: 'changeable',
      label: 'Changeable',
      view: (r) => (r.changeable_yn === 'Y' ? 'Yes' : 'No'),
      edit: (r, _, set) => (
        <TextField
          select
          size="small"
          value={r.changeable_yn}
          onChange={(e) => set((row) => ({ ...row, changeable_yn: e.target.value === 'Y' ? 'Y' : 'N' }))}
          slotProps={{ htmlInput: { 'aria-label': `Changeable of position ${r.position_id}` } }}
        >
          <MenuItem value="Y">Yes</MenuItem>
          <MenuItem value="N">No</MenuItem>
        </TextField>
      ),
    },
    {
      id: 'shape',
      label: 'Container Shape',
      view: (r) => r.container_shape || 'Not set',
      edit: (r, _, set) => (
        <TextField
          select
          size="small"
          sx={{ minWidth: 130 }}
          value={SHAPES.includes(r.container_shape as (typeof SHAPES)[number]) ? r.container_shape : ''}
          onChange={(e) => set((row) => ({ ...row, container_shape: e.target.value }))}
          slotProps={{ htmlInput: { 'aria-label': `Container Shape of position ${r.position_id}` } }}
        >
          {SHAPES.map((s) => (
            <MenuItem key={s} value={s}>
              {s}
            </MenuItem>
          ))}
        </TextField>
      ),
    },
    ...NUMBER_COLUMNS.map(
      ([key, label]): EditableColumn<ContainerRow> => ({
        id: key,
        label,
        view: (r) => fieldText(r[key]) || '0',
        edit: (r, _, set) => <CellInput label={`${label} of position ${r.position_id}`} value={r[key]} number={{}} width={90} onChange={(v) => set((row) => ({ ...row, [key]: v }))} />,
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
    <>
      <EditableTableCard<ContainerRow>
        title="Dissolution Container Position"
        subtitle="Configure solvent containers and their specifications"
        label="Container positions"
        editor={editor}
        rows={rows}
        rowKey={(r, i) => `${r.position_id}-${i}`}
        canEdit={canEdit}
        editLabel="Edit Containers"
        editDisabled={!masterId}
        onEdit={() => {
          setFailed(new Set());
          editor.start(editCopy(rows, containers));
        }}
        hint="Please fill all required fields (Solvent and Container Shape) before saving."
        saveLabel="Save Containers"
        saving={saving}
        onSave={() => void save()}
        onCancel={() => {
          setFailed(new Set());
          editor.cancel();
        }}
        rowTone={(r) => (editor.editing && failed.has(r.position_id) ? 'error' : undefined)}
        columns={columns}
      />
      <ChooseSolventDialog
        open={choosing !== null}
        solventId={choosing !== null ? (editor.draft[choosing]?.solvent_id ?? '') : ''}
        onClose={() => setChoosing(null)}
        onChoose={(s) => {
          const at = choosing;
          if (at === null) return;
          editor.setDraft((d) => editCopy(d, containers).map((row, i) => (i === at ? { ...row, solvent_id: fieldText(s.solvent_id), solvent_name: fieldText(s.solvent_name) } : row)));
          notify('success', `Solvent ${fieldText(s.solvent_name)} selected`);
          setChoosing(null);
        }}
      />
    </>
  );
}
