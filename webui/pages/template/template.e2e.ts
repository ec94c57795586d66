// QC templates in Chromium through the stand-ins: the list, the five-step wizard with the body it
// sends, a refused creation, and the editor's equation up to the test page's result.
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const path = (t: E2E) => new URL(t.page.url()).pathname;

async function pick(page: Page, label: string, option: string): Promise<void> {
  await page.getByRole('combobox', { name: label }).click();
  await page.getByRole('option', { name: option, exact: true }).click();
}

async function pickMany(page: Page, label: string, options: string[]): Promise<void> {
  await page.getByRole('combobox', { name: label }).click();
  for (const o of options) await page.getByRole('option', { name: o, exact: true }).click();
  await page.keyboard.press('Escape');
}

/** Opens a picker with the "Choose" beside `label` and takes the row holding `row`. */
async function choose(page: Page, nth: number, row: string): Promise<void> {
  await page.getByRole('button', { name: 'Choose', exact: true }).nth(nth).click();
  const dialog = page.getByRole('dialog');
  await dialog.getByRole('row').filter({ hasText: row }).getByRole('button', { name: 'Choose' }).click();
  await dialog.waitFor({ state: 'detached' });
}

const field = (page: Page, label: string) => page.getByLabel(label, { exact: false }).first();
/** A step of the step bar. */
const stepButton = (page: Page, label: string) => page.getByRole('tab').filter({ hasText: label });

/** Fills the wizard up to its last step. */
async function fillWizard(page: Page): Promise<void> {
  await choose(page, 0, 'PRD00001 - PARACETAMOL 500 MG');
  await pick(page, 'Product Unit / Satuan Produk', 'TABLET');
  await field(page, 'Weight of Product (1 each)').fill('600');
  await pickMany(page, 'Types of Solution Analysis / Jenis Analisis Larutan', ['STANDARD', 'SAMPLE']);
  await pick(page, 'Type of Analysis / Jenis Analisis', 'DISSOLUTION');
  await pickMany(page, 'Sample Origin / Asal Sampel', ['FINISHED PRODUCT']);
  await field(page, 'Number of Standard').fill('2');
  await field(page, 'Number of Sample').fill('6');
  await field(page, 'Target Concentration').fill('0,0125');
  assert.equal(await field(page, 'Target Concentration').inputValue(), '0.012');
  await page.getByRole('button', { name: 'Next' }).click();

  await choose(page, 0, 'RM-PCT-01');
  await field(page, 'Active Substance Weight in Product').fill('100');
  await field(page, 'Standard As Is Basis').fill('99.5');
  await field(page, 'Active Substance Molecular Weight').fill('151.16');
  assert.equal(await field(page, 'Working Standard Active Substance').inputValue(), 'PARACETAMOL');
  await field(page, 'Working Standard Molecular Weight').fill('151.16');
  await page.getByRole('button', { name: 'Next' }).click();

  await field(page, 'Dissolution Run Time').fill('30');
  await field(page, 'Mixer Speed').fill('50');
  await pick(page, 'Mixer Type / Tipe Mixer', 'PADDLE');
  await choose(page, 0, 'PURIFIED WATER');
  await field(page, 'Solvent Volume / Volume Pelarut').fill('200');
  await page.getByText('Solvent volume must be between 250 and 1000 ml / Volume solvent harus antara 250 hingga 1000 ml').waitFor();
  await field(page, 'Solvent Volume / Volume Pelarut').fill('500');
  await page.getByText('Current Concentration / Konsentrasi Saat Ini: 0.20000 MG/ML').waitFor();
  await page.getByRole('button', { name: 'Next' }).click();

  await field(page, 'Run Time / Durasi Analisis').fill('10');
  await pick(page, 'Column Type / Tipe Kolom', 'C18 ODS 250 X 4.6');
  await field(page, 'Detector Wavelength').fill('254');
  await field(page, 'Pump Flow Rate').fill('1.5');
  // Hose volume 0.045 ml of the classification's dissolution setting.
  await eventually('purging time', async () => (await field(page, 'Purging Time').inputValue()) === '30');
  await field(page, 'Min NTP').fill('2000');
  await field(page, 'Max Tailing Factor').fill('2');
  await field(page, 'Max Area RSD').fill('2');
  await field(page, 'Min Expected Retention Time').fill('3');
  await field(page, 'Max Expected Retention Time').fill('6');
  await page.getByRole('button', { name: 'Next' }).click();

  await page.getByRole('button', { name: 'Add Solvent' }).click();
  await page.getByRole('button', { name: 'Add Solvent' }).click();
  await page.getByLabel('Volume Ratio 1').fill('1');
  await page.getByLabel('Volume Ratio 2').fill('3');
  await page.getByRole('cell', { name: '200.00 ML' }).waitFor();
  await page.getByRole('cell', { name: '600.00 ML' }).waitFor();
  await choose(page, 0, 'METHANOL');
  await choose(page, 1, 'ACETONITRILE');
}

