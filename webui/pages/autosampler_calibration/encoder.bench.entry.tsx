// Bench entry: the auto-sampler calibration's encoder table with 20 injectors and 200 vials,
// opened in edit mode by its "Edit Encoder" button.
import { MemoryRouter } from 'react-router-dom';
import { mountEntry } from '../../core/testing/mountEntry.tsx';
import { useRowsEditor } from '../../core/ui/useRowsEditor.ts';
import { samplerRows } from './samplerCalibration.ts';
import { SamplerEncoderCard } from './SamplerEncoderCard.tsx';

const ROWS = samplerRows([], 20, 200);

function Bench() {
  const editor = useRowsEditor<(typeof ROWS)[number]>();
  return <SamplerEncoderCard rows={ROWS} editor={editor} canEdit saving={false} onEdit={() => editor.start(ROWS)} onSave={() => undefined} onReset={() => undefined} />;
}

mountEntry(
  <MemoryRouter>
    <Bench />
  </MemoryRouter>,
);
