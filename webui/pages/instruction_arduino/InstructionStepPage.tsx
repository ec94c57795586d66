// /factory/[factoryID]/instruction_arduino/[arduinoInstructionID]/detail/[arduinoInstructionDetailID]:
// one step of a factory's instruction, read-only until "Edit", with its parameters; the step and its
// whole parameter list are saved together, then the previous page opens.
import { useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, IconButton, Stack, TextField, Tooltip, Typography } from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import SettingsIcon from '@mui/icons-material/Settings';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { DetailCard, useDetailCard } from '../../core/detail/index.ts';
import { SelectInput, TextInput, useChoices, useDetailForm } from '../../core/form/index.ts';
import { col, type ListColumn } from '../../core/list/index.ts';
import type { ReadNotices, WriteNotices } from '../../core/notices/texts.ts';
import type { IndicatorEntry } from '../../core/services/indicatorEntry.ts';
import { InstructionArduinoService, type InstructionStep } from '../../core/services/InstructionArduinoService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { fieldText } from '../../core/ui/displayText.ts';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { componentOptions, loadComponentTypes, subComponentOptions, useSubComponents, withComponent, withSubComponent, type ComponentChoice, type ComponentFields } from '../../domain/module/cascades.ts';
import { IndicatorEntryDialog } from '../../domain/trial/IndicatorEntryDialog.tsx';
import { allowedValues, entriesOf, valueWithUnit, writeBack } from '../../domain/trial/indicatorRules.ts';
import { FactoryLines, useInstructionContext } from './instructionContext.tsx';
import { typedValue } from './instructionRules.ts';

const STEP = {
  success: 'Success get data instruction arduino d details',
  serverError: 'Failed to get data instruction arduino d details',
  networkError: 'Failed to get data instruction arduino d details',
};
const SAVE: WriteNotices = { failureFrom: 'data', serverError: 'Failed to edit data instruction arduino details', networkError: 'Failed to edit data instruction arduino details' };
const COMPONENTS: ReadNotices = { success: 'Success get data component arduino', serverError: 'Failed to get data component arduino', networkError: 'Failed to get data component arduino', notFoundCase: false };
const SUB_COMPONENTS: ReadNotices = { success: 'Success get data sub component arduino', serverError: 'Failed to get sub component arduino', networkError: 'Failed to get sub component arduino', notFoundCase: false };

interface StepForm extends ComponentFields {
  step_no: string;
  instruction_alias: string;
  next_step_on: string;
  instruction_params: IndicatorEntry[];
}

const toForm = (s: InstructionStep<unknown>): StepForm => ({
  step_no: fieldText(s.step_no),
  component_type_id: fieldText(s.component_type_id),
  component_type_name: fieldText(s.component_type_name),
  sub_component_type_id: fieldText(s.sub_component_type_id),
  sub_component_type_name: fieldText(s.sub_component_type_name),
  instruction_alias: fieldText(s.instruction_alias),
  next_step_on: fieldText(s.next_step_on),
  instruction_params: entriesOf(s),
});

export default function InstructionStepPage() {
  return usePageGuard(Perm.SETTING_INSTRUCTIONARDUINO) ? <StepScreen /> : null;
}

