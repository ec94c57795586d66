// A factory's HPLC-preparation calibration: the classification's preparation specification and
// the specific solvent the factory placed in each preparation container.
import { useCallback, useEffect, useRef, useState, type ReactNode } from 'react';
import { Accordion, AccordionDetails, AccordionSummary, Alert, Box, Button, Card, CardContent, Chip, Tooltip, Typography } from '@mui/material';
import ExpandMoreIcon from '@mui/icons-material/ExpandMore';
import { PickListDialog } from '../../core/form/PickListDialog.tsx';
import { useListController } from '../../core/list/useListController.ts';
import { readNotices } from '../../core/notices/texts.ts';
import { runWrite } from '../../core/notices/runWrite.ts';
import type { WriteNotices } from '../../core/notices/texts.ts';
import { readList } from '../../core/services/envelope.ts';
import { HplcPreparationService } from '../../core/services/HplcPreparationService.ts';
import { PreparationSolventContainerService } from '../../core/services/PreparationSolventContainerService.ts';
import { SolventService } from '../../core/services/SolventService.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { notify } from '../../core/ui/notify.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { useLatestRead } from '../../core/ui/useLatestRead.ts';
import {
  CalibrationFrame,
  CalibrationGuard,
  canCalibrate,
  readCalibrationKeys,
  resetOwner,
  ResetDialog,
  sharedResetNotices,
  useCalibrationReset,
} from '../../domain/factory/index.ts';
import { chooseSolvent, idAndName, isChangeable, preparationTitle, specificSolvent, type ContainerRow, type SolventChoice } from './preparationCalibration.ts';

const SAVE: WriteNotices = {
  success: 'Success to save solvent containers',
  successFrom: 'none',
  serverError: 'Server error: Failed to save solvent containers',
  networkError: 'Network error: Failed to save solvent containers',
  failureFrom: 'none',
};
const SPEC_FAILED = 'Server error: Failed to get data preparation specification';
const SOLVENTS = readNotices('solvent');

const INSTRUCTIONS: [string, ReactNode][] = [
  [
    'Solvent Classification',
    <>
      : Choose between <b>BUFFER</b> or <b>ORGANIC</b>.
    </>,
  ],
  ['Specific Solvent', ': Required when the container is changeable (Changeable = Y).'],
  ['Total Pump', ': Number of pumps connected to the container.'],
  ['Hose Length/Diameter', ': Dimensions of the hoses connected.'],
  ['Volume Capacity', ": The container's total volume (in mL)."],
];

export default function PreparationCalibrationPage() {
  return (
    <CalibrationGuard>
      <PreparationCalibration />
    </CalibrationGuard>
  );
}

