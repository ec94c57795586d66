// /monitoring_queue/[analysisID]: one queue entry while it runs. Its run rows with their live
// status (all, in progress, finished), its header and its template's settings. The entry comes
// from local storage (the queue's "View Detail Step"), progress from the event channel.
import { memo, useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import {
  Accordion,
  AccordionDetails,
  AccordionSummary,
  Box,
  Button,
  Card,
  CardContent,
  Checkbox,
  Dialog,
  DialogActions,
  DialogContent,
  DialogTitle,
  FormControlLabel,
  Tab,
  Tabs,
  Typography,
} from '@mui/material';
import ExpandMoreIcon from '@mui/icons-material/ExpandMore';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { BackButton } from '../../core/form/BackButton.tsx';
import { readOne } from '../../core/services/envelope.ts';
import { MonitoringQueueService } from '../../core/services/MonitoringQueueService.ts';
import { HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { BreadcrumbTrail } from '../../core/ui/BreadcrumbTrail.tsx';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { notify } from '../../core/ui/notify.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { ReadOnlyFields, type ReadOnlyFieldSpec } from '../../core/ui/ReadOnlyFields.tsx';
import { RunTable } from '../../domain/trial/RunRowTables.tsx';
import {
  allRows,
  applyInstructionEvent,
  EMPTY_DETAIL,
  idName,
  isDiluting,
  purgingText,
  readLiveDetail,
  rowsWithStatus,
  showsDissolutionTab,
  showsGranuleWeight,
  type ErrorPopup,
  type Fields,
  type LiveDetail,
  type LiveGroup,
} from './liveAnalysis.ts';
import { useAnalysisChannel } from './useAnalysisChannel.ts';

const LOAD_NOTICES = {
  success: 'Success get monitoring queue details',
  serverError: 'Server error: Failed to get monitoring queue details',
  networkError: 'Network error: Failed to get monitoring queue details',
};

export default function LiveAnalysisPage() {
  const granted = usePageGuard(Perm.VIEW_QC_MONITORING);
  return granted ? <LiveAnalysis /> : null;
}

function useStoredIds() {
  return useMemo(
    () => ({
      companyId: sessionStore.getItem(SessionKey.companyId) ?? '',
      role: sessionStore.getItem(SessionKey.userRole) ?? '',
      analysisId: sessionStore.getItem(HandOverKey.analysisId) ?? '',
      groupOrderNum: sessionStore.getItem(HandOverKey.groupOrderNum) ?? '',
    }),
    [],
  );
}

function LiveAnalysis() {
  const ids = useStoredIds();
  const [detail, setDetail] = useState<LiveDetail>(EMPTY_DETAIL);
  const [groups, setGroups] = useState<readonly LiveGroup[]>([]);
  // Events apply to the rows as the previous event left them, even several within one frame.
  const shown = useRef<readonly LiveGroup[]>([]);
  const [loading, setLoading] = useState(false);
  const [popup, setPopup] = useState<ErrorPopup | null>(null);

  const load = useDebouncedAction(async () => {
    setLoading(true);
    const r = await readOne<unknown>(MonitoringQueueService.getMonitoringQueueByID<unknown>(ids.companyId, ids.analysisId, ids.groupOrderNum, ids.role), LOAD_NOTICES);
    setLoading(false);
    if (r.ok) {
      const read = readLiveDetail(r.value);
      shown.current = read.groups;
      setDetail(read);
      setGroups(read.groups);
    }
    if (r.notice) notify(r.notice.kind, r.notice.text);
  });

  useEffect(() => {
    sessionStore.removeItem(HandOverKey.instructionId);
    load();
  }, [load]);

  const onEvent = useCallback((payload: unknown) => {
    const result = applyInstructionEvent(shown.current, payload);
    if (result.groups !== shown.current) {
      shown.current = result.groups;
      setGroups(result.groups);
    }
    if (result.error) setPopup(result.error);
  }, []);
  useAnalysisChannel(onEvent, { enabled: true });

  return (
    <Box>
      <PageHeader
        leading={<BackButton label="Back to Monitoring" to="/monitoring_queue" />}
        title="Monitoring Queue QC HPLC Analyze Detail"
        description={
          <>
            <span>Analysis ID: {ids.analysisId}</span>
            <br />
            <span>Real-time monitoring of analysis processes and instructions</span>
          </>
        }
        actions={
          hasAccess(Perm.RUN_QC_MONITORING) && (
            <>
              {/* What these send is not settled; they stay off. */}
              <Button variant="contained" color="success" disabled>
                START PROCESS
              </Button>
              <Button variant="contained" color="warning" disabled>
                PAUSE
              </Button>
            </>
          )
        }
      />
      <BreadcrumbTrail />
      <RunTabs groups={groups} />
      <AnalysisDetails header={detail.header} />
      <AnalysisSetting detail={detail} />
      <Dialog open={popup !== null} onClose={() => setPopup(null)} maxWidth="sm" fullWidth>
        <DialogTitle>{popup?.title}</DialogTitle>
        <DialogContent>
          <Typography sx={{ whiteSpace: 'pre-wrap' }}>{popup?.body}</Typography>
        </DialogContent>
        <DialogActions>
          <Button onClick={() => setPopup(null)}>Close</Button>
        </DialogActions>
      </Dialog>
      <ModalSpinner open={loading} title="Loading Monitoring Details..." message="Please wait while we fetch the monitoring information..." />
    </Box>
  );
}

const TAB_EMPTY = [
  { title: 'No Ongoing Instructions', line: 'No instructions are currently being executed' },
  { title: 'No Ongoing Instructions', line: 'There are no instructions currently in progress' },
  { title: 'No Finished Instructions', line: 'There are no completed instructions yet' },
] as const;
const TAB_LABELS = ['INSTRUCTIONS', 'ON GOING INSTRUCTION', 'FINISHED INSTRUCTION'] as const;

/** The three tabs, each drawn from the same rows; only the shown one is drawn. */
const RunTabs = memo(function RunTabs({ groups }: { groups: readonly LiveGroup[] }) {
  const [tab, setTab] = useState(0);
  const rows = useMemo(() => {
    const all = allRows(groups);
    return tab === 0 ? all : rowsWithStatus(all, tab === 1 ? 'ONGOING' : 'SUCCESS');
  }, [groups, tab]);
  return (
    <Card sx={{ mb: 3 }}>
      <CardContent>
        <Tabs value={tab} onChange={(_, next: number) => setTab(next)} sx={{ mb: 2 }}>
          {TAB_LABELS.map((label) => (
            <Tab key={label} label={label} />
          ))}
        </Tabs>
        <RunTable rows={rows} kind="analysis" label={TAB_LABELS[tab]} empty={TAB_EMPTY[tab]!} windowed />
      </CardContent>
    </Card>
  );
});

function FoldOut({ title, children }: { title: string; children: ReactNode }) {
  return (
    <Accordion sx={{ mb: 2 }}>
      <AccordionSummary expandIcon={<ExpandMoreIcon />}>
        <Typography variant="h6" component="h2">
          {title}
        </Typography>
      </AccordionSummary>
      <AccordionDetails>{children}</AccordionDetails>
    </Accordion>
  );
}

const AnalysisDetails = memo(function AnalysisDetails({ header: h }: { header: Fields }) {
  const fields: ReadOnlyFieldSpec[] = [
    { label: 'Group Template ID', value: h.group_template_id },
    { label: 'Template ID', value: h.template_id },
    { label: 'Sample ID', value: h.sample_id },
    { label: 'Product', value: h.product_name },
    { label: 'Active Substance', value: h.active_substance },
    { label: 'Analysis Purpose', value: h.analysis_purpose },
    { label: 'Purpose of Injection', value: h.purpose_of_injection },
    { label: 'Sample Origin', value: h.sample_origin_process },
    { label: 'Type of Analysis', value: h.analysis_type },
    { label: 'Type of Solution Analysis', value: h.solution_analysis_type },
    { label: 'Actual Weight', value: h.actual_weight },
    { label: 'Total Injection', value: h.total_injection },
    { label: 'Vessel', value: h.vessel },
    { label: 'Revolver', value: h.revolver },
    { label: 'Vial', value: h.vial },
  ];
  return (
    <FoldOut title="Analysis Details">
      <ReadOnlyFields fields={fields} />
    </FoldOut>
  );
});

type SettingTab = 'active' | 'dissolution' | 'hplc';

const AnalysisSetting = memo(function AnalysisSetting({ detail }: { detail: LiveDetail }) {
  const [tab, setTab] = useState<SettingTab>('active');
  const dissolutionShown = showsDissolutionTab(detail.header);
  const shownTab = tab === 'dissolution' && !dissolutionShown ? 'active' : tab;
  return (
    <FoldOut title="Analysis Setting">
      <Tabs value={shownTab} onChange={(_, next: SettingTab) => setTab(next)} sx={{ mb: 2 }}>
        <Tab value="active" label="Active Substance" />
        {dissolutionShown && <Tab value="dissolution" label="Dissolution Setting" />}
        <Tab value="hplc" label="Autosampler HPLC Setting" />
      </Tabs>
      {shownTab === 'active' && <ActiveSubstance substance={detail.activeSubstance} granule={showsGranuleWeight(detail.header)} />}
      {shownTab === 'dissolution' && detail.header.analysis_type === 'DISSOLUTION' && <Dissolution setting={detail.dissolution} />}
      {shownTab === 'hplc' && <HplcSetting setting={detail.hplc} />}
    </FoldOut>
  );
});

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <Box>
      <Typography variant="subtitle1" sx={{ fontWeight: 700, mb: 2 }}>
        {title}
      </Typography>
      {children}
    </Box>
  );
}

