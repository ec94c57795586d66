// The step screen in Chromium against the stand-ins: a parameter edited within its range and the
// whole list saved, the resume merge, "Choose" keeping the stored error handling, and a refused
// save that stays in edit mode with the values.
import assert from 'node:assert/strict';
import { describe, eventually, test, watchNotices, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const STEP = '/factory_classification/C00001/module/1001/detail/100104';
const SESSION = { extra: { InstructionID: '1001', InstructionArduinoDetailID: '100104', ComponentID: 'CT00002' } };

const posts = (t: E2E, p: string) => t.standin.log({ service: 'main', method: 'POST', path: p });
const pause = (ms: number) => new Promise((r) => setTimeout(r, ms));

async function open(t: E2E): Promise<void> {
  await t.open(STEP, { session: SESSION });
  await eventually('the step', async () => (await t.page.getByLabel('Instruction Alias').inputValue()) === 'STEPPER MOTOR STEP 4');
  await t.page.getByRole('cell', { name: 'speed' }).waitFor();
}

describe('step screen', () => {
  test('a parameter within its range is written into the list, and "Confirm & Save" sends the whole list', async (t) => {
    await open(t);
    const p = t.page;
    await p.getByRole('cell', { name: '160 RPM' }).waitFor();
    await p.getByRole('button', { name: 'Edit Instruction' }).click();
    await p.getByText('Edit Mode').waitFor();
    await p.getByRole('button', { name: 'Edit speed' }).click();

    const dialog = p.getByRole('dialog');
    await dialog.getByText('Edit Instruction Parameters').waitFor();
    const value = dialog.getByRole('combobox', { name: 'Indicator Value (between 10 and 200)' });
    const update = dialog.getByRole('button', { name: 'Update Parameter' });
    await value.fill('250');
    await dialog.getByText('The entered value is outside the allowed range. Please enter a value between 10 and 200.').waitFor();
    assert.equal(await update.isDisabled(), true, 'out of range');
    await value.fill('150');
    await update.click();
    await p.getByRole('cell', { name: '150 RPM' }).waitFor();

    await p.getByRole('button', { name: 'Save Changes' }).click();
    await dialog.getByText('You are about to update instruction module details').waitFor();
    await dialog.getByText('This action will update the instruction parameters and may affect connected systems.').waitFor();
    await dialog.getByRole('button', { name: 'Confirm & Save' }).click();
    await p.getByText('Success edit data instruction arduino d').waitFor();
    await p.getByText('View Mode').waitFor();
    const [save] = await posts(t, `${M}/saveinstructionarduinod`);
    const body = save!.body as Record<string, unknown>;
    assert.deepEqual(
      (body.instruction_params as { indicator_key: string; indicator_value: unknown }[]).map((e) => [e.indicator_key, e.indicator_value]),
      [['speed', 150], ['duration', 40], ['direction', 'CW']],
    );
    assert.deepEqual(
      [body.instruction_arduino_detail_id, body.instruction_id, body.factory_classification_id, body.step_no, body.component_type_id, body.sub_component_type_id, body.instruction_alias, body.user_id],
      ['100104', '1001', 'C00001', 4, 'CT00002', 'SCT00004', 'STEPPER MOTOR STEP 4', 'USR00001'],
    );
  });

  test('resume: stored 1 and 3, untick 1, tick 2 sends 3 then 2; "Choose" keeps the stored steps and mechanism', async (t) => {
    await open(t);
    const p = t.page;
    const dialog = p.getByRole('dialog');
    await p.getByText('STEPPER MOTOR STEP 3', { exact: true }).waitFor();
    await t.standin.clearLog();
    await p.getByRole('button', { name: 'Add Mapping' }).click();
    await dialog.getByText('Choose Resume Mapping Instructions').waitFor();
    // The candidates are read again as the dialog opens; its notice comes before the save's.
    await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getinstructionarduinodetails` });
    await pause(300);
    await dialog.getByText('Select instruction modules with step numbers lower than current step (4) for resume mapping').waitFor();
    await dialog.getByText('2 items selected').waitFor();
    await dialog.getByRole('checkbox', { name: 'Select 100101' }).uncheck();
    await dialog.getByRole('checkbox', { name: 'Select 100102' }).check();
    await dialog.getByRole('button', { name: 'Add Selected (2)' }).click();
    await p.getByText('Success save resume mapping').waitFor();
    const [resume] = await posts(t, `${M}/saveinstructionforresume`);
    assert.deepEqual(resume!.body, {
      factory_classification_id: 'C00001',
      instruction_id: '1001',
      instruction_detail_id: '100104',
      resume_instructions: [
        { instruction_arduino_detail_id: '100103', instruction_id: '1001' },
        { instruction_arduino_detail_id: '100102', instruction_id: '1001' },
      ],
      user_id: 'USR00001',
    });

    await p.getByRole('tab', { name: 'Error Handling' }).click();
    await p.getByText('FLUSH LINE').waitFor();
    await t.standin.clearLog();
    await p.getByRole('button', { name: 'Choose' }).click();
    await dialog.getByText('Choose Error Handling Instructions').waitFor();
    await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getinstructionarduinodetails` });
    await pause(300);
    assert.equal(await dialog.getByRole('checkbox', { name: 'Select 100102' }).isChecked(), true, 'the stored step starts ticked');
    await dialog.getByRole('checkbox', { name: 'Select 100101' }).check();
    await dialog.getByRole('button', { name: 'Add Selected (3)' }).click();
    await p.getByText('Success save error handling instructions').waitFor();
    const [chosen] = await posts(t, `${M}/saveinstructionforerrorhandling`);
    assert.deepEqual((chosen!.body as { error_handling_instructions: { instruction_arduino_detail_id: string }[] }).error_handling_instructions.map((r) => r.instruction_arduino_detail_id), ['100102', 'EH00001', '100101']);
    await p.getByText('FLUSH LINE').waitFor();
  });

  test('a save answered with code 1 shows its data and stays in edit mode with the values', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/saveinstructionarduinod`, { json: { data: 'Step number already used', count: 0, error: { code: 1, message: 'duplicate' } } });
    await open(t);
    const p = t.page;
    await p.getByRole('button', { name: 'Edit Instruction' }).click();
    const alias = p.getByLabel('Instruction Alias');
    await alias.fill('');
    await alias.pressSequentially('turn slowly');
    await p.getByRole('button', { name: 'Save Changes' }).click();
    const refused = await watchNotices(p);
    await p.getByRole('dialog').getByRole('button', { name: 'Confirm & Save' }).click();
    await refused('Step number already used');
    await p.getByText('Edit Mode').waitFor();
    assert.equal(await alias.inputValue(), 'TURN SLOWLY');
    assert.equal(await alias.isDisabled(), false);
  });
});
