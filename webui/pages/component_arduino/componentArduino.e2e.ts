// The component type screens in Chromium against the stand-in: registration landing on the new
// type's detail, an answer without an id, a refused sub-component, and a default among the
// attached indicators only.
import assert from 'node:assert/strict';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';

const M = '/manufacture/master';
const path = (t: E2E) => new URL(t.page.url()).pathname;
const dialog = (t: E2E, title: string) => t.page.getByRole('dialog').filter({ hasText: title });

async function fillRegistration(t: E2E, name: string): Promise<void> {
  await t.open('/component_arduino/add', { session: {} });
  await t.page.getByLabel('Component Name').pressSequentially(name);
  await t.page.getByLabel('Component Classification').click();
  await t.page.getByRole('option', { name: /MOTOR/ }).click();
}

async function openType(t: E2E, id: string): Promise<void> {
  await t.open('/component_arduino', { session: {} });
  await t.page.getByRole('row', { name: new RegExp(id) }).getByRole('button', { name: 'View Details' }).click();
  await eventually('detail route', async () => path(t) === `/component_arduino/${id}`);
  await t.page.getByText('Loading Component Arduino Detail...').waitFor({ state: 'hidden' });
}

describe('component type screens', () => {
  test('registration: a one-letter name is refused, then the new type opens under the id its answer ends in', async (t) => {
    await fillRegistration(t, 'g');
    await t.page.getByRole('button', { name: 'Add Component' }).click();
    await t.page.getByText('Component name must be at least 2 characters').waitFor();
    assert.equal(await t.page.getByText('Confirm Component Registration').count(), 0);
    await t.page.getByLabel('Component Name').press('End');
    await t.page.getByLabel('Component Name').pressSequentially('ear motor');
    await t.page.getByRole('button', { name: 'Add Component' }).click();
    await dialog(t, 'Confirm Component Registration').getByRole('button', { name: 'Confirm Registration' }).click();
    await t.page.getByText('Success add component arduino CT00006').waitFor();
    await eventually('the new type', async () => path(t) === '/component_arduino/CT00006');
    assert.equal(await t.page.evaluate(() => localStorage.getItem('ComponentID')), 'CT00006');
    await eventually('record shown', async () => (await t.page.getByLabel('Component Name').inputValue()) === 'GEAR MOTOR');
    const [save] = await t.standin.waitForLog({ service: 'main', method: 'POST', path: `${M}/savecomponentarduino` });
    assert.deepEqual(save!.body, { component_type_name: 'GEAR MOTOR', component_classification: 'MOTOR', user_id: 'USR00001' });
  });

  test('registration: an answer whose data is not a text shows the success notice and stays on the form', async (t) => {
    await t.standin.answer('main', 'POST', `${M}/savecomponentarduino`, { json: { data: { id: 'CT00006' }, count: 0, error: { code: 0, message: '' } } });
    await fillRegistration(t, 'gear motor');
    await t.page.getByRole('button', { name: 'Add Component' }).click();
    await dialog(t, 'Confirm Component Registration').getByRole('button', { name: 'Confirm Registration' }).click();
    await t.page.getByText('Success to add component arduino').waitFor();
    assert.equal(path(t), '/component_arduino/add');
    assert.equal(await t.page.getByLabel('Component Name').inputValue(), 'GEAR MOTOR');
  });

  test('sub-components: a refused add keeps the dialog filled, the next one reloads the first page', async (t) => {
    await openType(t, 'CT00001');
    const p = t.page;
    await p.locator('#panel-sub').getByText('SCT00002').waitFor();
    await p.locator('#panel-sub').getByRole('button', { name: 'Add Sub Component' }).click();
    const add = dialog(t, 'Add new sub component to CT00001');
    const name = add.getByLabel('Sub Component Name');
    await name.pressSequentially('peristaltic pump 1');
    await add.getByRole('button', { name: 'Add Sub Component' }).click();
    await dialog(t, 'Confirm Add Sub Component').getByRole('button', { name: 'Add Sub Component' }).click();
    await p.getByText('Sub component PERISTALTIC PUMP 1 already exists').waitFor();
    await eventually('confirmation closed', async () => (await p.getByText('Confirm Add Sub Component').count()) === 0);
    assert.equal(await name.inputValue(), 'PERISTALTIC PUMP 1', 'the dialog keeps what was typed');

    await name.fill('peristaltic pump 3');
    await t.standin.clearLog();
    await add.getByRole('button', { name: 'Add Sub Component' }).click();
    await dialog(t, 'Confirm Add Sub Component').getByRole('button', { name: 'Add Sub Component' }).click();
    await p.getByText('Success add sub component arduino SCT00011').waitFor();
    await p.locator('#panel-sub').getByText('PERISTALTIC PUMP 3').waitFor();
    const [read] = await t.standin.waitForLog({ service: 'main', method: 'GET', path: `${M}/getsubcomponentarduinos` });
    assert.equal(read!.query, 'component_type_id=CT00001&page=1&limit=5');
  });

  test('defaults: only the indicators attached to the type are offered', async (t) => {
    await openType(t, 'CT00001');
    const p = t.page;
    await p.getByRole('tab', { name: 'Indicator Defaults' }).click();
    const panel = p.locator('#panel-defaults');
    await panel.getByText('CCW').waitFor();
    await panel.getByRole('button', { name: 'Add Default' }).click();
    const add = dialog(t, 'Add Component Indicator Default');
    await add.getByLabel('Indicator Name').click();
    await p.getByRole('option', { name: 'DIRECTION' }).waitFor();
    const offered = await p.getByRole('option').allInnerTexts();
    assert.deepEqual(offered.sort(), ['COEFF_FLOW_RATE', 'COEFF_VOLUME', 'DIRECTION', 'DURATION', 'SPEED']);
    await p.getByRole('option', { name: 'DIRECTION' }).click();
    await add.getByLabel('Indicator Value').pressSequentially('stop');
    await add.getByRole('button', { name: 'Add Default Value' }).click();
    await dialog(t, 'Confirm Add Component Indicator Default').getByRole('button', { name: 'Add Indicator Default' }).click();
    await p.getByText('Success add component indicator default STOP').waitFor();
    await panel.getByText('STOP').waitFor();
  });

  test('a list read answered with 500 shows its notice and an empty table', async (t) => {
    await t.standin.answer('main', 'GET', `${M}/getcomponentarduinos`, { status: 500, json: {} });
    await t.open('/component_arduino', { session: {} });
    await t.page.getByText('Network error: Failed to get data component arduinos').waitFor();
    await t.page.getByText('Showing 0 of 0 components').waitFor();
  });
});
