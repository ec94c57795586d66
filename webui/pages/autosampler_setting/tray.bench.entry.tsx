// Bench entry: the vial grid of a 100 x 26 tray and the encoder table of its 104 positions in
// edit mode, each mounted on demand so the bench can time its first draw.
import { useState } from 'react';
import { MemoryRouter } from 'react-router-dom';
import { mountEntry } from '../../core/testing/mountEntry.tsx';
import { EncoderPositions } from './EncoderPositions.tsx';
import { positionsFrom } from './samplerRules.ts';
import { VialGrid } from './VialGrid.tsx';

const TRAY = { total_row_vial: 100, total_column_vial: 26, total_row_active: 80, total_column_active: 20 };
const ROWS = positionsFrom([], 2, TRAY.total_row_vial);

function Bench() {
  const [shown, setShown] = useState<'none' | 'grid' | 'encoder'>('none');
  return (
    <>
      <button onClick={() => setShown('grid')}>grid</button>
      <button onClick={() => setShown('encoder')}>encoder</button>
      <button onClick={() => setShown('none')}>clear</button>
      {shown === 'grid' && <VialGrid tray={TRAY} />}
      {shown === 'encoder' && (
        <EncoderPositions
          classificationId="C00001"
          processTypeId="PT00024"
          rows={ROWS}
          injectors={2}
          canEdit
          settingEditing={false}
          reload={() => Promise.resolve(ROWS)}
          onSaved={() => undefined}
          onBusy={() => undefined}
        />
      )}
    </>
  );
}

mountEntry(
  <MemoryRouter>
    <Bench />
  </MemoryRouter>,
);