describe('template list', () => {
  test('lists the templates, opens a set-up page and deletes a template on the page shown', async (t) => {
    await t.open('/template', { session: {} });
    await t.page.getByText('Showing 3 of 3 templates').waitFor();
    await t.page.getByText('C00001 - QC DISSOLUTION LINE').waitFor();
    for (const b of ['Dissolution Setting', 'Analyze Preparation Setting', 'Cleanse Preparation Setting', 'Vial Sampler Tray Filling', 'HPLC Setting']) {
      await t.page.getByRole('button', { name: b }).waitFor();
    }
    await t.standin.clearLog();

    await t.page.getByRole('row').filter({ hasText: 'TP00002' }).getByRole('button', { name: 'Delete Template' }).click();
    const dialog = t.page.getByRole('dialog');
    await dialog.getByText('You are about to delete the following template:').waitFor();
    await dialog.getByText('PRD00002 - AMOXICILLIN 250 MG').waitFor();
    await dialog.getByRole('button', { name: 'Delete Template' }).click();
    await t.page.getByText('Success delete template process TP00002').waitFor();
    await t.page.getByText('Showing 2 of 2 templates').waitFor();
    const [del] = await t.standin.log({ service: 'main', path: `${M}/deletetemplateprocess` });
    assert.deepEqual(del!.body, { company_id: 'CMP00001', template_id: 'TP00002' });

    await t.page.getByRole('button', { name: 'HPLC Setting' }).click();
    await eventually('hplc set-up route', () => path(t) === '/template/hplc_setting');
    assert.deepEqual(await t.page.evaluate(() => [localStorage.getItem('ProcessTypeID'), localStorage.getItem('ProcessTypeName')]), ['PT00025', 'HPLC']);
  });

  test('a CLIENT_ADMIN without a factory picks one from all factories', async (t) => {
    await t.open('/template', { session: { role: 'CLIENT_ADMIN', factory: null } });
    const [read] = await t.standin.waitForLog({ service: 'main', path: `${M}/getfactories` });
    assert.deepEqual(read!.params, [['keyword', ''], ['page', '1'], ['limit', '0']]);
    await t.page.getByRole('combobox', { name: 'Select Machine Set' }).click();
    await t.page.getByRole('option', { name: 'BEKASI TABLET PLANT' }).click();
    await t.page.getByText('The selected factory does not have any compatible process types.').waitFor();
    assert.equal(await t.page.getByRole('button', { name: 'HPLC Setting' }).count(), 0);
    await t.page.getByRole('combobox', { name: 'Select Machine Set' }).click();
    await t.page.getByRole('option', { name: 'BEKASI QC LAB' }).click();
    await t.page.getByText('Success get process type data').waitFor();
    await t.page.getByRole('button', { name: 'Dissolution Setting' }).waitFor();
    assert.deepEqual(
      await t.page.evaluate(() => ['FactoryID', 'FactoryName', 'FactoryClassificationID', 'FactoryClassificationName'].map((k) => localStorage.getItem(k))),
      ['FA000000001', 'BEKASI QC LAB', 'C00001', 'QC DISSOLUTION LINE'],
    );
  });

  test('a list read answering 500 shows its notice and an empty table', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/gettemplateprocess`, { status: 500, json: { message: 'boom' } });
    await t.open('/template', { session: {} });
    await t.page.getByText('No Templates Found').waitFor();
    await t.page.getByText('Network error: Failed to get data template').waitFor();
  });
});

describe('template wizard', () => {
  test('five steps, then the creation body as the service receives it', async (t) => {
    await t.open('/template/add', { session: {} });
    await stepButton(t.page, 'Sampler HPLC Settings').waitFor();
    await fillWizard(t.page);
    await t.page.getByRole('button', { name: 'Submit Template' }).click();
    const dialog = t.page.getByRole('dialog');
    await dialog.getByText('Confirm Template Creation').waitFor();
    await dialog.getByText('STANDARD, SAMPLE').waitFor();
    await dialog.getByRole('button', { name: 'Confirm Creation' }).click();
    await t.page.getByText('Success add template process', { exact: true }).waitFor();
    await eventually('back on the list', () => path(t) === '/template');

    const [sent] = await t.standin.log({ service: 'main', path: `${M}/addtemplateprocess` });
    const body = sent!.body as Record<string, Record<string, unknown>>;
    assert.equal(body.company_id, 'CMP00001');
    assert.deepEqual(body.header, {
      product_id: 'PRD00001', product_name: 'PARACETAMOL 500 MG', product_unit: 'TABLET', weight_unit: 'MG', weight_per_unit: '600',
      solution_analysis_type: ['STANDARD', 'SAMPLE'], sample_origin: ['GRANULE', 'FINISHED PRODUCT'], sample_desc: '', target_concentration: '0.012',
      analysis_type: 'DISSOLUTION', number_of_baseline: 0, number_of_standard: '2', number_of_sample: '6',
    });
    assert.equal(body.active_substance!.working_standard_substance, 'PARACETAMOL');
    assert.deepEqual(
      [body.dissolution_setting!.temp, body.dissolution_setting!.solvent_volume, body.dissolution_setting!.target_concentration, body.dissolution_setting!.diluent_id],
      [37, '500', '0.012', ''],
    );
    assert.deepEqual([body.sampler_hplc!.injection_volume, body.sampler_hplc!.purging_time, body.sampler_hplc!.max_rsd_retention_time], [25, 30, '2']);
    const details = body.hplc_preparation!.details as Record<string, unknown>[];
    assert.deepEqual(details.map((d) => [d.step_no, d.solvent_name, d.solvent_volume_comparison, d.solvent_volume_ml]), [
      [1, 'METHANOL', 1, '200.00'],
      [2, 'ACETONITRILE', 3, '600.00'],
    ]);
    await t.page.getByText('PARACETAMOL 500 MG').first().waitFor();
  }, { timeoutMs: 60_000 });

  test('a refused creation keeps the dialog open and the form filled', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/addtemplateprocess`, { json: { data: { message: 'Template for this product already exists' }, count: 0, error: { code: 1, message: 'Bad request' } } });
    await t.open('/template/add', { session: {} });
    await stepButton(t.page, 'Sampler HPLC Settings').waitFor();
    await fillWizard(t.page);
    await t.page.getByRole('button', { name: 'Submit Template' }).click();
    const dialog = t.page.getByRole('dialog');
    await dialog.getByRole('button', { name: 'Confirm Creation' }).click();
    await t.page.getByText('Template for this product already exists').waitFor();
    assert.equal(await dialog.getByText('Confirm Template Creation').isVisible(), true);
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    assert.equal(path(t), '/template/add');
    await t.page.getByRole('cell', { name: 'METHANOL' }).waitFor();
    await stepButton(t.page, 'Basic Information').click();
    assert.equal(await field(t.page, 'Weight of Product (1 each)').inputValue(), '600');
  }, { timeoutMs: 60_000 });
});

