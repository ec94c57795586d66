// HPLC instruction creation: a function text and at least one button code, confirmed before saving.
import { Box, Chip, Typography } from '@mui/material';
import { Perm } from '../../core/access/permissions.ts';
import { CreatePage, TextInput, useForm } from '../../core/form/index.ts';
import type { WriteNotices } from '../../core/notices/index.ts';
import { HplcButtonInstructionService } from '../../core/services/HplcButtonInstructionService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useButtonCodes } from './ButtonCodes.ts';
import { CREATE_RULES, EMPTY_INSTRUCTION, instructionBody, type InstructionForm } from './instructionForm.ts';
import { useSequenceCard } from './SequenceCard.tsx';

const CREATE: WriteNotices = {
  success: 'Success add instruction',
  serverError: 'Server error: Failed to add instruction',
  networkError: 'Network error: Failed to add instruction',
  failureFrom: 'data',
};

export function InstructionSummary({ values }: { values: InstructionForm }) {
  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', gap: 1 }}>
      <Typography sx={{ fontWeight: 'bold' }}>Function Instruction:</Typography>
      <Typography>{values.function_instruction.trim()}</Typography>
      <Typography sx={{ fontWeight: 'bold' }}>{`Sequence (${values.sequence.length} steps):`}</Typography>
      <Box sx={{ display: 'flex', flexWrap: 'wrap', gap: 1 }}>
        {values.sequence.map((code, k) => (
          <Chip key={k} size="small" label={`${k + 1}. ${code}`} />
        ))}
      </Box>
    </Box>
  );
}

export default function HplcInstructionAddPage() {
  const form = useForm(EMPTY_INSTRUCTION, CREATE_RULES);
  const codes = useButtonCodes('create');
  const sequence = useSequenceCard({
    codes: form.values.sequence,
    onChange: (next) => form.setField('sequence', next),
    editable: true,
    movable: false,
    options: codes.options,
    loading: codes.loading,
    texts: { emptyLine: 'Add button sequences to define the HPLC instruction workflow', placeholder: 'Select or type button code...' },
    error: form.rules.error('sequence'),
  });
  return (
    <>
      <CreatePage
        guard={Perm.SETTING_HPLCINSTRUCTION}
        form={form}
        backTo="/hplc_instruction"
        texts={{
          back: 'Back to HPLC Instruction',
          title: 'Add New HPLC Instruction',
          description: 'Create a new HPLC instruction with function and sequence configuration',
          card: 'Instruction Information',
          create: 'Create Instruction',
          spinnerTitle: 'Processing Instruction...',
          spinnerMessage: 'Please wait while we create your HPLC instruction',
        }}
        canCreate={(v) => v.function_instruction.trim() !== '' && v.sequence.length > 0}
        confirm={(v) => ({
          title: 'Confirm HPLC Instruction Creation',
          intro: 'Please review the instruction details before proceeding:',
          content: <InstructionSummary values={v} />,
          question: 'Are you sure you want to create this HPLC instruction?',
          actionLabel: 'Confirm Creation',
        })}
        save={(v) => HplcButtonInstructionService.addHplcButtonInstruction({ ...instructionBody(v), user_id: sessionStore.getItem(SessionKey.userId) ?? '' })}
        notices={CREATE}
        moreCards={[sequence.card]}
      >
        <TextInput field={form.field('function_instruction')} label="Function Instruction *" placeholder="Enter function instruction description..." rows={3} upperCase />
      </CreatePage>
      {sequence.dialog}
    </>
  );
}
