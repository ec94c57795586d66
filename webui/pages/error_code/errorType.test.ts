import { describe, expect, it } from 'vitest';
import { errorTypeColor, errorTypeLabel } from './errorType.ts';

describe('error type labels', () => {
  it.each([
    ['PYTHON ERROR', 'Python', 'error'],
    ['ARDUINO ERROR', 'Arduino', 'warning'],
    ['SENSOR FAULT', 'SENSOR FAULT', 'default'],
    ['python error', 'python error', 'default'],
    ['', 'Unknown', 'default'],
    ['  ', 'Unknown', 'default'],
    [null, 'Unknown', 'default'],
    [undefined, 'Unknown', 'default'],
  ])('%j reads %j', (type, label, color) => {
    expect(errorTypeLabel(type)).toBe(label);
    expect(errorTypeColor(type)).toBe(color);
  });
});
