// One QC template's blocks, read-only, in tabs: what a group row or a template about to be added
// would run. Read from the service each time it is shown.
import { useState } from 'react';
import { Box, Checkbox, FormControlLabel, Tab, Tabs, Typography } from '@mui/material';
import { useOneRead } from '../../../core/form/useOneRead.ts';
import type { OneNotices } from '../../../core/notices/texts.ts';
import { TemplateProcessService } from '../../../core/services/TemplateProcessService.ts';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { ReadOnlyFields, type ReadOnlyFieldSpec } from '../../../core/ui/ReadOnlyFields.tsx';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { loadTemplate, textList } from '../../../domain/template/body.ts';
import { idName } from '../../../domain/template/ChooseField.tsx';
import type { SolventRowForm, TemplateForm } from '../../../domain/template/form.ts';
import { LABEL } from '../../../domain/template/texts.ts';

const NOTICES: OneNotices = {
  success: 'Success get template details',
  serverError: 'Server error: Failed to get template details',
  networkError: 'Network error: Failed to get template details',
};

const GRAMS_PER_MOLE = 'g/mol';

export interface TemplateViewProps {
  companyId: string;
  templateId: string;
  sampleId: string;
  /** The template's solution type as the group row (or the fitting-template list) gives it. */
  solutionType: unknown;
  /** The group's analysis type: the dissolution tab shows for a SAMPLE template of a DISSOLUTION group. */
  analysisType: string;
}

type TabKey = 'basic' | 'active' | 'dissolution' | 'sampler' | 'mobile';

function basicFields(f: TemplateForm): ReadOnlyFieldSpec[] {
  return [
    { label: LABEL.product, value: idName(f.product_id, f.product_name) },
    { label: LABEL.product_unit, value: f.product_unit },
    { label: LABEL.weight_per_unit, value: f.weight_per_unit, unit: 'MG' },
    { label: LABEL.solution_analysis_type, value: f.solution_analysis_type.join(', ') },
    { label: LABEL.analysis_type, value: f.analysis_type },
    { label: LABEL.sample_origin, value: f.sample_origin.join(', ') },
    { label: LABEL.vials, value: f.sample_total },
    { label: LABEL.target_concentration, value: f.target_concentration, unit: 'MG/ML' },
    { label: LABEL.sample_desc, value: f.sample_desc, empty: 'No additional information' },
  ];
}

function activeFields(f: TemplateForm): ReadOnlyFieldSpec[] {
  return [
    { label: LABEL.substance, value: idName(f.active_substance, f.active_substance_name) },
    { label: LABEL.active_weight_per_unit, value: f.active_weight_per_unit, unit: 'MG' },
    { label: LABEL.standard_concentration_as_is_pct, value: f.standard_concentration_as_is_pct, unit: '%' },
    { label: LABEL.active_molecular_weight, value: f.active_molecular_weight, unit: GRAMS_PER_MOLE },
    { label: LABEL.working_standard_substance, value: f.working_standard_substance },
    { label: LABEL.working_standard_molecular_weight, value: f.working_standard_molecular_weight, unit: GRAMS_PER_MOLE },
  ];
}

function dissolutionFields(f: TemplateForm): ReadOnlyFieldSpec[] {
  const fields: ReadOnlyFieldSpec[] = [
    { label: LABEL.runtime, value: f.runtime, unit: 'MIN' },
    { label: LABEL.speed, value: f.speed, unit: 'RPM' },
    { label: LABEL.temp, value: f.temp, unit: '°C' },
    { label: LABEL.mixer_type, value: f.mixer_type },
    { label: LABEL.solvent_classification, value: idName(f.solvent_classification_id, f.solvent_classification_name) },
    { label: LABEL.solvent, value: idName(f.solvent_id, f.solvent_name) },
    { label: LABEL.solvent_volume, value: f.solvent_volume, unit: 'ML' },
  ];
  if (!f.diluting) return fields;
  return [
    ...fields,
    { label: LABEL.diluent_classification, value: idName(f.diluent_classification_id, f.diluent_classification_name) },
    { label: LABEL.diluent, value: idName(f.diluent_id, f.diluent_name) },
    { label: LABEL.total_sample, value: f.total_sample, unit: 'ML' },
    { label: LABEL.diluent_total_ml, value: f.diluent_total_ml, unit: 'ML' },
  ];
}