describe('template editor and test equation', () => {
  test('syntax check, a constant mapping and "Save Equation", then the test page evaluates it', async (t) => {
    await t.open('/template/TP00002', { session: { extra: { TemplateID: 'TP00002', SampleID: 'SMP00002' } } });
    await t.page.getByText('QC HPLC TEMPLATE - TP00002').waitFor();
    await stepButton(t.page, 'Equation').click();
    await t.page.getByText('No Mapping Variable Found').waitFor();
    await t.page.getByRole('button', { name: 'Edit QC HPLC TEMPLATE' }).click();

    const formula = t.page.getByLabel('Equation', { exact: true });
    await formula.fill('  (AREA + OFFSET) * K  ');
    assert.equal(await formula.inputValue(), '(AREA + OFFSET) * K');
    await t.page.getByRole('button', { name: 'Check Equation Syntax' }).click();
    await t.page.getByText('Success check equation syntax').waitFor();
    for (const v of ['AREA', 'OFFSET', 'K']) await t.page.getByRole('cell', { name: v, exact: true }).waitFor();

    for (const [variable, value] of [['AREA', '1200'], ['OFFSET', '-1.5'], ['K', '2']] as const) {
      await t.page.getByRole('button', { name: `Edit ${variable}` }).click();
      const dialog = t.page.getByRole('dialog');
      await pick(t.page, 'Label', 'CONSTANT VALUE');
      await pick(t.page, 'Solution Analysis Type', 'SAMPLE');
      await dialog.getByLabel('Variable Value').fill(value);
      await dialog.getByRole('button', { name: 'Save' }).click();
      await dialog.waitFor({ state: 'detached' });
    }
    await t.page.getByRole('cell', { name: '-1.5', exact: true }).waitFor();
    await t.page.getByRole('button', { name: 'Save Equation' }).click();
    await t.page.getByText('Success save equation').waitFor();
    const [saved] = await t.standin.log({ service: 'main', path: `${M}/saveequation` });
    const body = saved!.body as { template_ids: string[]; equation: string; variable_mappings: { variable: string; label_id: string; variable_value: string }[] };
    assert.deepEqual(body.template_ids, ['TP00002']);
    assert.equal(body.equation, '(AREA + OFFSET) * K');
    assert.deepEqual(body.variable_mappings.map((m) => [m.variable, m.label_id, m.variable_value]), [
      ['AREA', 'EL00000', '1200'],
      ['OFFSET', 'EL00000', '-1.5'],
      ['K', 'EL00000', '2'],
    ]);

    await t.page.getByRole('button', { name: 'Test Equation' }).click();
    await eventually('test page', () => path(t) === '/template/TP00002/test_equation');
    await t.page.getByText('No calculation history found').waitFor();
    await t.page.getByLabel('(OFFSET)').fill('0.0012345');
    await t.page.getByRole('button', { name: 'Calculate Equation' }).click();
    await t.page.getByText('Success get equation history').waitFor();
    // (1200 + 0.0012345) × 2 = 2400.002469, in Indonesian notation.
    assert.equal(await t.page.getByTestId('calculation-result').textContent(), '2.400,00247');
    await t.page.getByRole('cell', { name: '2.400,00247' }).waitFor();
  }, { timeoutMs: 60_000 });

  test('a failed syntax check empties the table and lists the suggestions', async (t) => {
    await t.open('/template/TP00001', { session: { extra: { TemplateID: 'TP00001', SampleID: 'SMP00001' } } });
    await t.page.getByRole('button', { name: 'Edit QC HPLC TEMPLATE' }).click();
    await stepButton(t.page, 'Equation').click();
    await t.page.getByRole('cell', { name: 'AREA_SAMPLE', exact: true }).waitFor();
    await t.page.getByLabel('Equation', { exact: true }).fill('(AREA * ');
    await t.page.getByRole('button', { name: 'Check Equation Syntax' }).click();
    await t.page.getByText('Check that every opening parenthesis has its closing one, An operator is missing its operand').waitFor();
    await t.page.getByText('No Mapping Variable Found').waitFor();
  });
});
