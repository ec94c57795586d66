// The machine screens in Chromium against the stand-in: creation with its rules, deactivation with
// a reason, the one-time barcode and its print window, and a refused save that keeps the form.
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const path = (t: E2E) => new URL(t.page.url()).pathname;
const posts = (t: E2E, p: string) => t.standin.log({ service: 'main', method: 'POST', path: p });

async function pick(t: E2E, label: string, option: string) {
  await t.page.getByRole('combobox', { name: label }).click();
  await t.page.getByRole('option', { name: option, exact: true }).click();
}

/** Keeps the print window open for the test: printing and closing are counted instead. */
async function watchPrinting(page: Page) {
  await page.evaluate(() => {
    const w = window as unknown as { __printed: number; __closed: number };
    w.__printed = 0;
    w.__closed = 0;
    const open = window.open.bind(window);
    window.open = (...args: Parameters<typeof window.open>) => {
      const popup = open(...args);
      if (popup) {
        popup.print = () => void (w.__printed += 1);
        popup.close = () => void (w.__closed += 1);
      }
      return popup;
    };
  });
}
const counts = (page: Page) => page.evaluate(() => {
  const w = window as unknown as { __printed: number; __closed: number };
  return [w.__printed, w.__closed];
});

/** The detail page is reached from the list, as users reach it. */
async function openDetail(t: E2E, id: string) {
  await t.open('/machine', { session: {} });
  await t.page.getByRole('row', { name: new RegExp(id) }).getByRole('button', { name: 'View Details' }).click();
  await eventually('detail route', async () => path(t) === `/machine/${id}`);
}

