// The fields of the template form, one step at a time, for the wizard and the editor. The
// screens hold the form and hand every change in as a patch (or a patch worked out from the form).
import { memo, useCallback, useState, type ReactNode } from 'react';
import { Box, Checkbox, FormControlLabel, Grid, Stack, TextField, Typography } from '@mui/material';
import type { FieldBinding } from '../../core/form/binding.ts';
import { MultiSelectInput } from '../../core/form/MultiSelectInput.tsx';
import { NumberInput, SelectInput, TextInput } from '../../core/form/fields.tsx';
import { PickListDialog } from '../../core/form/PickListDialog.tsx';
import { currentConcentration, dilution } from './calculations.ts';
import type { FormMode } from './change.ts';
import { ChooseField, idName } from './ChooseField.tsx';
import { addSolventRow, removeSolventRow, withSubstance, type TemplateForm } from './form.ts';
import { collapseZero } from './inputs.ts';
import { productPicker, solventPicker, substancePicker, type SolventRow } from './pickers.tsx';
import { SolventRows } from './SolventRows.tsx';
import { EDITOR_LABEL, EDITOR_SAMPLE_DESC_PLACEHOLDER, LABEL, PLACEHOLDER, type FieldKey, type LabelKey } from './texts.ts';
import type { TemplatePickLists } from './usePickLists.ts';
import { solventVolumeError, type FieldErrors } from './validation.ts';

export type FormUpdate = Partial<TemplateForm> | ((form: TemplateForm) => Partial<TemplateForm>);

export interface TemplateStepsProps {
  /** The step's check in the five-step order (0 Basic … 4 Mobile phase). */
  check: number;
  form: TemplateForm;
  mode: FormMode;
  /** The wizard is always editable; the editor only in edit mode. */
  editable: boolean;
  /** Messages shown under the fields. */
  errors: FieldErrors;
  lists: TemplatePickLists;
  companyId: string;
  onChange(update: FormUpdate): void;
}

/** The form's fields that hold one text. */
type TextKey = { [K in keyof TemplateForm]: TemplateForm[K] extends string ? K : never }[keyof TemplateForm];

type Picker = { kind: 'product' } | { kind: 'substance' } | { kind: 'solvent'; target: 'dissolution' | 'diluent' | number } | null;

const options = (values: readonly string[]) => values.map((v) => ({ value: v, label: v }));

function Row({ children }: { children: ReactNode }) {
  return (
    <Grid container spacing={2}>
      {children}
    </Grid>
  );
}

function Cell({ children, wide }: { children: ReactNode; wide?: boolean }) {
  return <Grid size={{ xs: 12, md: wide ? 12 : 6 }}>{children}</Grid>;
}

function Note({ children }: { children: ReactNode }) {
  return (
    <Typography variant="caption" color="text.secondary" component="div" sx={{ mt: 0.5 }}>
      {children}
    </Typography>
  );
}