function StepScreen() {
  const ctx = useInstructionContext();
  const navigate = useNavigate();
  const crumbs = useBreadcrumbs(2);
  const [ids] = useState(() => ({
    instructionId: sessionStore.getItem(HandOverKey.instructionId) ?? '',
    detailId: sessionStore.getItem(HandOverKey.instructionArduinoDetailId) ?? '',
  }));
  const { instructionId, detailId } = ids;
  const [editing, setEditing] = useState<IndicatorEntry | null>(null);
  const components = useChoices<ComponentChoice>({ load: loadComponentTypes, notices: COMPONENTS });
  const subs = useSubComponents(SUB_COMPONENTS);

  const detail = useDetailCard<InstructionStep<unknown>, StepForm>({
    load: () => InstructionArduinoService.getInstructionArduinoDetailByID(ctx.factoryId, instructionId, detailId),
    toForm,
    notices: STEP,
    onLoaded: (s) => subs.choose(fieldText(s.component_type_id)),
    reloadOnCancel: false,
    reloadAfterSave: false,
    reloadAfterFailedSave: false,
    save: (f) =>
      InstructionArduinoService.editInsArduinoDetail({
        instruction_arduino_detail_id: detailId,
        instruction_id: instructionId,
        factory_id: ctx.factoryId,
        step_no: f.step_no,
        component_type_id: f.component_type_id,
        sub_component_type_id: f.sub_component_type_id,
        instruction_alias: f.instruction_alias,
        instruction_params: f.instruction_params,
        next_step_on: f.next_step_on,
        user_id: ctx.userId,
      }),
    saveNotices: SAVE,
    confirmSave: () => ({
      title: 'You have edited a Instruction Arduino Detail',
      values: [{ label: 'Instruction Arduino Detail ID: ', value: detailId }],
      question: 'Are you sure?',
      actionLabel: 'Yes',
      cancelLabel: 'No',
    }),
    onSaved: () => navigate(-1),
  });
  const fields = useDetailForm(detail);

  const entries = detail.form?.instruction_params ?? [];
  const paramColumns: ListColumn<IndicatorEntry>[] = [
    col<IndicatorEntry>('indicator_key', 'Indicator Key'),
    col<IndicatorEntry>('indicator_value', 'Indicator Value', (_v, e) => valueWithUnit(e)),
  ];
  if (detail.editing) {
    paramColumns.push({
      id: 'action',
      label: 'Action',
      render: (e) => (
        <Tooltip title="Edit Parameter">
          <IconButton size="small" aria-label={`Edit ${e.indicator_key}`} onClick={() => setEditing(e)}>
            <EditIcon fontSize="small" />
          </IconButton>
        </Tooltip>
      ),
    });
  }
  const settingIndicator = () => {
    const componentId = detail.form?.component_type_id || (sessionStore.getItem(HandOverKey.componentId) ?? '');
    sessionStore.setItem(HandOverKey.componentId, componentId);
    window.open(`/component_arduino/${encodeURIComponent(componentId)}`, '_blank');
  };

  return (
    <Box>
      <PageHeader
        title={`INSTRUCTION ARDUINO DETAIL DETAILS - ${detailId}`}
        description={<FactoryLines ctx={ctx} classification={false} />}
        actions={
          <Button variant="contained" color="inherit" disabled={!detail.form} onClick={detail.editing ? detail.cancelEdit : detail.startEdit}>
            {detail.editing ? 'Cancel' : 'Edit'}
          </Button>
        }
      />
      {crumbs.trail}
      <DetailCard detail={detail} title="Instruction Arduino Detail" spinnerTitle="Loading Instruction Arduino Detail..." saveLabel="Submit" editBar={false}>
        <Stack spacing={2}>
          <TextInput field={fields.field('step_no')} label="Step No" />
          <TextField label="Component ID" value={detail.form?.component_type_id ?? ''} disabled fullWidth />
          <SelectInput
            field={{
              ...fields.field('component_type_id'),
              onChange: (id) => {
                detail.setForm((f) => withComponent(f, id, components.options));
                subs.choose(id);
              },
            }}
            label="Component Name"
            options={componentOptions(components.options)}
          />
          <TextField label="Sub Component ID" value={detail.form?.sub_component_type_id ?? ''} disabled fullWidth />
          <SelectInput
            field={{ ...fields.field('sub_component_type_id'), onChange: (id) => detail.setForm((f) => withSubComponent(f, id, subs.options)) }}
            label="Sub Component Name"
            options={subComponentOptions(subs.options)}
          />
          <TextInput field={fields.field('instruction_alias')} label="Instruction Alias" upperCase />
          <TextInput field={fields.field('next_step_on')} label="Next Step On" upperCase />
          <Stack direction="row" sx={{ alignItems: 'center', pt: 1 }}>
            <Typography variant="subtitle1" sx={{ flexGrow: 1, fontWeight: 600 }}>
              Instruction Params
            </Typography>
            <Button variant="outlined" startIcon={<SettingsIcon />} onClick={settingIndicator} disabled={!detail.form}>
              Setting Indicator
            </Button>
          </Stack>
          <RowsTable<IndicatorEntry> columns={paramColumns} rows={entries} rowKey={(e) => e.indicator_key} label="Instruction Params" />
          {detail.editing && (
            <Box>
              <Button variant="contained" onClick={detail.requestSave} disabled={!detail.saveEnabled}>
                Submit
              </Button>
            </Box>
          )}
        </Stack>
      </DetailCard>
      <IndicatorEntryDialog
        entry={editing}
        title="EDIT INSTRUCTION PARAMS"
        submitLabel="Submit"
        freeValue
        rangeWarning
        refuseNonNumber
        onCancel={() => setEditing(null)}
        onSubmit={(edited) => {
          const value = typedValue(edited.indicator_value, allowedValues(edited).length > 0);
          detail.setForm((f) => ({ ...f, instruction_params: writeBack(f.instruction_params, { ...edited, indicator_value: value }) }));
          setEditing(null);
        }}
      />
      {crumbs.backdrop}
    </Box>
  );
}
