// The procedure screens in Chromium against the stand-in: creating a procedure from the service's
// proposals, the detail's reads, a declined and a saved replacement of the previous procedure,
// instruction parameters, a procedure composition's share, and a failed read.
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { describe, eventually, test, watchNotices, type E2E } from '../../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const FACTORY = { factory_id: 'FA000000003', factory_name: 'BEKASI TABLET PLANT', classification_id: 'C00002', classification_name: 'TABLET PRODUCTION' };
const FORMULA = '/factory/FA000000003/formula/FML00000001';
const session = (extra: Record<string, string> = {}) => ({ factory: FACTORY, factories: [FACTORY], extra: { FormulaID: 'FML00000001', ...extra } });

const path = (t: E2E) => new URL(t.page.url()).pathname;
const logged = (t: E2E, method: string, p: string) => t.standin.log({ service: 'main', method, path: p });

async function pick(page: Page, label: string, option: string) {
  await page.getByRole('combobox', { name: label }).click();
  await page.getByRole('option', { name: option, exact: true }).click();
}

const card = (t: E2E, title: string) => t.page.getByRole('table', { name: title });

describe('procedure screens', () => {
  test('add: a type and then a previous procedure bring proposals; what was typed stays; the new id opens', async (t) => {
    await t.open(`${FORMULA}/procedure/add`, { session: session() });
    const [types] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getprocesstypenewformulaprocedure` });
    assert.equal(types!.query, 'factory_id=FA000000003&formula_id=FML00000001&classification_id=C00002&prev_id=');
    await pick(t.page, 'Process Type Name', 'TABLETING');
    const step = t.page.getByLabel('Step', { exact: true });
    await eventually('proposal shown', async () => (await step.inputValue()) === '5');
    const [first] = await logged(t, 'GET', `${M}/getnewformulaprocedure`);
    assert.equal(first!.query, 'factory_id=FA000000003&formula_id=FML00000001&process_type=PT00013&prev_id=');
    const [allowed] = await logged(t, 'GET', `${M}/getallowedprevprocedure`);
    assert.equal(allowed!.query, 'factory_id=FA000000003&formula_id=FML00000001&classification_id=C00002&process_type=PT00013');
    assert.equal(await t.page.getByLabel('Process Type ID').inputValue(), 'PT00013');

    await t.page.getByLabel('Description').pressSequentially('press tablets');
    await t.page.getByLabel('PROCEDURE DILAKUKAN SECARA MANUAL').check();
    await pick(t.page, 'Machine', 'HIGH SHEAR MIXER F');
    await pick(t.page, 'Holder', 'VIAL RACK 2');
    await pick(t.page, 'Prev Procedure', 'PRC0000002 - MIXING - DRY MIX 10 MINUTES');
    await eventually('second proposal shown', async () => (await step.inputValue()) === '3');
    const proposals = await logged(t, 'GET', `${M}/getnewformulaprocedure`);
    assert.equal(proposals.at(-1)!.query, 'factory_id=FA000000003&formula_id=FML00000001&process_type=PT00013&prev_id=PRC0000002');
    assert.equal(await t.page.getByLabel('Description').inputValue(), 'PRESS TABLETS');
    assert.equal(await t.page.getByRole('combobox', { name: 'Holder' }).inputValue(), 'VIAL RACK 2');

    await t.page.getByRole('button', { name: 'Submit' }).click();
    await t.page.getByText('PRC0000007', { exact: true }).first().waitFor();
    await eventually('the new procedure opens', async () => path(t) === `${FORMULA}/procedure/PRC0000007`);
    assert.equal(await t.page.evaluate(() => localStorage.getItem('ProcedureID')), 'PRC0000007');
    const [add] = await logged(t, 'POST', `${M}/addformulaprocedure`);
    assert.deepEqual(add!.body, {
      formula_id: 'FML00000001',
      factory_id: 'FA000000003',
      instructions: [{ process_type_id: 'PT00013', instruction_set: 'PT00013-DEFAULT' }],
      process_type_id: 'PT00013',
      holder_id: 'HD00002',
      step_no: '3',
      sub_step_no: '1',
      text_in_print: 'PRESS TABLETS',
      manual_yn: 'Y',
      machine_id: 'MC00006',
      previous_procedure_id: 'PRC0000002',
      user_id: 'USR00001',
    });
    await t.page.getByText('FORMULA PROCEDURE DETAILS - PRC0000007').waitFor();
  });

  test('detail: "NO" puts the previous procedure back; "YES" replaces it and opens the list', async (t) => {
    await t.open(`${FORMULA}/procedure/PRC0000003`, { session: session({ ProcedureID: 'PRC0000003' }) });
    const prevCard = card(t, 'Prev Procedure');
    await prevCard.getByText('PRC0000002').waitFor();
    // The procedure first; the others follow its answer.
    const reads = (await t.standin.log({ service: 'main', method: 'GET' }))
      .map((e) => e.path.replace(`${M}/`, ''))
      .filter((p) => p.startsWith('getformulaprocedure') || p === 'getmachinebyprocesstypeid' || p === 'getholders');
    assert.equal(reads[0], 'getformulaprocedurebyid');
    assert.deepEqual(reads.slice(1).sort(), ['getformulaprocedurecompositions', 'getformulaprocedureinstructions', 'getformulaprocedurenexts', 'getformulaprocedureprevs', 'getholders', 'getmachinebyprocesstypeid']);
    const [byId] = await logged(t, 'GET', `${M}/getformulaprocedurebyid`);
    assert.equal(byId!.query, 'factoryid=FA000000003&formulaid=FML00000001&procedureid=PRC0000003&limit=1&page=1');

    await t.page.getByRole('button', { name: 'Replace' }).click();
    const picker = t.page.getByRole('dialog');
    await picker.getByText('PREV PROCEDURE').waitFor();
    await picker.getByRole('row', { name: /PRC0000001/ }).getByRole('button', { name: 'CHOOSE' }).click();
    const confirm = t.page.getByRole('dialog');
    await confirm.getByText('PRC0000001 - DISPENSING - - ANALYTICAL BALANCE E').waitFor();
    await confirm.getByRole('button', { name: 'NO' }).click();
    await prevCard.getByText('PRC0000002').waitFor();
    assert.equal(await prevCard.getByText('PRC0000001').count(), 0, 'the declined row is gone');
    assert.equal((await logged(t, 'POST', `${M}/replaceprevformulaprocedure`)).length, 0);

    await t.page.getByRole('button', { name: 'Replace' }).click();
    await t.page.getByRole('dialog').getByRole('row', { name: /PRC0000001/ }).getByRole('button', { name: 'CHOOSE' }).click();
    // The list opened after the replacement reads with its own notice, which replaces this one.
    const shown = await watchNotices(t.page);
    await t.page.getByRole('dialog').getByRole('button', { name: 'YES' }).click();
    await shown('Success replace prev procedure');
    await eventually('the procedure list opens', async () => path(t) === `${FORMULA}/procedure`);
    const [replace] = await logged(t, 'POST', `${M}/replaceprevformulaprocedure`);
    assert.deepEqual(replace!.body, { factory_id: 'FA000000003', formula_id: 'FML00000001', prev_id: 'PRC0000002', new_prev_id: 'PRC0000001', procedure_id: 'PRC0000003', user_id: 'USR00001' });
  });

  test('detail: a refused replacement shows the text and message, and the card shows the current one again', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/replaceprevformulaprocedure`, { json: { data: 'Failed to replace prev procedure', count: 0, error: { code: 1, message: 'chain is locked' } } });
    await t.open(`${FORMULA}/procedure/PRC0000003`, { session: session({ ProcedureID: 'PRC0000003' }) });
    await card(t, 'Prev Procedure').getByText('PRC0000002').waitFor();
    await t.page.getByRole('button', { name: 'Replace' }).click();
    await t.page.getByRole('dialog').getByRole('row', { name: /PRC0000001/ }).getByRole('button', { name: 'CHOOSE' }).click();
    await t.page.getByRole('dialog').getByRole('button', { name: 'YES' }).click();
    await t.page.getByText('Failed to replace prev procedure : chain is locked').waitFor();
    await card(t, 'Prev Procedure').getByText('PRC0000002').waitFor();
    assert.equal(path(t), `${FORMULA}/procedure/PRC0000003`);
  });

  test('detail: a step\'s parameters within their range are sent whole after "YES"', async (t) => {
    await t.open(`${FORMULA}/procedure/PRC0000002`, { session: session({ ProcedureID: 'PRC0000002' }) });
    await t.page.getByRole('button', { name: 'Unfold INS0000002' }).click();
    await t.page.getByRole('button', { name: 'Edit params of step 1.2' }).click();
    const list = t.page.getByRole('dialog');
    await list.getByText('EDIT INSTRUCTION PARAMS - PRC0000002').waitFor();
    await list.getByRole('button', { name: 'Edit speed' }).click();
    const entry = t.page.getByRole('dialog');
    await entry.getByLabel('Indicator Value (between 2 and 5)').fill('6');
    await entry.getByText('Value must be between 2 and 5').waitFor();
    assert.equal(await entry.getByRole('button', { name: 'Submit' }).isDisabled(), true);
    await entry.getByLabel('Indicator Value (between 2 and 5)').fill('5');
    await entry.getByRole('button', { name: 'Submit' }).click();
    await t.page.getByRole('dialog').getByText('5 RPM').waitFor();
    await t.page.getByRole('dialog').getByRole('button', { name: 'UPDATE' }).click();
    await t.page.getByRole('dialog').getByText('You have entered a Instruction Params').waitFor();
    await t.page.getByRole('dialog').getByRole('button', { name: 'YES' }).click();
    await t.page.getByText('Succeed Edit instruction params').waitFor();
    const [save] = await logged(t, 'POST', `${M}/editformulaprocedureinstructions`);
    const body = save!.body as Record<string, unknown> & { instruction_params: { indicator_key: string; indicator_value: unknown }[] };
    assert.deepEqual(
      { ...body, instruction_params: body.instruction_params.map((e) => [e.indicator_key, e.indicator_value]) },
      {
        factory_id: 'FA000000003', procedure_id: 'PRC0000002', instruction_id: 'INS0000002', instruction_detail_id: 'IND0000002',
        instruction_params: [['speed', '5'], ['duration', 60], ['direction', 'CCW']],
        repeatable_yn: 'N', based_step_on: 'FINISHED', endpoint: 'mixing step 2', user_id: 'USR00001',
      },
    );
  });

  test('composition: a share above the remaining weight cannot be sent; an accepted one is saved and goes back', async (t) => {
    await t.open(`${FORMULA}/procedure/PRC0000001`, { session: session({ ProcedureID: 'PRC0000001' }) });
    await t.page.getByRole('row', { name: /ING00001 - PARACETAMOL/ }).getByRole('button', { name: 'Open Composition' }).click();
    await eventually('composition detail', async () => path(t) === `${FORMULA}/procedure/PRC0000001/composition`);
    // The card's read, then the composition's: the card's path with the ingredient.
    const reads = await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getformulaprocedurecompositions` }, 2);
    assert.equal(reads.at(-1)!.query, 'factoryid=FA000000003&formulaid=FML00000001&procedureid=PRC0000001&ingredient_sku=ING00001');
    const weight = t.page.getByLabel('Weight per Unit');
    await eventually('share shown', async () => (await weight.inputValue()) === '300');
    assert.equal(await t.page.getByLabel('Remaining Weight').inputValue(), '350');

    await t.page.getByRole('button', { name: 'Edit', exact: true }).click();
    await weight.fill('350.5');
    await t.page.getByText('Weight per Unit cannot exceed Remaining Weight 350 MG').waitFor();
    const submit = t.page.getByRole('button', { name: 'Submit' });
    assert.equal(await submit.isDisabled(), true);
    await weight.fill('350');
    const saved = await watchNotices(t.page);
    await submit.click();
    await saved('Success edit procedure composition');
    await eventually('back on the procedure', async () => path(t) === `${FORMULA}/procedure/PRC0000001`);
    const [edit] = await logged(t, 'POST', `${M}/editformulaprocedurecomposition`);
    assert.deepEqual(edit!.body, {
      factory_id: 'FA000000003', formula_id: 'FML00000001', procedure_id: 'PRC0000001', ingredient_sku: 'ING00001', ingredients_name: 'PARACETAMOL',
      weight: '350', unit_name: 'MG', substantial_type: 'ACTIVE INGREDIENT', phase_type: 'FASE DALAM', updated_by: 'USR00001',
    });
  });

  test('detail: a procedure read answered with 500 shows its notice and no crash', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getformulaprocedurebyid`, { status: 500, text: 'not json' });
    await t.open(`${FORMULA}/procedure/PRC0000003`, { session: session({ ProcedureID: 'PRC0000003' }) });
    await t.page.getByText('Failed to get formula procedure details').waitFor();
    await t.page.getByText('FORMULA PROCEDURE DETAILS - PRC0000003').waitFor();
    assert.equal(await t.page.getByRole('button', { name: 'Edit', exact: true }).isDisabled(), true);
  });
});
