import { describe, expect, it } from 'vitest';
import { applyChange, type ChangeContext } from './change.ts';
import { addSolventRow, emptyTemplateForm, removeSolventRow, withSubstance, type TemplateForm } from './form.ts';
import { completeTemplate } from './sampleForm.ts';

const wizard: ChangeContext = { mode: 'wizard', hoseVolume: '12' };
const editor: ChangeContext = { mode: 'editor', hoseVolume: '12' };

describe('sample origins follow the solution types', () => {
  it('STANDARD adds GRANULE once; removing STANDARD keeps it', () => {
    let form = applyChange(emptyTemplateForm(), { sample_origin: ['FINISHED PRODUCT'] }, wizard);
    form = applyChange(form, { solution_analysis_type: ['STANDARD'] }, wizard);
    form = applyChange(form, { solution_analysis_type: ['STANDARD', 'SAMPLE'] }, wizard);
    expect(form.sample_origin).toEqual(['FINISHED PRODUCT', 'GRANULE']);
    form = applyChange(form, { solution_analysis_type: ['SAMPLE'] }, wizard);
    expect(form.sample_origin).toEqual(['FINISHED PRODUCT', 'GRANULE']);
  });
});

describe('purging time', () => {
  it.each<[string, ChangeContext, string, string, string]>([
    ['wizard, flow 1.5', wizard, '', '1.5', '8000'],
    ['wizard, flow cleared empties it', wizard, '8000', '', ''],
    ['editor, flow 1.5', editor, '100', '1.5', '8000'],
    ['editor, zero flow keeps the stored value', editor, '100', '0', '100'],
  ])('%s', (_, ctx, before, flow, after) => {
    const form = applyChange({ ...emptyTemplateForm(), purging_time: before }, { pump_flow_rate: flow }, ctx);
    expect(form.purging_time).toBe(after);
  });
});

describe('mobile-phase rows', () => {
  const rows = (form: TemplateForm) => form.details.map((r) => [r.step_no, r.solvent_volume_ml]);

  it('split on ratio and total changes, renumbered on delete', () => {
    let form = emptyTemplateForm();
    form = applyChange(form, { details: addSolventRow(addSolventRow(form.details)) }, wizard);
    form = applyChange(form, { details: form.details.map((r, i) => ({ ...r, solvent_volume_comparison: i === 0 ? '1' : '3' })) }, wizard);
    expect(rows(form)).toEqual([[1, '200.00'], [2, '600.00']]);
    form = applyChange(form, { total_volume_ml: '1000' }, wizard);
    expect(rows(form)).toEqual([[1, '250.00'], [2, '750.00']]);
    form = applyChange(form, { details: removeSolventRow(addSolventRow(form.details), 0) }, wizard);
    expect(rows(form)).toEqual([[1, '1000.00'], [2, '0.00']]);
  });
});

describe('dilution in the editor', () => {
  const base = completeTemplate({ active_weight_per_unit: '100', target_concentration: '0.1', solvent_volume: '500', diluting: true, diluent_name: 'WATER', diluent_classification_id: 'SC00003' });

  it('writes the diluent volume while diluting', () => {
    expect(applyChange(base, { total_sample: '200' }, editor).diluent_total_ml).toBe('200');
  });

  it('unticking sets total sample and total diluent to 0', () => {
    const form = applyChange({ ...base, total_sample: '200', diluent_total_ml: '200' }, { diluting: false }, editor);
    expect([form.total_sample, form.diluent_total_ml, form.diluent_name]).toEqual(['0', '0', 'WATER']);
  });

  it('a concentration equal to the target empties the diluent', () => {
    const form = applyChange({ ...base, diluent_total_ml: '50' }, { target_concentration: '0.2' }, editor);
    expect([form.diluent_name, form.diluent_classification_id, form.diluent_total_ml]).toEqual(['', '', '']);
  });

  it('the wizard works out no dilution', () => {
    expect(applyChange(base, { total_sample: '200' }, wizard).diluent_total_ml).toBe('');
  });
});

describe('choosing a substance', () => {
  it.each<[string, string, boolean, string]>([
    ['the wizard fills the working standard', 'OLD', true, 'PARACETAMOL'],
    ['the editor keeps it', 'OLD', false, 'OLD'],
    ['an empty one takes the name', '', false, 'PARACETAMOL'],
  ])('%s', (_, before, fill, after) => {
    const form = withSubstance({ ...emptyTemplateForm(), working_standard_substance: before }, 'RM-PCT-01', 'PARACETAMOL', fill);
    expect(form.working_standard_substance).toBe(after);
  });
});
