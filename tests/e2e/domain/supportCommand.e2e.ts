// The device-command kit in Chromium against the stand-in device core: the command's body as the
// core receives it, replies on the registered channel clearing their waits, and a failed send.
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { describe, test, type E2E } from '../harness.ts';

const ENTRY = fileURLToPath(new URL('./supportCommand.entry.tsx', import.meta.url));
const COMMAND = '/manufacture/server/core/main/supportmechanism';
const EVENT = 'updatedata/supportmechanism';

async function ready(t: E2E): Promise<void> {
  await t.seedSession({ extra: { ProcessTypeID: 'PT00021' } });
  await t.blank();
  await t.loadEntry(ENTRY);
  await t.standin.waitForRegistrations(1);
}

describe('device command kit', () => {
  test('a command goes out with its body in order; its reply clears the countdown', async (t) => {
    await ready(t);
    const p = t.page;
    await p.getByRole('button', { name: 'Refresh 3' }).click();
    const [sent] = await t.standin.waitForLog({ service: 'core', method: 'POST', path: COMMAND });
    const body = sent!.body as Record<string, unknown>;
    assert.deepEqual(Object.keys(body), ['factory_id', 'factory_classification_id', 'process_type_id', 'position_id', 'purpose', 'objective', 'user_id']);
    assert.deepEqual(body, { factory_id: 'FA000000001', factory_classification_id: 'C00001', process_type_id: 'PT00021', position_id: [3], purpose: 'CHECK_LEVEL', objective: 'CONTAINERS', user_id: 'USR00001' });
    await p.getByText('Refreshing position 3...').waitFor();
    await p.getByTestId('ring-3').getByRole('timer').waitFor();
    assert.equal(await p.getByRole('button', { name: 'Refresh 3' }).isDisabled(), true, 'held while it waits');

    // A reply without its purpose and one for another purpose change nothing.
    await t.standin.emit(EVENT, [{ position_id: 3, status: 'EMPTY' }, { position_id: 3, status: 'EMPTY', header_id: 'FA000000001,C00001,SCAN,COLUMN,1' }]);
    await t.standin.emit(EVENT, { position_id: 3, status: 'FULL', header_id: 'FA000000001,C00001,CHECK_LEVEL,CONTAINERS,20250101120000' });
    await p.getByText('Position 3: FULL').waitFor();
    await p.getByTestId('ring-3').getByRole('timer').waitFor({ state: 'detached' });
    assert.equal(await p.getByRole('button', { name: 'Refresh 3' }).isDisabled(), false);

    await p.getByRole('button', { name: 'Open lid' }).click();
    const sends = await t.standin.waitForLog({ service: 'core', method: 'POST', path: COMMAND }, 2);
    assert.deepEqual([(sends[1]!.body as Record<string, unknown>).objective, (sends[1]!.body as Record<string, unknown>).position_id], ['REVOLVER', []]);
    await t.standin.emit(EVENT, [{ position_id: 0, status: 'JAMMED', header_id: 'FA000000001,C00001,OPEN_LOCK,REVOLVER,20250101120001' }]);
    await p.getByText('Failed to open lid: JAMMED').waitFor();
  });

  test('a failed send shows the page\'s text and releases the control', async (t) => {
    await t.standin.answer('core', 'POST', COMMAND, { status: 500, json: { message: 'core down' } });
    await ready(t);
    const p = t.page;
    await p.getByRole('button', { name: 'Refresh 3' }).click();
    await p.getByText('Failed to refresh position 3').waitFor();
    await p.getByTestId('ring-3').getByRole('timer').waitFor({ state: 'detached' });
    assert.equal(await p.getByRole('button', { name: 'Refresh 3' }).isDisabled(), false);
  });
});