function samplerFields(f: TemplateForm): ReadOnlyFieldSpec[] {
  return [
    { label: LABEL.run_time, value: f.run_time, unit: 'MIN' },
    { label: LABEL.hplc_column_id, value: f.hplc_column_id },
    { label: LABEL.injection_volume, value: f.injection_volume, unit: 'µL' },
    { label: LABEL.mobile_phase, value: f.mobile_phase },
    { label: LABEL.detector_wavelength, value: f.detector_wavelength, unit: 'NM' },
    { label: LABEL.pump_flow_rate, value: f.pump_flow_rate, unit: 'ML/MIN' },
    { label: 'Minimum NTP / NTP Minimum', value: f.min_ntp },
    { label: 'Maximum Tailing Factor / Faktor Ekor Maksimum', value: f.max_tailing_factor },
    { label: 'Maximum Area RSD / RSD Area Maksimum', value: f.max_area_rsd, unit: '%' },
    { label: LABEL.max_rsd_retention_time, value: f.max_rsd_retention_time, unit: 'MIN' },
    { label: LABEL.min_retention_time, value: f.min_retention_time, unit: 'MIN' },
    { label: LABEL.max_retention_time, value: f.max_retention_time, unit: 'MIN' },
    { label: LABEL.purging_time, value: f.purging_time, unit: 'SECOND' },
  ];
}

const SOLVENT_COLUMNS: Column<SolventRowForm>[] = [
  { id: 'step', label: 'No.', render: (r) => r.step_no },
  { id: 'classification', label: 'Solvent Classification / Klasifikasi Solvent', render: (r) => idName(r.solvent_classification_id, r.solvent_classification_name) || '-' },
  { id: 'solvent', label: 'Solvent Name / Nama Solvent', render: (r) => idName(r.solvent_id, r.solvent_name) || '-' },
  { id: 'ratio', label: 'Volume Ratio / Rasio Volume', render: (r) => r.solvent_volume_comparison || '-' },
  { id: 'volume', label: 'Volume (ML)', render: (r) => `${r.solvent_volume_ml || '0'} ML` },
];

export function TemplateView({ companyId, templateId, sampleId, solutionType, analysisType }: TemplateViewProps) {
  const read = useOneRead<unknown>({ load: () => TemplateProcessService.getTemplateProcessByID(companyId, templateId, sampleId), notices: NOTICES });
  const [tab, setTab] = useState<TabKey>('basic');
  const loaded = read.value === null ? null : loadTemplate(read.value);
  const dissolution = analysisType === 'DISSOLUTION' && textList(solutionType).includes('SAMPLE');
  const tabs: [TabKey, string][] = [
    ['basic', 'Basic Information'],
    ['active', 'Active Substance'],
    ...(dissolution ? ([['dissolution', 'Dissolution Setting']] as [TabKey, string][]) : []),
    ['sampler', 'Sampler HPLC Setting'],
    ['mobile', 'Mobile Phase Preparation'],
  ];
  const shown = tabs.some(([k]) => k === tab) ? tab : 'basic';

  if (read.loading && !loaded) return <Typography color="text.secondary">Loading template...</Typography>;
  if (!loaded) return <Typography color="text.secondary">No template details to show</Typography>;
  const f = loaded.form;
  return (
    <Box>
      <Tabs value={shown} onChange={(_, v: TabKey) => setTab(v)} variant="scrollable" sx={{ borderBottom: 1, borderColor: 'divider', mb: 2 }}>
        {tabs.map(([k, label]) => (
          <Tab key={k} value={k} label={label} />
        ))}
      </Tabs>
      {shown === 'basic' && <ReadOnlyFields fields={basicFields(f)} columns={2} />}
      {shown === 'active' && <ReadOnlyFields fields={activeFields(f)} columns={2} />}
      {shown === 'dissolution' && (
        <>
          <ReadOnlyFields fields={dissolutionFields(f)} columns={2} />
          <FormControlLabel sx={{ mt: 1 }} disabled control={<Checkbox checked={f.diluting} />} label="Confirm run the diluting / Konfirmasi menjalankan pengenceran" />
        </>
      )}
      {shown === 'sampler' && <ReadOnlyFields fields={samplerFields(f)} columns={2} />}
      {shown === 'mobile' && (
        <>
          <ReadOnlyFields
            fields={[
              { label: LABEL.total_volume_ml, value: f.total_volume_ml, unit: 'ML' },
              { label: LABEL.sonication_runtime_min, value: f.sonication_runtime_min, unit: 'MIN' },
            ]}
            columns={2}
          />
          <Typography variant="subtitle1" sx={{ fontWeight: 700, mt: 2, mb: 1 }}>
            {LABEL.solvent_list}
          </Typography>
          <RowsTable columns={SOLVENT_COLUMNS} rows={f.details} rowKey={(r, i) => `${r.step_no}-${i}`} label={LABEL.solvent_list} empty="No solvents" />
        </>
      )}
    </Box>
  );
}
