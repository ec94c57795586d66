// The harness sees notices that the next one replaced at once: a wait on the text made before the
// notice passes, a notice shown well before the wait was made does not count, and a text never
// shown fails.
import assert from 'node:assert/strict';
import { describe, NOTICE_SLACK_MS, test, watchNotices, type E2E } from '../harness.ts';

// Shows `first` and, in the same task, lets `second` take over its element, as a burst of notices does.
const replaceAtOnce = (t: E2E, first: string, second: string) =>
  t.page.evaluate(
    ([a, b]) => {
      const e = document.createElement('div');
      e.setAttribute('data-kind', 'success');
      e.setAttribute('data-notice', '1');
      e.textContent = a as string;
      document.body.append(e);
      setTimeout(() => {
        e.setAttribute('data-notice', '2');
        e.textContent = b as string;
      }, 0);
    },
    [first, second] as const,
  );

describe('notices in the harness', () => {
  test('a replaced notice is seen by a text wait and by watchNotices', async (t) => {
    await t.blank();
    const wait = t.page.getByText('Success edit thing T1').waitFor({ timeout: 3000 });
    const watched = await watchNotices(t.page);
    await replaceAtOnce(t, 'Success edit thing T1', 'Success get data thing');
    await wait;
    await watched('Success edit thing T1');
    await watched('Success get data thing');
  });

  test('a notice from well before the wait, or one never shown, does not pass', async (t) => {
    await t.blank();
    await replaceAtOnce(t, 'Success delete thing T2', 'Success get data thing');
    await new Promise((r) => setTimeout(r, NOTICE_SLACK_MS + 200));
    await assert.rejects(t.page.getByText('Success delete thing T2').waitFor({ timeout: 500 }));
    await assert.rejects(t.page.getByText('Never shown').waitFor({ timeout: 500 }));
  });
});
