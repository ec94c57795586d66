// The device core's event channel from the interface's origin: registration, events, and the
// client finding its way back after the stand-in cuts the connection.
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { eventually, test } from '../harness.ts';
import type { ChannelApi } from './channelEntry.ts';

const ENTRY = fileURLToPath(new URL('./channelEntry.ts', import.meta.url));
declare const __channel: ChannelApi;

test('event channel: registers, receives events, and registers again after a drop', async (t) => {
  await t.blank();
  await t.loadEntry(ENTRY);
  await t.page.evaluate(() => __channel.open());
  const [first] = await t.standin.waitForRegistrations(1);
  assert.deepEqual(first!.payload, { service: 'FRONTEND', port: '0000' });

  const payload = { data_instruction: [{ header_id: 'FA000000001,C00001,TR00000001,1001,1', instruction_status: 'ONGOING' }] };
  assert.equal(await t.standin.emit('updatedata/instructionsuccess', payload), 1);
  const got = await eventually('the event in the page', () => t.page.evaluate(() => __channel.seen[0]));
  assert.deepEqual(got, { event: 'updatedata/instructionsuccess', payload });

  assert.equal((await t.standin.drop('sockets')).sockets, 1);
  const regs = await t.standin.waitForRegistrations(2, 9000);
  assert.notEqual(regs[1]!.socketId, regs[0]!.socketId, 'a new connection registered');
  await t.page.evaluate(() => __channel.close());
}, { timeoutMs: 20_000 });
