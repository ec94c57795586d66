// The level-board test page in Chromium: the pretended load, a drag between levels, naming of added
// items, the last level kept, and a save that reports nothing stored.
import assert from 'node:assert/strict';
import { describe, eventually, test, type E2E } from '../../../tests/e2e/harness.ts';

const levels = (t: E2E) => t.page.getByTestId('board-level');

describe('level board test page', () => {
  test('edits the example board; "Confirm & Save" says it is not stored', async (t) => {
    await t.open('/testing', { session: {} });
    await t.page.getByText('Success get data Instruction Module').waitFor();
    await t.page.getByText('C00001 - QC DISSOLUTION LINE').waitFor();
    await t.page.getByRole('button', { name: 'Edit Hierarchy' }).click();
    await t.page.getByText('Edit Mode').waitFor();

    // Drag "B. Data Processing" by its grip onto level 1's item.
    await levels(t).nth(0).evaluate((e) => e.scrollIntoView({ block: 'start' }));
    const grip = levels(t).nth(1).getByRole('button', { name: 'Drag to reorder' }).first();
    const target = levels(t).nth(0).getByTestId('board-item').first();
    const from = (await grip.boundingBox())!;
    const to = (await target.boundingBox())!;
    await t.page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
    await t.page.mouse.down();
    for (let k = 1; k <= 12; k++) await t.page.mouse.move(from.x + from.width / 2, from.y + ((to.y + to.height / 2 - from.y) * k) / 12);
    await t.page.mouse.up();
    await levels(t).nth(0).getByText('2 instructions').waitFor();
    await levels(t).nth(0).getByTestId('board-item').first().getByText('B. Data Processing').waitFor();
    await levels(t).nth(1).getByText('1 instructions').waitFor();

    // Level 1 now holds B and A: its next item is named C, as level 2's C already is.
    await levels(t).nth(0).getByRole('button', { name: 'Add Instruction' }).click();
    await levels(t).nth(0).getByText('C. New Instruction').waitFor();
    await levels(t).nth(0).getByTestId('board-item').nth(2).getByText('Simple', { exact: true }).waitFor();

    await t.page.getByRole('button', { name: 'Save Changes' }).click();
    const dialog = t.page.getByRole('dialog', { name: 'Confirm Complex Hierarchy Changes' });
    await dialog.getByText('Total Instructions:').waitFor();
    assert.match((await dialog.textContent()) ?? '', /Total Levels: 6.*Total Instructions: 9.*Complex Dependencies: 18/);
    await dialog.getByRole('button', { name: 'Confirm & Save' }).click();
    await t.page.getByText('This example board is not stored: a reload shows the built-in board again').waitFor();
    await t.page.getByText('View Mode').waitFor();
    assert.equal(await t.page.getByText('Success to save instruction module level').count(), 0);
  });

  test('levels are deleted down to the last one', async (t) => {
    await t.open('/testing', { session: {} });
    await t.page.getByRole('button', { name: 'Edit Hierarchy' }).click();
    for (let n = 6; n > 1; n--) {
      await levels(t).first().getByRole('button', { name: 'Delete Level' }).click();
      await eventually(`${n - 1} levels`, async () => (await levels(t).count()) === n - 1);
    }
    await levels(t).first().getByRole('button', { name: 'Delete Level' }).click();
    await t.page.getByText('Cannot delete the last level').waitFor();
    assert.equal(await levels(t).count(), 1);
    await levels(t).first().getByText('Level 6 - System Cleanup').waitFor();
  });
});
