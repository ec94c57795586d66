// Group templates in Chromium through the stand-ins: the list with its delete, a group built on
// the add screen with the body it sends, an edit whose "Confirm Edit" cancel keeps the edits,
// queueing for a factory, and the failures (no factory fits, a refused save, a broken answer).
import assert from 'node:assert/strict';
import type { Locator, Page } from 'playwright-core';
import { describe, eventually, test, type E2E } from '../../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const path = (t: E2E) => new URL(t.page.url()).pathname;
const posts = (t: E2E, p: string) => t.standin.log({ service: 'main', method: 'POST', path: p });
const pause = (ms: number) => new Promise((r) => setTimeout(r, ms));
type Body = Record<string, unknown>;

const tab = (p: Page, label: string) => p.getByRole('tab', { name: label, exact: true });

async function pick(p: Page, label: string, option: string): Promise<void> {
  await p.getByRole('combobox', { name: label }).click();
  await p.getByRole('option', { name: option, exact: true }).click();
}

/** A picker opened by `opener`; the row holding `row` is taken with `button`. */
async function choose(p: Page, opener: Locator, row: string, button = 'Choose'): Promise<void> {
  await opener.click();
  const dialog = p.getByRole('dialog');
  await dialog.getByRole('row').filter({ hasText: row }).getByRole('button', { name: button }).click();
  await dialog.waitFor({ state: 'detached' });
}

/** Moves a row up with the keyboard, as the drag library offers it. */
async function moveUp(p: Page, grip: Locator, places: number): Promise<void> {
  await grip.focus();
  await p.keyboard.press('Space');
  await pause(150);
  for (let i = 0; i < places; i++) {
    await p.keyboard.press('ArrowUp');
    await pause(150);
  }
  await p.keyboard.press('Space');
  await pause(300);
}

async function addTemplate(p: Page, option: string): Promise<void> {
  await p.getByRole('button', { name: 'Add QC HPLC Template' }).click();
  const dialog = p.getByRole('dialog');
  await pick(p, 'Select Template *', option);
  // The chosen template is shown read-only.
  await dialog.getByRole('tab', { name: 'Basic Information' }).waitFor();
  await dialog.getByRole('button', { name: 'Add Template to Process' }).click();
  await dialog.waitFor({ state: 'detached' });
}

async function openDetail(t: E2E, id: string): Promise<void> {
  await t.open('/template/group', { session: {} });
  await t.page.getByRole('row').filter({ hasText: id }).getByRole('button', { name: 'View Details' }).click();
  await eventually('detail route', () => path(t) === `/template/group/${id}`);
  await t.page.getByText('Success get group template details').waitFor();
}

describe('group template list', () => {
  test('lists the groups, searches as typed and deletes a group on the page shown', async (t) => {
    await t.open('/template/group', { session: { extra: { QualityControlID: 'QC00009' } } });
    await t.page.getByText('Showing 4 of 4 group templates').waitFor();
    assert.equal(await t.page.evaluate(() => localStorage.getItem('QualityControlID')), null);
    await t.page.getByRole('row').filter({ hasText: 'GT00003' }).getByText('CLEANING').waitFor();

    const search = t.page.getByPlaceholder('Search by Group Template ID, Product, or Analysis Type...');
    await search.fill('amox');
    assert.equal(await search.inputValue(), 'amox', 'not upper-cased');
    await t.page.getByRole('button', { name: 'SEARCH', exact: true }).click();
    await t.page.getByText('Showing 1 of 1 group templates').waitFor();
    const reads = await t.standin.log({ service: 'main', path: `${M}/getgrouptemplateprocess` });
    assert.equal(reads.at(-1)!.query, 'company_id=CMP00001&keyword=amox&page=1&limit=10');
    await t.page.getByRole('button', { name: 'Reset Search' }).click();
    await t.page.getByText('Showing 4 of 4 group templates').waitFor();

    await t.page.getByRole('row').filter({ hasText: 'GT00002' }).getByRole('button', { name: 'Delete Group Template' }).click();
    const dialog = t.page.getByRole('dialog');
    await dialog.getByText('You are about to delete the following group template:').waitFor();
    await dialog.getByText('PRD00002 - AMOXICILLIN 250 MG').waitFor();
    await dialog.getByRole('button', { name: 'Delete Template' }).click();
    await t.page.getByText('Success delete group template GT00002').waitFor();
    await t.page.getByText('Showing 3 of 3 group templates').waitFor();
    const [del] = await posts(t, `${M}/deletegrouptemplateprocess`);
    assert.deepEqual(del!.body, { company_id: 'CMP00001', group_template_id: 'GT00002' });
  });
});

