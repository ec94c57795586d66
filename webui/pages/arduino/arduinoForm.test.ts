import { describe, expect, it } from 'vitest';
import { linkEditConfirmable, linkSubmittable, type LinkForm } from './arduinoForm.ts';

const link = (child_id: string, rx_child: string, tx_child: string): LinkForm => ({ child_id, mac_address: '', rx_child, tx_child });

describe('serial link rules', () => {
  it.each([
    ['different ports', link('AR00002', 'RX1', 'TX1'), true, true],
    ['equal ports', link('AR00002', 'RX1', 'RX1'), false, false],
    ['two empty ports count as equal', link('AR00002', '', ''), false, false],
    ['RX with an empty TX: added, not edited', link('AR00002', 'RX1', ''), true, false],
    ['TX with an empty RX: added, not edited', link('AR00002', '', 'TX1'), true, false],
    ['no child', link('', 'RX1', 'TX1'), false, false],
  ])('%s', (_case, v, submittable, editConfirmable) => {
    expect(linkSubmittable(v)).toBe(submittable);
    expect(linkEditConfirmable(v)).toBe(editConfirmable);
  });
});
