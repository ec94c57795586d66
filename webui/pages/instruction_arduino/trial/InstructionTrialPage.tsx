// /factory/[factoryID]/instruction_arduino/trial: the factory's instruction trial, run on the
// device core and followed live.
import { memo, useMemo, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Paper, Tab, Table, TableBody, TableCell, TableContainer, TableHead, TableRow, Tabs, Typography } from '@mui/material';
import { cell } from '../../../core/events/format.ts';
import { formatCountdown, readingText, START_TIMER } from '../../../core/events/sensors.ts';
import type { SensorReading } from '../../../core/events/types.ts';
import { useBreadcrumbs } from '../../../core/ui/breadcrumbs.tsx';
import { ModalSpinner } from '../../../core/ui/ModalSpinner.tsx';
import { PageHeader } from '../../../core/ui/PageHeader.tsx';
import { RunRowParamsEditor } from '../../../domain/trial/RunRowParamsEditor.tsx';
import { SensorCompartmentCards } from '../../../domain/trial/SensorCompartmentCards.tsx';
import { TrialCompositionTable } from '../../../domain/trial/TrialCompositionTable.tsx';
import { CameraButton, ProcessTypeChips, TrialFactoryLines, TrialInfo, TrialStateDialog } from '../../../domain/trial/TrialControls.tsx';
import { ProcessTypePicker, TrialSection, TrialSyncButton } from '../../../domain/trial/TrialScreenParts.tsx';
import { TrialRowsTable, type TrialRow, type TrialRowActions } from '../../../domain/trial/TrialRowsTable.tsx';
import { instructionChipColour, instructionRowAction } from '../../../domain/trial/trialRules.ts';
import { CompositionEditDialog, GroupChooserDialog } from './TrialDialogs.tsx';
import { useInstructionTrial } from './useInstructionTrial.ts';

const ReadingsTable = memo(function ReadingsTable({ readings, countdown }: { readings: readonly SensorReading[]; countdown: number | null }) {
  return (
    <TableContainer component={Paper} variant="outlined">
      <Table size="small" aria-label="Sensor Process Type">
        <TableHead>
          <TableRow>
            <TableCell sx={{ fontWeight: 700 }}>Sub Component Type</TableCell>
            <TableCell sx={{ fontWeight: 700 }}>Value</TableCell>
            <TableCell sx={{ fontWeight: 700 }}>Time</TableCell>
          </TableRow>
        </TableHead>
        <TableBody>
          {readings.length === 0 ? (
            <TableRow>
              <TableCell colSpan={3} align="center">
                No Sensor Data
              </TableCell>
            </TableRow>
          ) : (
            readings.map((r, i) => (
              <TableRow key={`${r.sub_component_type_name ?? ''}-${i}`}>
                <TableCell>{cell(r.sub_component_type_name)}</TableCell>
                <TableCell>{r.sensor_time === START_TIMER ? formatCountdown(countdown ?? 0) : readingText(r)}</TableCell>
                <TableCell>{cell(r.sensor_time)}</TableCell>
              </TableRow>
            ))
          )}
        </TableBody>
      </Table>
    </TableContainer>
  );
});

export default function InstructionTrialPage() {
  const t = useInstructionTrial();
  const navigate = useNavigate();
  const crumbs = useBreadcrumbs(1);
  const [tab, setTab] = useState(0);
  const { filter, restart, setParamsRow } = t;

  const actions = useMemo<TrialRowActions>(
    () => ({
      actionOf: (row) => instructionRowAction(row, filter !== null),
      onEdit: (row: TrialRow) => setParamsRow({ header_id: row.header_id, text_in_print: row.text_in_print }),
      onRestart: (row: TrialRow) => restart(row),
    }),
    [filter, restart, setParamsRow],
  );

  if (!t.granted) return null;
  const list = `/factory/${encodeURIComponent(t.ctx.factoryId)}/instruction_arduino`;

  return (
    <div>
      <PageHeader title={`TRIAL INSTRUCTION - ${t.trial.trialId}`} description={<TrialFactoryLines ctx={t.ctx} />} />
      {crumbs.backdrop}
      <Box sx={{ mb: 2 }}>{crumbs.trail}</Box>
      <TrialInfo
        trialId={t.trial.trialId}
        date={t.trial.date}
        userId={t.ctx.userId}
        actions={
          <>
            <TrialSyncButton label="Sync to Master" value={`${t.trial.trialId} - ${t.ctx.factoryId}`} onConfirm={t.sync} />
            <Button variant="outlined" onClick={() => void navigate(`${list}/trial/history`)}>
              History
            </Button>
            <Button variant="outlined" onClick={t.retrial}>
              Retrial
            </Button>
            <Button variant="contained" disabled={t.startBlocked} onClick={() => t.start()}>
              Start
            </Button>
          </>
        }
      />
      <ProcessTypeChips chips={t.chips} colour={instructionChipColour} withArduinoTooltip />
      <ProcessTypePicker chips={t.chips} value={filter?.id} clearable onChange={(v) => t.setFilter(v ? { id: v.process_type_id, name: v.process_type_name } : null)} />
      <Paper variant="outlined" sx={{ mb: 2 }}>
        <Tabs value={tab} onChange={(_, v: number) => setTab(v)}>
          <Tab label="Sensor Process Type" />
          <Tab label="Sensor Compartment" />
        </Tabs>
        <Box sx={{ p: 2 }}>
          {tab === 0 ? (
            <>
              {filter?.name === 'DRYING' && (
                <Box sx={{ display: 'flex', alignItems: 'center', gap: 2, mb: 1 }}>
                  <CameraButton />
                </Box>
              )}
              <ReadingsTable readings={t.readings} countdown={t.countdown} />
            </>
          ) : (
            <SensorCompartmentCards cards={t.cards} />
          )}
        </Box>
      </Paper>
      <TrialSection title="Trial Formula Composition">
        <TrialCompositionTable lines={t.composition} variant="instruction" onEdit={t.setEditLine} />
      </TrialSection>
      <Typography variant="h6" sx={{ mb: 1 }}>
        Trial Instruction
      </Typography>
      <TrialRowsTable
        rows={t.rows}
        variant="instruction"
        actions={actions}
        checks={{
          isChecked: (id) => t.checked.has(id),
          onToggle: t.toggle,
          all: t.allShownChecked,
          some: t.someShownChecked,
          onToggleAll: t.toggleAll,
        }}
      />
      <TrialStateDialog {...t.dialogs} />
      <GroupChooserDialog {...t.chooser} />
      <CompositionEditDialog line={t.editLine} onCancel={() => t.setEditLine(null)} onSubmit={t.saveComposition} />
      <RunRowParamsEditor variant="instruction" {...t.paramsEditor} />
      <ModalSpinner open={t.busy} title="Loading Trial Instruction..." />
    </div>
  );
}
