// One HPLC instruction: view, then edit its function text and its button codes in order.
import { useRef, useState } from 'react';
import { useNavigate, useParams } from 'react-router-dom';
import { Box, Typography } from '@mui/material';
import { Perm } from '../../core/access/permissions.ts';
import { useDetailCard } from '../../core/detail/index.ts';
import { DetailPage, TextInput, useDetailForm, type FormRulesController } from '../../core/form/index.ts';
import type { OneNotices, WriteNotices } from '../../core/notices/index.ts';
import { HplcButtonInstructionService, type HplcInstruction } from '../../core/services/HplcButtonInstructionService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useButtonCodes } from './ButtonCodes.ts';
import { DETAIL_RULES, INSTRUCTION_ID_KEY, instructionBody, toInstructionForm, type InstructionForm } from './instructionForm.ts';
import { useSequenceCard } from './SequenceCard.tsx';

const LOAD: OneNotices = {
  success: 'Successfully loaded HPLC instruction details',
  serverError: 'Server error: Failed to load detail',
  networkError: 'Network error: Failed to load detail',
  failureFrom: 'data',
};
const UPDATE: WriteNotices = {
  success: 'Successfully updated instruction',
  serverError: 'Server error: Failed to update instruction',
  networkError: 'Network error: Failed to update instruction',
  failureFrom: 'data',
};

export default function HplcInstructionDetailPage() {
  const navigate = useNavigate();
  const params = useParams();
  const [instructionId] = useState(() => sessionStore.getItem(INSTRUCTION_ID_KEY) ?? params.hplcInstructionID ?? '');
  const codes = useButtonCodes('detail');
  const rules = useRef<Pick<FormRulesController<InstructionForm>, 'checkAll' | 'reset'>>({ checkAll: () => true, reset: () => undefined });
  const detail = useDetailCard<HplcInstruction, InstructionForm>({
    load: () => HplcButtonInstructionService.getHplcButtonInstructionByID<HplcInstruction>(instructionId),
    toForm: toInstructionForm,
    notices: LOAD,
    // A read (the first, or after "Cancel") starts without messages.
    onLoaded: () => rules.current.reset(),
    save: (f) =>
      HplcButtonInstructionService.editHplcButtonInstruction({
        hplc_instruction_id: instructionId,
        ...instructionBody(f),
        user_id: sessionStore.getItem(SessionKey.userId) ?? '',
      }),
    saveNotices: UPDATE,
    requireChange: false,
    checkBeforeSave: () => rules.current.checkAll(),
    confirmSave: (f) => ({
      title: 'Update HPLC Instruction',
      intro: 'You are about to update instruction:',
      content: (
        <Box sx={{ display: 'flex', flexDirection: 'column', gap: 0.5 }}>
          <Typography sx={{ fontWeight: 'bold' }}>{instructionId}</Typography>
          <Typography>
            <b>Function:</b> {f.function_instruction.trim()}
          </Typography>
          <Typography>
            <b>Sequences:</b> {`${f.sequence.length} steps`}
          </Typography>
        </Box>
      ),
      question: 'This will save all changes made to the instruction configuration.',
      actionLabel: 'Update Instruction',
    }),
    onSaved: () => void navigate('/hplc_instruction'),
  });
  const fields = useDetailForm(detail, DETAIL_RULES);
  rules.current = fields.rules;
  const sequence = useSequenceCard({
    codes: detail.form?.sequence ?? [],
    onChange: (next) => detail.setField('sequence', next),
    editable: detail.editing,
    movable: true,
    options: codes.options,
    loading: codes.loading,
    texts: {
      emptyLine: detail.editing ? 'Add button sequences to configure your HPLC instruction' : 'No sequences configured for this instruction',
      pickLine: 'Select a button code to add to the sequence',
      placeholder: 'Select or type to search...',
    },
    error: detail.editing ? fields.rules.error('sequence') : undefined,
  });

  return (
    <>
      <DetailPage
        guard={Perm.VIEW_HPLCINSTRUCTION}
        detail={detail}
        backTo="/hplc_instruction"
        editAccess={Perm.SETTING_HPLCINSTRUCTION}
        texts={{
          back: 'Back to HPLC Instructions',
          title: 'HPLC Instruction Details',
          description: 'Manage HPLC instruction configuration and sequences',
          card: 'Instruction Information',
          edit: 'Edit Instruction',
          editTooltip: 'Edit Instruction Details',
          spinnerTitle: 'Loading HPLC Instruction...',
        }}
        moreCards={[sequence.card]}
      >
        <TextInput field={fields.field('function_instruction')} label="Function Instruction *" placeholder="Enter function instruction description..." rows={3} upperCase />
      </DetailPage>
      {sequence.dialog}
    </>
  );
}