describe('group template add screen', () => {
  test('two templates, a reorder, pre-cleaning rows: the body sent, then back on the list', async (t) => {
    const p = t.page;
    await t.open('/template/group/add', { session: {} });
    const addTemplateButton = p.getByRole('button', { name: 'Add QC HPLC Template' });
    await addTemplateButton.waitFor();
    assert.equal(await addTemplateButton.isDisabled(), true, 'nothing chosen yet');

    await choose(p, p.getByRole('button', { name: 'Choose' }).first(), 'PARACETAMOL 500 MG');
    await pick(p, 'Type of Analysis', 'DISSOLUTION');
    await pick(p, 'Sample Origin', 'FINISHED PRODUCT');
    await choose(p, p.getByRole('button', { name: 'Choose' }).nth(1), 'RM-PCT-01');
    assert.equal(await addTemplateButton.isDisabled(), false);

    await addTemplate(p, 'TP00003 - SAMPLE');
    await p.getByText('Template added successfully').waitFor();
    const [filtered] = await t.standin.log({ service: 'main', path: `${M}/getfilteredtemplateprocess` });
    assert.equal(filtered!.query, 'company_id=CMP00001&product_id=PRD00001&analysis_type=DISSOLUTION&sample_origin=FINISHED+PRODUCT&active_substance=RM-PCT-01&group_template_id=');
    await addTemplate(p, 'TP00002 - STANDARD');
    const rows = p.getByRole('table', { name: 'Selected Template Process' }).getByRole('row');
    await eventually('seven rows', async () => (await rows.count()) === 8);

    // The second template's first vial goes to the top.
    await p.getByRole('button', { name: 'Edit Order' }).click();
    await moveUp(p, p.getByRole('button', { name: 'Drag to reorder' }).nth(1), 1);
    await p.getByRole('button', { name: 'Finish Order' }).click();
    await p.getByLabel('Purpose 1').selectOption('STANDARD CHECKER');
    await p.getByLabel('Total Injection 1').fill('3');

    await p.getByRole('button', { name: 'Next' }).click();
    await p.getByText('Pre-Cleaning HPLC Preparation').waitFor();
    for (let i = 0; i < 3; i++) await p.getByRole('button', { name: 'Add Solvent' }).click();
    await p.getByLabel('Volume Ratio 3').fill('2');
    const lines = p.getByRole('table', { name: 'Solvent List' }).getByRole('row');
    await eventually('volumes split', async () => (await lines.allInnerTexts()).join('|').includes('400.000 ml'));
    await lines.nth(2).getByRole('button', { name: 'Choose' }).click();
    const picker = p.getByRole('dialog');
    await picker.getByText('Pre-Cleaning • Step 2').waitFor();
    await picker.getByText('Setting solvent for: PRE-CLEANING - STEP 2').waitFor();
    await picker.getByText('5 of 8 solvents shown').waitFor();
    await picker.getByPlaceholder('Search by Solvent ID or Name...').fill('zzz');
    await picker.getByPlaceholder('Search by Solvent ID or Name...').press('Enter');
    await picker.getByText('No solvents found').waitFor();
    await picker.getByRole('button', { name: 'Clear Search' }).click();
    await picker.getByText('5 of 8 solvents shown').waitFor();
    await picker.getByRole('button', { name: 'Cancel' }).click();
    await picker.waitFor({ state: 'detached' });
    for (const [i, solvent] of [[1, 'METHANOL'], [2, 'ACETONITRILE'], [3, 'PURIFIED WATER']] as const) {
      await choose(p, lines.nth(i).getByRole('button', { name: 'Choose' }), `- ${solvent}`, 'Select');
      await p.getByText(`Solvent ${solvent} selected`).waitFor();
    }

    for (let i = 0; i < 3; i++) await p.getByRole('button', { name: 'Next' }).click();
    await p.getByText('Total All Phases Volume').waitFor();
    await p.getByText('2400.00 ml').waitFor();
    await p.getByRole('button', { name: 'Submit Group Template' }).click();
    const dialog = p.getByRole('dialog');
    await dialog.getByText('Confirm Group Template Creation').waitFor();
    await dialog.getByText('PRD00001 - PARACETAMOL 500 MG').waitFor();
    await dialog.getByRole('button', { name: 'Confirm Creation' }).click();
    await p.getByText('Success add group template GT00005').waitFor();
    await eventually('back on the list', () => path(t) === '/template/group');

    const [sent] = await posts(t, `${M}/addgrouptemplateprocess`);
    const body = sent!.body as Body & { list_template: Body[]; pre_cleaning_hplc: Body & { details: Body[] }; post_cleaning_hplc: Record<string, Body> };
    assert.deepEqual([body.company_id, body.product_id, body.analysis_type, body.sample_origin, body.active_substance, body.user_id], ['CMP00001', 'PRD00001', 'DISSOLUTION', 'FINISHED PRODUCT', 'RM-PCT-01', 'USR00001']);
    assert.deepEqual(
      body.list_template.slice(0, 3).map((r) => [r.group_order_num, r.sample_id, r.purpose_of_injection, r.total_injection]),
      [
        [1, 'TP00002-1', 'STANDARD CHECKER', '3'],
        [2, 'TP00003-1', '', ''],
        [3, 'TP00002-2', '', ''],
      ],
    );
    assert.deepEqual(body.list_template.map((r) => r.group_order_num), [1, 2, 3, 4, 5, 6, 7]);
    assert.deepEqual(
      body.pre_cleaning_hplc.details.map((d) => [d.step_no, d.cleaning_type, d.solvent_name, d.solvent_volume_ratio, d.solvent_volume_ml]),
      [
        [1, 'pre', 'METHANOL', 1, '200.000'],
        [2, 'pre', 'ACETONITRILE', 1, '200.000'],
        [3, 'pre', 'PURIFIED WATER', 2, '400.000'],
      ],
    );
    assert.deepEqual([body.pre_cleaning_hplc.sonication_runtime_min, body.pre_cleaning_hplc.total_volume_ml], ['20', '800']);
    assert.deepEqual(body.post_cleaning_hplc.PHASE2, { sonication_runtime_min: '20', total_volume_ml: '800', interval_time_sonification_on: '', interval_time_sonification_off: '', cleaning_runtime: '', details: [] });
    assert.equal('cleanse_dissolution_vessels_yn' in body, false);
  }, { timeoutMs: 90_000 });
});