/** The steps' fields. Memoised: a screen's other state (its spinner, its dialogs) never redraws them. */
export const TemplateSteps = memo(function TemplateSteps({ check, form, mode, editable, errors, lists, companyId, onChange }: TemplateStepsProps) {
  const [picker, setPicker] = useState<Picker>(null);
  const editor = mode === 'editor';
  const label = (key: LabelKey): string => (editor ? (EDITOR_LABEL[key] ?? LABEL[key]) : LABEL[key]);
  const bind = <K extends keyof TemplateForm>(key: K, error?: FieldKey, keep?: (value: TemplateForm[K]) => TemplateForm[K]): FieldBinding<TemplateForm[K]> => ({
    value: form[key],
    onChange: (value) => onChange({ [key]: keep ? keep(value) : value } as Partial<TemplateForm>),
    error: errors[error ?? (key as FieldKey)],
    disabled: !editable,
  });
  const locked = <K extends keyof TemplateForm>(key: K, value?: TemplateForm[K]): FieldBinding<TemplateForm[K]> => ({
    value: value ?? form[key],
    onChange: () => undefined,
    disabled: true,
  });
  const close = useCallback(() => setPicker(null), []);
  /** A required number of the step, in its grid cell. */
  const numberCell = (key: TextKey & LabelKey, unit?: string) => (
    <Cell key={key}>
      <NumberInput field={bind(key)} label={label(key)} unit={unit} ignoreMinus required />
    </Cell>
  );

  const pickSolvent = (row: SolventRow) => {
    if (!picker || picker.kind !== 'solvent') return;
    const { target } = picker;
    const chosen = {
      solvent_classification_id: row.solvent_classification_id ?? '',
      solvent_classification_name: row.solvent_classification_name ?? '',
      solvent_id: row.solvent_id ?? '',
      solvent_name: row.solvent_name ?? '',
    };
    if (target === 'dissolution') onChange(chosen);
    else if (target === 'diluent')
      onChange({
        diluent_classification_id: chosen.solvent_classification_id,
        diluent_classification_name: chosen.solvent_classification_name,
        diluent_id: chosen.solvent_id,
        diluent_name: chosen.solvent_name,
      });
    else onChange((f) => ({ details: f.details.map((r, i) => (i === target ? { ...r, ...chosen } : r)) }));
    close();
  };

  const onRatio = useCallback(
    (index: number, ratio: string) => onChange((f) => ({ details: f.details.map((r, i) => (i === index ? { ...r, solvent_volume_comparison: ratio } : r)) })),
    [onChange],
  );
  const onDelete = useCallback((index: number) => onChange((f) => ({ details: removeSolventRow(f.details, index) })), [onChange]);
  const onAdd = useCallback(() => onChange((f) => ({ details: addSolventRow(f.details) })), [onChange]);
  const onChooseRow = useCallback((index: number) => setPicker({ kind: 'solvent', target: index }), []);

  let body: ReactNode = null;
  if (check === 0) {
    const types = form.solution_analysis_type;
    body = (
      <Stack spacing={2}>
        <ChooseField
          label={label('product')}
          value={idName(form.product_id, form.product_name)}
          placeholder={PLACEHOLDER.product}
          error={errors.product}
          disabled={!editable}
          onChoose={() => setPicker({ kind: 'product' })}
        />
        <Row>
          <Cell>
            <SelectInput field={bind('product_unit')} label={label('product_unit')} placeholder={PLACEHOLDER.product_unit} options={options(lists.productUnits)} required />
          </Cell>
          <Cell>
            <NumberInput field={bind('weight_per_unit')} label={label('weight_per_unit')} placeholder={PLACEHOLDER.weight_per_unit} unit="MG" ignoreMinus required />
          </Cell>
          <Cell>
            <MultiSelectInput
              field={bind('solution_analysis_type')}
              label={label('solution_analysis_type')}
              placeholder={PLACEHOLDER.solution_analysis_type}
              options={lists.solutionTypes}
              locked={editor}
              required
            />
          </Cell>
          <Cell>
            <SelectInput field={bind('analysis_type')} label={label('analysis_type')} placeholder={PLACEHOLDER.analysis_type} options={options(lists.analysisTypes)} locked={editor} required />
          </Cell>
          <Cell>
            <MultiSelectInput field={bind('sample_origin')} label={label('sample_origin')} placeholder={PLACEHOLDER.sample_origin} options={lists.sampleOrigins} locked={editor} required />
          </Cell>
          <Cell>
            {editor ? (
              <NumberInput field={bind('sample_total')} label={label('sample_total')} decimals={0} ignoreMinus required />
            ) : (
              <Box>
                <Typography variant="subtitle2" sx={{ mb: 1 }}>
                  {label('vials')}
                </Typography>
                <Stack spacing={1.5}>
                  {types.includes('BASELINE') && <NumberInput field={bind('number_of_baseline')} label={label('number_of_baseline')} decimals={0} ignoreMinus required />}
                  {types.includes('STANDARD') && <NumberInput field={bind('number_of_standard')} label={label('number_of_standard')} decimals={0} ignoreMinus required />}
                  {types.includes('SAMPLE') && <NumberInput field={bind('number_of_sample')} label={label('number_of_sample')} decimals={0} ignoreMinus required />}
                </Stack>
              </Box>
            )}
          </Cell>
          <Cell>
            <NumberInput
              field={bind('target_concentration', undefined, editor ? undefined : collapseZero)}
              label={label('target_concentration')}
              placeholder={PLACEHOLDER.target_concentration}
              decimals={editor ? undefined : 3}
              unit="MG/ML"
              ignoreMinus
              required
            />
          </Cell>
        </Row>
        <TextInput field={bind('sample_desc')} label={label('sample_desc')} placeholder={editor ? EDITOR_SAMPLE_DESC_PLACEHOLDER : PLACEHOLDER.sample_desc} rows={3} />
      </Stack>
    );
  } else if (check === 1) {
    body = (
      <Stack spacing={2}>
        <ChooseField
          label={label('substance')}
          value={idName(form.active_substance, form.active_substance_name)}
          placeholder={PLACEHOLDER.substance}
          error={errors.substance}
          disabled={!editable || !form.product_id}
          onChoose={() => setPicker({ kind: 'substance' })}
        />
        <Row>
          <Cell>
            <NumberInput field={bind('active_weight_per_unit', undefined, collapseZero)} label={label('active_weight_per_unit')} unit="MG" ignoreMinus required />
          </Cell>
          {numberCell('standard_concentration_as_is_pct', '%')}
          <Cell>
            <NumberInput
              field={bind('active_molecular_weight')}
              label={form.active_substance_name ? `${label('active_molecular_weight')} - ${form.active_substance_name}` : label('active_molecular_weight')}
              ignoreMinus
              required
            />
          </Cell>
          <Cell>
            <TextInput
              field={{
                ...bind('working_standard_substance'),
                // While empty it takes the substance's name.
                onBlur: () => onChange((f) => (f.working_standard_substance === '' && f.active_substance_name ? { working_standard_substance: f.active_substance_name } : {})),
              }}
              label={label('working_standard_substance')}
              placeholder={form.active_substance_name || undefined}
              upperCase
              required
            />
          </Cell>
          {numberCell('working_standard_molecular_weight')}
        </Row>
      </Stack>
    );
  } else if (check === 2) {
    const concentration = currentConcentration(form.active_weight_per_unit, form.target_concentration, form.solvent_volume);
    const liveVolume = !editor && form.solvent_volume !== '' ? (solventVolumeError(form.solvent_volume) ?? undefined) : undefined;
    const d = dilution(form.active_weight_per_unit, form.target_concentration, form.solvent_volume, form.total_sample);
    body = (
      <Stack spacing={2}>
        <Row>
          {numberCell('runtime', 'MIN')}
          {numberCell('speed', 'RPM')}
          <Cell>
            <NumberInput field={{ ...locked('temp', form.temp || '37'), error: errors.temp }} label={label('temp')} unit="°C" required />
          </Cell>
          <Cell>
            <SelectInput field={bind('mixer_type')} label={label('mixer_type')} placeholder={PLACEHOLDER.mixer_type} options={options(lists.mixerTypes)} required />
          </Cell>
          <Cell>
            <TextField
              fullWidth
              required
              label={label('solvent_classification')}
              value={idName(form.solvent_classification_id, form.solvent_classification_name)}
              placeholder={PLACEHOLDER.solvent_classification}
              slotProps={{ htmlInput: { readOnly: true }, inputLabel: { shrink: true } }}
            />
          </Cell>
          <Cell>
            <ChooseField
              label={label('solvent')}
              value={idName(form.solvent_id, form.solvent_name)}
              placeholder={PLACEHOLDER.solvent}
              error={errors.solvent}
              disabled={!editable}
              onChoose={() => setPicker({ kind: 'solvent', target: 'dissolution' })}
            />
          </Cell>
          <Cell wide>
            <NumberInput field={{ ...bind('solvent_volume'), error: liveVolume ?? errors.solvent_volume }} label={label('solvent_volume')} unit="ML" ignoreMinus required />
            {editor ? (
              <>
                <Note>*Please enter a value between 250 and 1000 ml for the total solvent.</Note>
                <Note>{`Current Concentration: ${concentration} MG/ML`}</Note>
              </>
            ) : (
              <Note>{`Current Concentration / Konsentrasi Saat Ini: ${concentration} MG/ML`}</Note>
            )}
          </Cell>
        </Row>
        {editor && (
          <>
            <FormControlLabel
              label="Confirm run the diluting"
              disabled={!editable}
              control={<Checkbox checked={form.diluting} onChange={(e) => onChange({ diluting: e.target.checked })} />}
            />
            {form.diluting && (
              <Row>
                <Cell>
                  <TextField
                    fullWidth
                    label={label('diluent_classification')}
                    value={idName(form.diluent_classification_id, form.diluent_classification_name)}
                    slotProps={{ htmlInput: { readOnly: true }, inputLabel: { shrink: true } }}
                  />
                </Cell>
                <Cell>
                  <ChooseField
                    label={label('diluent')}
                    value={idName(form.diluent_id, form.diluent_name)}
                    disabled={!editable}
                    onChoose={() => setPicker({ kind: 'solvent', target: 'diluent' })}
                  />
                </Cell>
                <Cell>
                  <NumberInput field={bind('total_sample')} label={label('total_sample')} unit="ML" ignoreMinus />
                  <Note>{`*Please enter a value between ${d.min} and` + ` ${d.max} ml for the total sample.`}</Note>
                </Cell>
                <Cell>
                  <NumberInput field={locked('diluent_total_ml')} label={label('diluent_total_ml')} unit="ML" />
                  <Note>{`Final Concentration: ${d.final} MG/ML`}</Note>
                </Cell>
              </Row>
            )}
          </>
        )}
      </Stack>
    );
  } else if (check === 3) {
    body = (
      <Row>
        {numberCell('run_time', 'MIN')}
        <Cell>
          <SelectInput
            // The column only turns red when missing.
            field={{ ...bind('hplc_column_id'), error: errors.hplc_column_id ? ' ' : undefined }}
            label={label('hplc_column_id')}
            placeholder={PLACEHOLDER.hplc_column_id}
            options={lists.columns.map((c) => ({ value: String(c.hplc_column_id ?? ''), label: String(c.hplc_column_name ?? '') }))}
            required
          />
        </Cell>
        {editor && (
          <>
            <Cell>
              <TextInput field={bind('mobile_phase')} label={label('mobile_phase')} upperCase />
            </Cell>
            <Cell>
              <NumberInput field={bind('injection_volume')} label={label('injection_volume')} unit="µL" ignoreMinus />
            </Cell>
          </>
        )}
        {numberCell('detector_wavelength', 'NM')}
        {numberCell('pump_flow_rate', 'ML/MIN')}
        {numberCell('min_ntp')}
        {numberCell('max_tailing_factor')}
        {numberCell('max_area_rsd', '%')}
        {numberCell('max_rsd_retention_time', 'MIN')}
        {numberCell('min_retention_time', 'MIN')}
        {numberCell('max_retention_time', 'MIN')}
        <Cell>
          <NumberInput field={locked('purging_time')} label={label('purging_time')} unit={editor ? 'second' : 'SECOND'} />
        </Cell>
      </Row>
    );
  } else if (check === 4) {
    body = (
      <Stack spacing={2}>
        <Row>
          <Cell>
            <NumberInput field={bind('total_volume_ml')} label={label('total_volume_ml')} unit="ML" ignoreMinus required />
            {editor ? (
              <Note>
                <b>Warning!</b>
                {' : If the minimum and maximum vessel capacities are equal, the total volume capacity will be set automatically. If they are not equal, the total volume ml must be entered.'}
              </Note>
            ) : (
              <Note>
                <b>Warning! / Peringatan!</b>{' '}
                If the minimum and maximum vessel capacities are equal, the total volume capacity will be set automatically. / Jika kapasitas wadah minimum dan maksimum sama, kapasitas volume total akan diatur secara otomatis.
              </Note>
            )}
          </Cell>
          {numberCell('sonication_runtime_min', 'MIN')}
        </Row>
        <SolventRows rows={form.details} mode={mode} editable={editable} error={errors.details} onAdd={onAdd} onRatio={onRatio} onChoose={onChooseRow} onDelete={onDelete} />
      </Stack>
    );
  }

  const diluentPicker = picker?.kind === 'solvent' && picker.target === 'diluent';
  return (
    <>
      {body}
      <PickListDialog
        {...productPicker(companyId)}
        open={picker?.kind === 'product'}
        onCancel={close}
        choose={{
          onChoose: (row) => {
            onChange({ product_id: row.product_id ?? '', product_name: row.product_name ?? '' });
            close();
          },
        }}
      />
      <PickListDialog
        {...substancePicker(form.product_id, companyId)}
        open={picker?.kind === 'substance'}
        onCancel={close}
        choose={{
          header: 'Action',
          onChoose: (row) => {
            onChange((f) => withSubstance(f, row.ingredient_sku ?? '', row.ingredient_name ?? '', !editor));
            close();
          },
        }}
      />
      <PickListDialog
        {...solventPicker()}
        {...(diluentPicker
          ? { title: 'Choose Diluent', subtitle: 'Select a diluent for dissolution settings', searchLabel: undefined, searchPlaceholder: 'Search by Diluent ID or Name...', empty: { title: 'No diluents found' } }
          : {})}
        columns={diluentPicker ? solventPicker().columns.map((c, i) => (i === 0 ? { ...c, label: 'Diluent' } : c)) : solventPicker().columns}
        open={picker?.kind === 'solvent'}
        onCancel={close}
        choose={{ header: 'Action', onChoose: pickSolvent }}
      />
    </>
  );
});
