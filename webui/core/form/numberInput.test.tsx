import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { NumberInput } from './fields.tsx';

function Field({ ignoreMinus }: { ignoreMinus: boolean }) {
  const [value, setValue] = useState('12');
  return <NumberInput field={{ value, onChange: setValue }} label="Weight" ignoreMinus={ignoreMinus} decimals={3} />;
}

afterEach(cleanup);

describe('a number field that ignores input containing "-"', () => {
  it.each<[string, boolean, string]>([
    ['-5', true, '12'],
    ['1-2', true, '12'],
    ['-5', false, '5'],
    ['0,12345', true, '0.123'],
  ])('typed %j (ignoreMinus %s) keeps %j', (typed, ignoreMinus, kept) => {
    render(<Field ignoreMinus={ignoreMinus} />);
    const input = screen.getByLabelText('Weight') as HTMLInputElement;
    fireEvent.change(input, { target: { value: typed } });
    expect(input.value).toBe(kept);
  });
});