describe('group template detail screen', () => {
  test('an edit: "Cancel" in "Confirm Edit" keeps the edits, then "Save Changes" sends them', async (t) => {
    const p = t.page;
    await openDetail(t, 'GT00001');
    await p.getByText('View Mode').waitFor();
    const cleanse = p.getByLabel('Cleanse Dissolution Vessels Container');
    assert.deepEqual([await cleanse.isChecked(), await cleanse.isDisabled()], [true, true], 'locked in view mode');
    assert.equal(await p.getByLabel('Purpose 1').isDisabled(), true);

    await p.getByRole('button', { name: 'Edit Group' }).click();
    await p.getByText('Edit Mode').waitFor();
    await p.getByLabel('Purpose 1').selectOption('CLEANSE CHECKER');
    await cleanse.uncheck();
    await tab(p, 'Post-Cleaning Prep Phase 3').click();
    await p.getByText('No solvents added for PHASE3. Click "Add Solvent" to get started.').waitFor();
    await p.getByRole('button', { name: 'Submit Group Template' }).click();
    const dialog = p.getByRole('dialog');
    await dialog.getByText('Group Template Name:').waitFor();
    await dialog.getByText('PRD00001 - PARACETAMOL 500 MG').waitFor();
    await dialog.getByText('GT00001').waitFor();
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    await dialog.waitFor({ state: 'detached' });
    await p.getByText('Edit Mode').waitFor();
    assert.equal(await cleanse.isChecked(), false, 'the edit stays');
    await tab(p, 'Template Process').click();
    assert.equal(await p.getByLabel('Purpose 1').inputValue(), 'CLEANSE CHECKER');
    assert.equal((await posts(t, `${M}/editgrouptemplateprocess`)).length, 0);

    await tab(p, 'Post-Cleaning Prep Phase 3').click();
    await p.getByRole('button', { name: 'Submit Group Template' }).click();
    await dialog.getByRole('button', { name: 'Save Changes' }).click();
    await p.getByText('Success edit group template GT00001').waitFor();
    await p.getByText('View Mode').waitFor();
    const [edit] = await posts(t, `${M}/editgrouptemplateprocess`);
    const body = edit!.body as Body & { list_template: Body[]; post_cleaning_hplc: Record<string, Body & { details: Body[] }> };
    assert.deepEqual([body.group_template_id, body.cleanse_dissolution_vessels_yn, body.sample_origin, body.active_substance], ['GT00001', false, 'FINISHED PRODUCT', 'RM-PCT-01']);
    assert.deepEqual(body.list_template.map((r) => r.purpose_of_injection), ['CLEANSE CHECKER', 'ANALYZE', 'ANALYZE']);
    assert.equal(body.post_cleaning_hplc.PHASE2!.details.length, 2);
    assert.deepEqual(body.post_cleaning_hplc.PHASE3!.details, [], 'the missing phase goes back empty');
  }, { timeoutMs: 60_000 });

  test('a refused save keeps the dialog and the edits', async (t) => {
    const p = t.page;
    await t.standin.answer('main', 'POST', `${M}/editgrouptemplateprocess`, { json: { data: 'Group template is used by a running analysis', count: 0, error: { code: 1, message: 'Bad request' } } });
    await openDetail(t, 'GT00004');
    await p.getByRole('button', { name: 'Edit Group' }).click();
    await p.getByLabel('Total Injection 2').fill('5');
    for (let i = 0; i < 4; i++) await p.getByRole('button', { name: 'Next' }).click();
    await p.getByRole('button', { name: 'Submit Group Template' }).click();
    const dialog = p.getByRole('dialog');
    await dialog.getByRole('button', { name: 'Save Changes' }).click();
    await p.getByText('Group template is used by a running analysis').waitFor();
    assert.equal(await dialog.getByText('Confirm Edit').isVisible(), true, 'the dialog stays');
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    await tab(p, 'Template Process').click();
    assert.equal(await p.getByLabel('Total Injection 2').inputValue(), '5');
  });

  test('an answer without its rows shows its notice and leaves nothing to edit or queue', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getgrouptemplateprocessbyid`, { json: { data: { pre_cleaning_hplc: {}, post_cleaning_hplc: 'x' }, count: 0, error: { code: 0, message: '' } } });
    await t.open('/template/group/GT00001', { session: { extra: { GroupTemplateID: 'GT00001' } } });
    await t.page.getByText('Server error: Failed to get group template details').waitFor();
    assert.equal(await t.page.getByRole('button', { name: 'Edit Group' }).isDisabled(), true);
    assert.equal(await t.page.getByRole('button', { name: 'Add to Queue' }).isDisabled(), true);
    await t.page.getByText('No templates added yet').waitFor();
  });
});

describe('queueing a group template', () => {
  test('a shared pair takes one weight; a request without a factory is refused and kept; then it lands on the queue', async (t) => {
    const p = t.page;
    await openDetail(t, 'GT00001');
    await p.getByRole('button', { name: 'Add to Queue' }).click();
    const dialog = p.getByRole('dialog');
    await p.getByText('Success get data factory').waitFor();
    const [read] = await t.standin.log({ service: 'main', path: `${M}/getlistfactoryformonitoringqueue` });
    assert.equal(read!.query, 'company_id=CMP00001&group_template_id=GT00001');
    await dialog.getByText('Note: When multiple rows share the same Template ID and Sample ID, the Actual Weight will follow the first entry.').waitFor();
    await dialog.getByLabel('Actual Weight 1').fill('120');
    await dialog.getByRole('cell', { name: '120 MG' }).waitFor();
    assert.equal(await dialog.getByLabel('Actual Weight 2').count(), 0, 'the pair\'s second row has no input');
    await dialog.getByLabel('Actual Weight 3').fill('118,5');
    const batch = dialog.getByLabel('Formulation ID / Batch Number');
    await batch.pressSequentially('bn2401');
    assert.equal(await batch.inputValue(), 'BN2401');

    await dialog.getByRole('button', { name: 'Add to Queue' }).click();
    await p.getByText('Factory is required').waitFor();
    assert.equal(await batch.inputValue(), 'BN2401', 'the dialog keeps what was typed');

    await dialog.getByRole('combobox', { name: 'Factory' }).click();
    await p.getByRole('option', { name: 'FA000000001 - BEKASI QC LAB | QC DISSOLUTION LINE' }).click();
    assert.equal(await dialog.getByRole('combobox', { name: 'Factory' }).inputValue(), 'FA000000001 - BEKASI QC LAB | C00001 - QC DISSOLUTION LINE');
    await dialog.getByRole('combobox', { name: 'Analysis Objective' }).click();
    await p.getByRole('option', { name: 'BATCH PRODUCTION' }).click();
    await dialog.getByRole('button', { name: 'Add to Queue' }).click();
    await p.getByText('Success add monitoring queue').waitFor();
    await eventually('on the queue', () => path(t) === '/monitoring_queue');

    const sent = await posts(t, `${M}/addmonitoringqueue`);
    assert.equal(sent.length, 2);
    assert.equal((sent[0]!.body as Body).factory_id, '', 'the first went out without a factory');
    const body = sent[1]!.body as Body & { list_actual_weight: Body[] };
    assert.deepEqual(
      [body.company_id, body.group_template_id, body.factory_id, body.factory_classification_id, body.analysis_purpose, body.batch_number, body.user_id],
      ['CMP00001', 'GT00001', 'FA000000001', 'C00001', 'BATCH PRODUCTION', 'BN2401', 'USR00001'],
    );
    assert.deepEqual(body.list_actual_weight.map((r) => [r.group_order_num, r.sample_id, r.actual_weight]), [
      [1, 'TP00001-1', '120'],
      [2, 'TP00001-1', '120'],
      [3, 'TP00001-2', '118.5'],
    ]);
  }, { timeoutMs: 60_000 });

  test('a group no factory can run shows its notice', async (t) => {
    await openDetail(t, 'GT00003');
    await t.page.getByRole('button', { name: 'Add to Queue' }).click();
    await t.page.getByText('There is no factory whose HPLC column specification matches the requirement of this group template').waitFor();
    await t.page.getByRole('dialog').getByText('Selected Template Process').waitFor();
  });
});