describe('machine screens', () => {
  test('create: the rules are checked, 2.5 months go as 2 and the type goes by name', async (t) => {
    await t.open('/machine/add', { session: {} });
    await t.page.getByText('Machine Information').waitFor();
    await t.page.getByRole('button', { name: 'Add Machine' }).click();
    for (const message of ['Machine name is required', 'Process type is required', 'Machine type is required', 'Machine capacity is required', 'Machine specification is required', 'Machine details are required', 'Calibration schedule is required']) {
      await t.page.getByText(message).waitFor();
    }
    assert.equal(await t.page.getByText('Confirm Machine Registration').count(), 0);

    await t.page.getByLabel('Machine Name *').pressSequentially('paddle tester');
    await pick(t, 'Process Type *', 'DISSOLUTION');
    await pick(t, 'Machine Type *', 'DISSOLUTION TESTER');
    await t.page.getByLabel('Machine Capacity *', { exact: true }).fill('0');
    await t.page.getByText('Capacity must be greater than 0').waitFor();
    await t.page.getByLabel('Machine Capacity *', { exact: true }).fill('900');
    await pick(t, 'Machine Capacity Unit *', 'ML');
    await t.page.getByLabel('Schedule Calibrate Repeat (Months) *').fill('2.5');
    await t.page.getByPlaceholder('Enter machine specifications and technical details...').fill('usp apparatus 2');
    await t.page.getByPlaceholder('Enter detailed description, features, and operational notes...').fill('Bench 4, next to the sink');
    await t.page.getByRole('button', { name: 'Add Machine' }).click();

    const dialog = t.page.getByRole('dialog');
    await dialog.getByText('Confirm Machine Registration').waitFor();
    await dialog.getByText('Every 2 months').waitFor();
    await dialog.getByText('900 ML').waitFor();
    await dialog.getByRole('button', { name: 'Confirm Registration' }).click();
    await t.page.getByText('Success add machine MC00009').waitFor();
    await eventually('back on the list', async () => path(t) === '/machine');
    const [save] = await posts(t, `${M}/savemachine`);
    assert.deepEqual(save!.body, {
      machine_name: 'PADDLE TESTER',
      machine_type: 'DISSOLUTION TESTER',
      machine_capacity: 900,
      machine_capacity_unit: 'ML',
      machine_detail: 'Bench 4, next to the sink',
      machine_spec: 'USP APPARATUS 2',
      process_type_id: 'PT00021',
      schedule_calibrate_repeat_month: 2,
      user_id: 'USR00001',
    });
  });

  test('deactivate: the reason is marked from the start, blanks keep "Set Inactive" off, the reason goes trimmed', async (t) => {
    await t.open('/machine', { session: {} });
    await t.page.getByText('Showing 8 of 8 machines').waitFor();
    const row = t.page.getByRole('row', { name: /MC00003/ });
    // "true" counts as active; the action's tooltip names the state the machine is in.
    await row.getByText('ACTIVE', { exact: true }).waitFor();
    await row.getByRole('button', { name: 'Set Machine Active' }).click();
    const dialog = t.page.getByRole('dialog');
    await dialog.getByRole('heading', { name: 'Set Machine Inactive' }).waitFor();
    await dialog.getByText('Reason is required to set machine inactive').waitFor();
    const reason = dialog.getByLabel('Inactive Reason');
    await reason.fill('   ');
    assert.equal(await dialog.getByRole('button', { name: 'Set Inactive' }).isDisabled(), true);
    await reason.fill('  pump seal leaking ');
    await dialog.getByRole('button', { name: 'Set Inactive' }).click();
    await t.page.getByText('Success set machine MC00003 inactive').waitFor();
    await row.getByText('INACTIVE', { exact: true }).waitFor();
    await row.getByRole('button', { name: 'Set Machine Deactive' }).waitFor();
    assert.deepEqual((await posts(t, `${M}/inactivemachine`))[0]!.body, { machine_id: 'MC00003', user_id: 'USR00001', inactive_reason: 'pump seal leaking' });
  });

  test('barcode: generated once, then printed in its own window', async (t) => {
    await openDetail(t, 'MC00004');
    await t.page.getByText('No barcode generated for this machine').waitFor();
    await t.page.getByRole('button', { name: 'Edit Machine' }).click();
    await t.page.getByText('Edit Mode').waitFor();
    assert.equal(await t.page.getByRole('button', { name: 'Generate Barcode' }).count(), 0, 'no generation in edit mode');
    await t.page.getByRole('button', { name: 'Cancel' }).click();

    await t.page.getByRole('button', { name: 'Generate Barcode' }).click();
    await t.page.getByText('Barcode generated successfully').waitFor();
    await t.page.getByRole('img', { name: 'Barcode MC-0004' }).waitFor();
    assert.equal(await t.page.getByRole('button', { name: 'Generate Barcode' }).count(), 0);
    assert.deepEqual((await posts(t, `${M}/generate-machine-barcode`))[0]!.body, { machine_id: 'MC00004' });

    await watchPrinting(t.page);
    const [popup] = await Promise.all([t.page.waitForEvent('popup'), t.page.getByRole('button', { name: 'Print Barcode' }).click()]);
    await popup.locator('.text').waitFor({ state: 'attached' });
    assert.equal(await popup.title(), '4×3cm Barcode');
    assert.equal(await popup.locator('.text').textContent(), 'MC-0004');
    assert.match((await popup.locator('img').getAttribute('src')) ?? '', /^data:image\/png;base64,/);
    await eventually('printed, then closed', async () => JSON.stringify(await counts(t.page)) === '[1,1]');
  });

  test('a barcode text holding markup is printed as text', async (t) => {
    const markup = '<b>MC-9</b><img src=x onerror="document.title=1">';
    await t.standin.answer('main', 'GET', `${M}/getmachinesbyid`, {
      json: { data: { machine_id: 'MC00001', machine_name: 'X', barcode: markup, barcode_image_base64: 'iVBORw0KGgo=' }, count: 1, error: { code: 0, message: '' } },
    });
    await openDetail(t, 'MC00001');
    await t.page.getByText(markup, { exact: true }).waitFor();
    await watchPrinting(t.page);
    const [popup] = await Promise.all([t.page.waitForEvent('popup'), t.page.getByRole('button', { name: 'Print Barcode' }).click()]);
    await popup.locator('.text').waitFor({ state: 'attached' });
    assert.equal(await popup.locator('.text').textContent(), markup);
    assert.equal(await popup.locator('b').count(), 0, 'no element made of the text');
    assert.equal(await popup.locator('img').count(), 1, 'only the label image');
  });

  test('a refused change shows the answer and keeps the edited fields', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/savemachine`, { json: { data: 'Machine name already used', count: 0, error: { code: 1, message: 'duplicate' } } });
    await openDetail(t, 'MC00002');
    const name = t.page.getByLabel('Machine Name', { exact: true });
    await eventually('record shown', async () => (await name.inputValue()) === 'HPLC SYSTEM B');
    await t.page.getByRole('button', { name: 'Edit Machine' }).click();
    await name.fill('hplc system b2');
    await t.page.getByRole('button', { name: 'Save Changes' }).click();
    await t.page.getByRole('dialog').getByRole('button', { name: 'Update' }).click();
    await t.page.getByText('Machine name already used').waitFor();
    await t.page.getByText('Edit Mode').waitFor();
    assert.equal(await name.inputValue(), 'HPLC SYSTEM B2');
    const body = (await posts(t, `${M}/savemachine`))[0]!.body as Record<string, unknown>;
    assert.deepEqual([body.machine_id, body.factory_id, body.factory_classification_id], ['MC00002', 'FA000000001', 'C00001']);
  });

  test('a list read answered with 500 shows its notice and an empty table', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getmachinefactorydetails`, { status: 500, json: { message: 'Internal Server Error' } });
    await t.open('/machine', { session: {} });
    await t.page.getByText('Network error: Failed to get data machine').waitFor();
    await t.page.getByText('No Machines Found').waitFor();
  });
});