function PreparationCalibration() {
  const [keys] = useState(readCalibrationKeys);
  const canEdit = canCalibrate();
  const [spec, setSpec] = useState<Record<string, unknown>[]>([]);
  // The rows as last loaded, and the rows shown (with the solvents chosen while editing).
  const [loaded, setLoaded] = useState<ContainerRow[]>([]);
  const [rows, setRows] = useState<ContainerRow[]>([]);
  const [editing, setEditing] = useState(false);
  const [busy, setBusy] = useState(true);
  const [saving, setSaving] = useState(false);
  const [picking, setPicking] = useState<number | null>(null);
  const pickedClass = useRef('');
  const latest = useLatestRead();

  const readContainers = useCallback(async (quiet: boolean) => {
    const result = await readList<ContainerRow>(PreparationSolventContainerService.getSolventContainerDetail(keys.classificationId, keys.factoryId, keys.companyId, keys.processTypeId), { notFoundCase: false });
    const next = result.outcome === 'ok' ? result.rows : [];
    if (result.outcome === 'network') notify('error', 'Network error: Failed to get solvent containers');
    else if (result.outcome !== 'ok') notify('error', 'Server error: Failed to get data solvent containers');
    else if (!quiet) notify('success', 'Success to get data solvent containers');
    return next;
  }, [keys]);

  const loadAll = useCallback(
    async (quietContainers = false) => {
      const ticket = latest.begin();
      setBusy(true);
      const specRead = await readList<Record<string, unknown>>(HplcPreparationService.getHPLCPreparation(keys.classificationId, '', keys.processTypeId, { page: 0, limit: 10 }), { notFoundCase: false });
      if (!latest.isCurrent(ticket)) return;
      if (specRead.outcome === 'ok') {
        setSpec(specRead.rows);
        notify('success', 'Success get data preparation specification');
      } else {
        setSpec([]);
        notify('error', (specRead.outcome === 'serverError' && specRead.message) || SPEC_FAILED);
      }
      const next = await readContainers(quietContainers);
      if (!latest.isCurrent(ticket)) return;
      setLoaded(next);
      setRows(next);
      setBusy(false);
    },
    [keys, latest, readContainers],
  );
  const load = useDebouncedAction(loadAll);
  useEffect(() => {
    load();
  }, [load]);

  const save = useDebouncedAction(async (sent: ContainerRow[]) => {
    setSaving(true);
    setBusy(true);
    const result = await runWrite(
      () =>
        PreparationSolventContainerService.editSolventContainerDetail({
          company_id: keys.companyId,
          factory_id: keys.factoryId,
          factory_classification_id: keys.classificationId,
          process_type_id: keys.processTypeId,
          solvent_container: sent,
        }),
      SAVE,
    );
    setSaving(false);
    if (!result.ok) {
      setBusy(false);
      return;
    }
    setEditing(false);
    // The save's notice stays up: the reload speaks only of a failure.
    const next = await readContainers(true);
    setLoaded(next);
    setRows(next);
    setBusy(false);
  });

  // Here the reset waits out the debounce like the page's other calls.
  const later = useDebouncedAction((run: () => void) => run());
  const reset = useCalibrationReset({
    call: () => HplcPreparationService.resetPreparationContainers({ ...resetOwner(keys), process_type_id: keys.processTypeId }),
    notices: sharedResetNotices(keys.userRole),
    onDone: () => load(true),
    schedule: later,
  });

  const solvents = useListController<SolventChoice>({
    load: ({ keyword, page, limit }) => SolventService.getSolventByClassificationID<SolventChoice>(pickedClass.current, keyword, { page, limit }),
    notices: SOLVENTS,
    pageSizes: [5, 10, 25],
    keepPageOnSearch: true,
    autoLoad: false,
  });
  const openPicker = (index: number) => {
    pickedClass.current = fieldText(rows[index]?.solvent_classification_id);
    setPicking(index);
    solvents.resetSearch();
  };

  const cell = (key: string) => (r: ContainerRow) => displayText(r[key]);
  return (
    <CalibrationFrame keys={keys} title={preparationTitle(keys.processTypeName)} subtitle="Configure HPLC preparation calibration and solvent containers" busy={busy || reset.running}>
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Typography variant="h6" sx={{ mb: 2 }}>
            Preparation Specifications
          </Typography>
          <RowsTable<Record<string, unknown>>
            label="Preparation specifications"
            rows={spec}
            rowKey={(_, i) => String(i)}
            empty={<Typography>No HPLC preparation data available</Typography>}
            columns={[
              { id: 'ultrasonic', label: 'Total Vessel Ultrasonic', render: (r) => displayText(r.total_vessel_ultrasonic, '0') },
              { id: 'capacity', label: 'Vessel Volume Capacity', render: (r) => `${displayText(r.vessel_volume_capacity, '')} ML` },
              { id: 'container', label: 'Total Container', render: (r) => displayText(r.total_container, '0') },
            ]}
          />
        </CardContent>
      </Card>
      <Card>
        <CardContent>
          <Box sx={{ display: 'flex', justifyContent: 'space-between', alignItems: 'flex-start', gap: 2, mb: 2 }}>
            <Box>
              <Typography variant="h6">Preparation Containers</Typography>
              <Typography variant="body2" color="text.secondary">
                Configure solvent containers and their specifications
              </Typography>
            </Box>
            {canEdit && (
              <Box sx={{ display: 'flex', gap: 1 }}>
                <Button variant="outlined" color="error" onClick={reset.show}>
                  RESET CONTAINERS
                </Button>
                {editing ? (
                  <>
                    <Button
                      variant="outlined"
                      disabled={saving}
                      onClick={() => {
                        setRows(loaded);
                        setEditing(false);
                      }}
                    >
                      Cancel
                    </Button>
                    <Button variant="contained" disabled={saving} onClick={() => save(rows)}>
                      Save Containers
                    </Button>
                  </>
                ) : (
                  <Button variant="contained" onClick={() => setEditing(true)}>
                    Edit Containers
                  </Button>
                )}
              </Box>
            )}
          </Box>
          {editing && (
            <Alert severity="warning" sx={{ mb: 2 }}>
              All fields are required. Specific Solvent is required for changeable containers.
            </Alert>
          )}
          <Accordion disableGutters sx={{ mb: 2 }}>
            <AccordionSummary expandIcon={<ExpandMoreIcon />}>
              <Typography variant="body2">Instructions for setting up solvent containers according to classification requirements.</Typography>
            </AccordionSummary>
            <AccordionDetails>
              <Box component="ul" sx={{ m: 0, pl: 3 }}>
                {INSTRUCTIONS.map(([term, text]) => (
                  <Typography component="li" variant="body2" key={term}>
                    <b>{term}</b>
                    {text}
                  </Typography>
                ))}
              </Box>
            </AccordionDetails>
          </Accordion>
          <RowsTable<ContainerRow>
            label="Preparation containers"
            rows={rows}
            rowKey={(r, i) => `${fieldText(r.position_id)}-${i}`}
            columns={[
              { id: 'position', label: 'Position ID', render: (r) => <Chip size="small" color="primary" label={displayText(r.position_id)} /> },
              { id: 'classification', label: 'Solvent Classification', render: (r) => idAndName(r.solvent_classification_id, r.solvent_classification_name) },
              {
                id: 'solvent',
                label: 'Specific Solvent',
                render: (r, i) =>
                  editing ? (
                    <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
                      <Box component="input" readOnly aria-label={`Specific Solvent ${fieldText(r.position_id)}`} value={specificSolvent(r, '')} sx={{ p: 0.75, minWidth: 160, border: '1px solid rgba(0,0,0,0.23)', borderRadius: 1, font: 'inherit' }} />
                      <Tooltip title={isChangeable(r) ? 'Choose specific solvent' : 'This position is not changeable'}>
                        <span>
                          <Button size="small" variant="outlined" disabled={!isChangeable(r)} onClick={() => openPicker(i)}>
                            Choose
                          </Button>
                        </span>
                      </Tooltip>
                    </Box>
                  ) : (
                    specificSolvent(r)
                  ),
              },
              {
                id: 'changeable',
                label: 'Changeable',
                render: (r) => <Chip size="small" color={isChangeable(r) ? 'success' : 'error'} label={isChangeable(r) ? 'Yes' : 'No'} />,
              },
              { id: 'pump', label: 'Total Pump', render: cell('total_pump') },
              { id: 'length', label: 'Hose Length (mm)', render: cell('hose_length') },
              { id: 'diameter', label: 'Hose Diameter (mm)', render: cell('hose_diameter') },
              { id: 'volume', label: 'Volume Capacity (ml)', render: cell('volume_capacity_per_ml') },
              { id: 'min', label: 'Min Capacity', render: cell('min_capacity') },
              { id: 'max', label: 'Max Capacity', render: cell('max_capacity') },
            ]}
          />
        </CardContent>
      </Card>
      <PickListDialog<SolventChoice>
        open={picking !== null}
        title="Choose Solvent"
        subtitle="Select a solvent for the current setting"
        searchLabel="Search Solvent"
        searchPlaceholder="Search by Solvent ID or Name..."
        list={solvents}
        rowKey={(s) => fieldText(s.solvent_id)}
        empty={{ title: 'No solvents found' }}
        hidePagerWhenEmpty
        columns={[{ id: 'solvent', label: 'Solvent', render: (s) => idAndName(s.solvent_id, s.solvent_name) }]}
        choose={{
          label: 'Choose',
          header: 'Action',
          onChoose: (s) => {
            if (picking !== null) setRows((current) => chooseSolvent(current, picking, s));
            setPicking(null);
          },
        }}
        onCancel={() => setPicking(null)}
      />
      <ResetDialog
        reset={reset}
        spinnerInButton={false}
        texts={{ note: 'This action cannot be undone', lead: 'Are you sure you want to reset', term: 'Preparation Containers', tail: 'setting?' }}
      />
    </CalibrationFrame>
  );
}
