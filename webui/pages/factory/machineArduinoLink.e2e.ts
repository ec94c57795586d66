// A factory's machine-Arduino link page in Chromium against the stand-ins.
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const path = (t: E2E) => new URL(t.page.url()).pathname;
const dialog = (p: Page, title: string) => p.getByRole('dialog').filter({ hasText: title });

/** Opens the hub's first DISSOLUTION link, which has home entries stored. */
async function openFirstLink(t: E2E): Promise<void> {
  await t.open('/factory/FA000000001', { session: {} });
  const p = t.page;
  // The steps come with the hub's loads: once they are drawn a tab change is not lost to them.
  await p.locator('#panel-process').getByText('Step 1').waitFor();
  await p.getByRole('tab', { name: 'Machines' }).click();
  const panel = p.locator('#panel-machines');
  await panel.getByRole('button', { name: 'View Machine Arduino' }).first().click();
  await eventually('the link page', () => path(t) === '/factory/FA000000001/MA00001');
  await p.getByText('MACHINE ARDUINO DETAILS - MA00001').waitFor();
}

describe('machine-Arduino link', () => {
  test('a default and a home value edited on the page are saved together, the stored home list kept', async (t) => {
    await openFirstLink(t);
    const p = t.page;
    await p.getByRole('cell', { name: 'speed' }).waitFor();
    await p.getByRole('button', { name: 'EDIT', exact: true }).click();

    await p.getByRole('row', { name: /speed/ }).getByRole('button', { name: 'Edit' }).click();
    const def = dialog(p, 'EDIT REGULATION DEFAULT');
    await def.getByLabel('Indicator Value').fill('60');
    await def.getByRole('button', { name: 'Submit' }).click();
    await p.getByRole('cell', { name: '60 RPM' }).waitFor();

    await p.getByRole('tab', { name: 'Instruction Home' }).click();
    assert.equal(await p.getByLabel('Enable Home').isChecked(), true, 'stored home entries load the switch on');
    await p.getByRole('row', { name: /home_position/ }).getByRole('button', { name: 'Edit' }).click();
    const home = dialog(p, 'EDIT INSTRUCTION HOME');
    const value = home.getByLabel('Indicator Value (between 1 and 10)');
    await value.fill('11');
    await home.getByText('Value must be between 1 and 10').waitFor();
    assert.equal(await home.getByRole('button', { name: 'Submit' }).isDisabled(), true);
    await value.fill('7');
    await home.getByRole('button', { name: 'Submit' }).click();
    await dialog(p, 'You have edited a Instruction Homes').getByRole('button', { name: 'YES' }).click();
    await p.getByRole('cell', { name: '7 MM' }).waitFor();

    await t.standin.clearLog();
    await p.getByRole('button', { name: 'Submit', exact: true }).click();
    await dialog(p, 'You have edited a Machine Arduino').getByRole('button', { name: 'Yes' }).click();
    const [req] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/savemachinearduinos` });
    const body = req!.body as { machine_arduino_id: string; factory_id: string; regulation_default: { indicator_key: string; indicator_value: string }[]; instruction_home: { indicator_key: string; indicator_value: string }[] };
    assert.equal(body.machine_arduino_id, 'MA00001');
    assert.equal(body.factory_id, 'FA000000001');
    assert.equal(body.regulation_default.find((e) => e.indicator_key === 'speed')?.indicator_value, '60');
    assert.deepEqual(body.instruction_home.map((e) => [e.indicator_key, String(e.indicator_value)]), [['home_position', '7'], ['home_speed', '20']]);
    await p.getByText('Success edit data machine arduino').waitFor();
  });

  test('the choice lists name the link\'s own choices, the Arduinos asked with the factory id', async (t) => {
    await openFirstLink(t);
    const [req] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getarduinobyarduinogroup` });
    const q = new URLSearchParams(req!.query);
    assert.equal(q.get('factory_classification_id'), 'FA000000001');
    assert.equal(q.get('arduino_id'), 'AR00001');
  });

  test('a link read answering 500 shows its notice and the page stays drawn', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getmachinearduinobyid`, { status: 500 });
    await t.open('/factory/FA000000001/MA00001', { session: { extra: { MachineArduinoID: 'MA00001', MachineID: 'MC00001' } } });
    await t.page.getByText('Network error: Failed to get data machine arduino details').waitFor();
    await t.page.getByText('MACHINE ARDUINO DETAILS - MA00001').waitFor();
  });
});
