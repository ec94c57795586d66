import { describe, expect, it } from 'vitest';
import { tcpAboveMain } from './ports.ts';

describe('TCP port against the main port', () => {
  it.each([
    ['50', '51', true],
    ['50', '50', false],
    ['10', '9', false],
    ['9', '10', true],
    ['100', '99', false],
    ['', '5', false],
    ['5', '', false],
  ])('main %j, TCP %j: above %s', (port, tcp, above) => {
    expect(tcpAboveMain(port, tcp)).toBe(above);
  });
});