function ActiveSubstance({ substance: s, granule }: { substance: Fields; granule: boolean }) {
  const fields: ReadOnlyFieldSpec[] = [
    { label: 'Active Substance', value: s.active_substance },
    { label: 'Active Substance Weight in Product', value: s.active_weight_per_unit, unit: typeof s.active_weight_unit === 'string' ? s.active_weight_unit : undefined },
    { label: 'Standard Concentration on an As-Is Basis (%)', value: s.standard_concentration_as_is_pct },
    { label: 'Molecular Weight (based on Pharmacope)', value: s.active_molecular_weight },
    { label: 'Standard Substance (Working Standard)', value: s.working_standard_substance },
    { label: 'Molecular Weight (Working Standard)', value: s.working_standard_molecular_weight },
  ];
  if (granule) fields.push({ label: 'Actual Weight of Granule / Tablet', value: s.granule_weight, unit: 'MG', helperText: '*Used For Sample Origin Granule.' });
  return (
    <Section title="Active Substance to be Analyzed">
      <ReadOnlyFields fields={fields} />
    </Section>
  );
}

function Dissolution({ setting: d }: { setting: Fields }) {
  const diluting = isDiluting(d);
  const concentration = typeof d.target_concentration === 'string' || typeof d.target_concentration === 'number' ? String(d.target_concentration) : '';
  const fields: ReadOnlyFieldSpec[] = [
    { label: 'Dissolution Time', value: d.dissolution_runtime_min, unit: 'min' },
    { label: 'Speed', value: d.speed, unit: 'rpm' },
    { label: 'Temperature', value: d.temperature, unit: '°C' },
    { label: 'Mixer Type', value: d.mixer_type },
    { label: 'Solvent Classification', value: idName(d.solvent_classification_id, d.solvent_classification_name) },
    { label: 'Solvent', value: idName(d.solvent_id, d.solvent_name) },
    { label: 'Solvent Volume', value: d.solvent_total_ml, unit: 'ML', helperText: `Current Concentration: ${concentration || '0'} MG/ML` },
    { label: 'Target Concentration', value: d.target_concentration, unit: 'mg/mL' },
  ];
  const diluent: ReadOnlyFieldSpec[] = [
    { label: 'Diluent Classification', value: idName(d.diluent_classification_id, d.diluent_classification_name) },
    { label: 'Diluent', value: idName(d.diluent_id, d.diluent_name) },
    { label: 'Total Sample', value: d.total_sample_ml, unit: 'ML' },
    { label: 'Total Diluent', value: d.diluent_total_ml, unit: 'ML' },
  ];
  return (
    <Section title="Dissolution Setting">
      <ReadOnlyFields fields={fields} />
      <FormControlLabel sx={{ my: 1 }} control={<Checkbox checked={diluting} disabled />} label="Confirm run the diluting" />
      {diluting && <ReadOnlyFields fields={diluent} />}
    </Section>
  );
}

function HplcSetting({ setting: h }: { setting: Fields }) {
  const fields: ReadOnlyFieldSpec[] = [
    { label: 'Mobile Phase', value: h.mobile_phase },
    { label: 'Injection Volume', value: h.injection_total_volume_ml, unit: 'µL' },
    { label: 'Run Time', value: h.time_min, unit: 'min' },
    { label: 'Column Type', value: h.hplc_column_id },
    { label: 'Detector Wavelength', value: h.detector, unit: 'nm' },
    { label: 'Pump Flow Rate', value: h.pump_flow_rate, unit: 'mL/min' },
    { label: 'Min NTP', value: h.minimum_ntp },
    { label: 'Max Tailing Factor', value: h.maximum_tailing_factor },
    { label: 'Max Area RSD', value: h.maximum_area_rsd },
    { label: 'Max RSD Retention Time', value: h.peak_retention_time },
    { label: 'Min Retention Time', value: h.min_retention_time },
    { label: 'Max Retention Time', value: h.max_retention_time },
    { label: 'Purging Time', value: purgingText(h.purging_time), unit: 'second' },
  ];
  return (
    <Section title="Sample HPLC Setting">
      <ReadOnlyFields fields={fields} />
    </Section>
  );
}
