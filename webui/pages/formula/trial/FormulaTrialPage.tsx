// /factory/[factoryID]/formula/[formulaID]/trial: one formula's procedures run on the machines
// and followed live.
import { memo, useMemo } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Typography } from '@mui/material';
import { useBreadcrumbs } from '../../../core/ui/breadcrumbs.tsx';
import { displayText } from '../../../core/ui/displayText.ts';
import { ModalSpinner } from '../../../core/ui/ModalSpinner.tsx';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { PageHeader } from '../../../core/ui/PageHeader.tsx';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { RunRowParamsEditor } from '../../../domain/trial/RunRowParamsEditor.tsx';
import { SensorCompartmentCards } from '../../../domain/trial/SensorCompartmentCards.tsx';
import { TrialCompositionTable } from '../../../domain/trial/TrialCompositionTable.tsx';
import { CameraButton, ProcessTypeChips, TrialFactoryLines, TrialInfo, TrialStateDialog } from '../../../domain/trial/TrialControls.tsx';
import { ProcessTypePicker, TrialSection as Section, TrialSyncButton } from '../../../domain/trial/TrialScreenParts.tsx';
import { TrialRowsTable, type TrialRow, type TrialRowActions } from '../../../domain/trial/TrialRowsTable.tsx';
import { formulaChipColour, rowEditable, type DryingReadings } from '../../../domain/trial/trialRules.ts';
import { COMPOSITION_TYPE, DRYING_TYPE, useFormulaTrial } from './useFormulaTrial.ts';

type Reading = DryingReadings['readings'][number];
const DRYING_COLUMNS: Column<Reading>[] = [
  { id: 'sub', label: 'Sub Component Type', render: (r) => displayText(r.sub_component_type_name) },
  { id: 'value', label: 'Value', render: (r) => displayText(r.sensor_value) },
];

const DryingSection = memo(function DryingSection({ drying }: { drying: DryingReadings }) {
  return (
    <Section title="Sensor Drying">
      <Box sx={{ display: 'flex', alignItems: 'center', gap: 2, mb: 1 }}>
        <Typography variant="subtitle2">{drying.title}</Typography>
        <CameraButton />
      </Box>
      <RowsTable label="Sensor Drying" columns={DRYING_COLUMNS} rows={drying.readings} rowKey={(r, i) => `${displayText(r.sub_component_type_name, '')}-${i}`} empty="No Sensor Data" />
    </Section>
  );
});

export default function FormulaTrialPage() {
  const t = useFormulaTrial();
  const navigate = useNavigate();
  const { trail } = useBreadcrumbs(1);
  const { setParamsRow } = t;
  const actions = useMemo<TrialRowActions>(
    () => ({
      actionOf: (row) => ({ kind: 'edit', enabled: rowEditable(row) }),
      onEdit: (row: TrialRow) => setParamsRow({ header_id: row.header_id, text_in_print: row.text_in_print }),
    }),
    [setParamsRow],
  );
  const formulaPath = `/factory/${encodeURIComponent(t.ctx.factoryId)}/formula/${encodeURIComponent(t.ctx.formulaId)}`;

  return (
    <div>
      <PageHeader title={`TRIAL FORMULA - ${t.ctx.formulaId}`} description={<TrialFactoryLines ctx={t.ctx} />} />
      <Box sx={{ mb: 2 }}>{trail}</Box>
      <TrialInfo
        trialId={t.trial.trialId}
        date={t.trial.date}
        userId={t.ctx.userId}
        actions={
          <>
            <TrialSyncButton label="Sync to Procedure Instruction" value={`${t.trial.trialId} - ${t.ctx.factoryId} - ${t.ctx.formulaId}`} onConfirm={t.sync} />
            <Button variant="outlined" onClick={() => void navigate(`${formulaPath}/trial/history`)}>
              History
            </Button>
            <Button variant="outlined" onClick={() => t.retrial()}>
              Retrial
            </Button>
            <Button variant="outlined" color="warning" onClick={() => t.resetArduino()}>
              Reset Arduino
            </Button>
            <Button variant="contained" onClick={() => t.start()}>
              Start
            </Button>
          </>
        }
      />
      <ProcessTypeChips chips={t.chips} colour={formulaChipColour} />
      <ProcessTypePicker chips={t.chips} value={t.filter} clearable={false} onChange={(v) => v && t.setFilter(v.process_type_id)} />
      <Section title="Sensor Compartment">
        <SensorCompartmentCards cards={t.cards} extended />
      </Section>
      {t.filter === DRYING_TYPE && <DryingSection drying={t.drying} />}
      {t.filter === COMPOSITION_TYPE && (
        <Section title="Trial Formula Composition">
          <TrialCompositionTable lines={t.composition} variant="formula" />
        </Section>
      )}
      <Typography variant="h6" sx={{ mb: 1 }}>
        Trial Formula
      </Typography>
      <TrialRowsTable rows={t.rows} variant="formula" actions={actions} />
      <TrialStateDialog {...t.dialogs} />
      <RunRowParamsEditor variant="formula" {...t.paramsEditor} />
      <ModalSpinner open={t.busy} title="Loading Trial Formula..." />
    </div>
  );
}
