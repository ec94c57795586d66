// The run-row parameter editor in Chromium over the real services and the stand-in: the range
// rules of the entry dialog, the save of the whole list, "NO" dropping the edits, and a failed
// save keeping them.
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { describe, test, type E2E } from '../harness.ts';

const ENTRY = fileURLToPath(new URL('./runRowParams.entry.tsx', import.meta.url));
const M = '/manufacture/master';
const HEADER = 'FA000000001,TR00000001,7';

async function ready(t: E2E, which: 'instruction' | 'formula' = 'instruction'): Promise<Page> {
  await t.seedSession({});
  await t.blank();
  await t.loadEntry(ENTRY);
  await t.page.getByRole('button', { name: `Edit ${which} row` }).click();
  await t.page.getByText('Success get data instruction params').waitFor();
  return t.page;
}

const editorTitle = (p: Page) => p.getByRole('heading', { name: /^EDIT INSTRUCTION PARAMS/ });
const valueCell = (p: Page, key: string) => p.locator(`tr[data-indicator-key="${key}"] td`).nth(1);

async function editValue(p: Page, key: string, typed: string): Promise<void> {
  await p.getByRole('button', { name: `Edit ${key}` }).click();
  await p.getByLabel(/^Indicator Value/).fill(typed);
}

describe('run-row parameter editor', () => {
  test('range rules, an allowed value upper-cased, then YES sends the whole list and takes the rows', async (t) => {
    const p = await ready(t);
    const [load] = await t.standin.waitForLog({ service: 'main', path: `${M}/gettrialinstructionbyheaderid` });
    assert.deepEqual(load!.params, [['header_id', HEADER]]);
    await editorTitle(p).waitFor();
    await p.getByText('FILL MEDIUM 900 ML').waitFor();
    assert.equal(await valueCell(p, 'speed').innerText(), '120 RPM');

    // speed: 10 to 200, given as numbers.
    await editValue(p, 'speed', '250');
    const entry = p.getByRole('dialog', { name: 'Edit Instruction Params', exact: true });
    await entry.getByText('Value must be between 10 and 200').waitFor();
    await entry.getByLabel('Indicator Value (between 10 and 200)').waitFor();
    assert.equal(await entry.getByRole('button', { name: 'Submit' }).isDisabled(), true);
    await entry.getByLabel(/^Indicator Value/).fill('');
    assert.equal(await entry.getByText('Value must be between 10 and 200').count(), 0, 'an empty field shows no message');
    assert.equal(await entry.getByRole('button', { name: 'Submit' }).isDisabled(), true, 'but cannot be submitted');
    await entry.getByLabel(/^Indicator Value/).fill('150');
    await entry.getByRole('button', { name: 'Submit' }).click();
    await entry.waitFor({ state: 'hidden' });
    assert.equal(await valueCell(p, 'speed').innerText(), '150 RPM');

    // pump: ON or OFF.
    await p.getByRole('button', { name: 'Edit pump' }).click();
    await entry.getByLabel('Indicator Value').click();
    assert.deepEqual(await p.getByRole('option').allInnerTexts(), ['ON', 'OFF']);
    await p.getByRole('option', { name: 'OFF' }).click();
    await entry.getByRole('button', { name: 'Submit' }).click();
    await entry.waitFor({ state: 'hidden' });

    await p.getByRole('button', { name: 'UPDATE' }).click();
    await p.getByText('You have entered an Instruction Params').waitFor();
    await p.getByText('Are you sure?').waitFor();
    await p.getByRole('button', { name: 'YES' }).click();
    await p.getByText('Success edit instruction params').waitFor();
    await editorTitle(p).waitFor({ state: 'hidden' });
    await p.getByText(`${HEADER}: {"volume":900,"speed":"150","pump":"OFF","duration":30}`).waitFor();

    const [save] = await t.standin.waitForLog({ service: 'main', path: `${M}/edittrialinstruction` });
    const body = save!.body as { instruction_params: { indicator_key: string; indicator_value: unknown; indicator_min: unknown }[] };
    assert.deepEqual(Object.keys(body), ['factory_id', 'trial_id', 'header_id', 'instruction_params']);
    assert.deepEqual(body.instruction_params.map((e) => [e.indicator_key, e.indicator_value]), [['volume', 900], ['speed', '150'], ['pump', 'OFF'], ['duration', 30]]);
    // Entries go back as the service gave them: the limits given as text stay text.
    assert.equal(body.instruction_params[0]!.indicator_min, '0');
  });

  test('NO sends nothing and the next opening shows the service values (formula trial wording)', async (t) => {
    const p = await ready(t, 'formula');
    await p.getByText('Instruction Params', { exact: true }).waitFor();
    await editValue(p, 'volume', '500');
    await p.getByRole('button', { name: 'Submit' }).click();
    assert.equal(await valueCell(p, 'volume').innerText(), '500 ML');
    await p.getByRole('button', { name: 'UPDATE' }).click();
    await p.getByText('You have entered a Instruction Params').waitFor();
    await p.getByRole('button', { name: 'NO' }).click();
    await editorTitle(p).waitFor({ state: 'hidden' });
    await t.standin.clearLog();

    await p.getByRole('button', { name: 'Edit formula row' }).click();
    await t.standin.waitForLog({ service: 'main', path: `${M}/gettrialformulabyheaderid` });
    await p.getByText('Loading Instruction Params...').waitFor({ state: 'hidden' });
    assert.equal(await valueCell(p, 'volume').innerText(), '900 ML');
    assert.equal((await t.standin.log({ service: 'main', path: `${M}/edittrialformula` })).length, 0);
  });

  test('a failed save shows the message and keeps the dialog with the edited list', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/edittrialinstruction`, { json: { data: null, count: 0, error: { code: 1, message: 'Trial row is running' } } });
    const p = await ready(t);
    await editValue(p, 'duration', '45');
    await p.getByRole('button', { name: 'Submit' }).click();
    await p.getByRole('button', { name: 'UPDATE' }).click();
    await p.getByRole('button', { name: 'YES' }).click();
    await p.getByText('Trial row is running').waitFor();
    await p.getByText('Are you sure?').waitFor({ state: 'hidden' });
    assert.equal(await editorTitle(p).isVisible(), true);
    assert.equal(await valueCell(p, 'duration').innerText(), '45 S');
    await p.getByText(`${HEADER}: {"volume":900}`).waitFor();
  });
});
