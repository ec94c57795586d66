// Test entry: the run-row parameter editor over the real instruction and formula services, as a
// trial screen opens it on one of its rows. Loads and saves reach the stand-ins.
import { useState } from 'react';
import { Button } from '@mui/material';
import { MemoryRouter } from 'react-router-dom';
import { FormulaService } from '../../../webui/core/services/FormulaService.ts';
import { InstructionArduinoService } from '../../../webui/core/services/InstructionArduinoService.ts';
import { mountEntry } from '../../../webui/core/testing/mountEntry.tsx';
import { RunRowParamsEditor, type ParamsEditorVariant, type ParamsRow } from '../../../webui/domain/trial/RunRowParamsEditor.tsx';

interface TrialRow {
  header_id: string;
  text_in_print?: string;
  instruction_params?: string;
}

const ROW: ParamsRow = { header_id: 'FA000000001,TR00000001,7', text_in_print: 'FILL MEDIUM 900 ML' };

function TrialScreen() {
  const [open, setOpen] = useState<ParamsEditorVariant | null>(null);
  const [rows, setRows] = useState<TrialRow[]>([{ ...ROW, instruction_params: '{"volume":900}' }]);
  return (
    <>
      <ul aria-label="Run rows">
        {rows.map((r) => (
          <li key={r.header_id}>{`${r.header_id}: ${r.instruction_params ?? ''}`}</li>
        ))}
      </ul>
      <Button onClick={() => setOpen('instruction')}>Edit instruction row</Button>
      <Button onClick={() => setOpen('formula')}>Edit formula row</Button>
      <RunRowParamsEditor<TrialRow>
        row={open ? ROW : null}
        variant={open ?? 'instruction'}
        load={(headerId) => (open === 'formula' ? FormulaService.getListTrialFormulaByID(headerId) : InstructionArduinoService.getTrialInstructionByHeaderID(headerId))}
        save={(headerId, entries) =>
          open === 'formula'
            ? FormulaService.editInstructionParams<TrialRow>({ factory_id: 'FA000000001', formula_id: 'FML00000001', trial_id: 'TR00000001', header_id: headerId, instruction_params: entries })
            : InstructionArduinoService.editInstructionParams<TrialRow>({ factory_id: 'FA000000001', trial_id: 'TR00000001', header_id: headerId, instruction_params: entries })
        }
        onRows={setRows}
        onClose={() => setOpen(null)}
      />
    </>
  );
}

mountEntry(
  <MemoryRouter>
    <TrialScreen />
  </MemoryRouter>,
);
