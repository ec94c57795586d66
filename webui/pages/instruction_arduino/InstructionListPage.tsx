// /factory/[factoryID]/instruction_arduino: the factory's instructions, with the ways to its groups,
// the step simulation, the trial and a new instruction.
import { useEffect } from 'react';
import { useNavigate } from 'react-router-dom';
import { Button, Chip } from '@mui/material';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { Perm } from '../../core/access/permissions.ts';
import { hasAccess } from '../../core/access/hasAccess.ts';
import {
  actionsCol,
  col,
  DeleteRowButton,
  ListPage,
  RowAction,
  useDeleteConfirm,
  useListController,
  type ListPageTexts,
} from '../../core/list/index.ts';
import { InstructionArduinoService, type FactoryInstruction } from '../../core/services/InstructionArduinoService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { instructionStatusColor } from '../../domain/instruction/status.ts';
import { FactoryListHeader, useInstructionContext } from './instructionContext.tsx';
import { INSTRUCTION_DELETE, INSTRUCTIONS_READ } from './instructionNotices.ts';

const TEXTS: ListPageTexts = {
  title: 'INSTRUCTION ARDUINO',
  description: '',
  searchPlaceholder: '',
  plural: 'instructions',
  spinnerTitle: 'Loading Instruction Arduino...',
  empty: { title: 'No Instructions Found', noneLine: 'This factory has no instructions yet' },
};


/** "PT00001 - DISSOLUTION": the id, " -", a space and the name. */
export function processTypeText(row: FactoryInstruction): string {
  return `${displayText(row.process_type_id, '')} - ${displayText(row.process_type_name, '')}`;
}

export default function InstructionListPage() {
  const navigate = useNavigate();
  const ctx = useInstructionContext();
  useEffect(() => sessionStore.removeItem(HandOverKey.instructionId), []);
  const list = useListController<FactoryInstruction>({
    load: (q) => InstructionArduinoService.getAllInstructionArduino(ctx.factoryId, { page: q.page, limit: q.limit }),
    notices: INSTRUCTIONS_READ,
    pageSizes: PageSizes.tens,
  });
  const del = useDeleteConfirm<FactoryInstruction>({
    list,
    call: (row) => InstructionArduinoService.deleteInstructionArduino({ factory_id: ctx.factoryId, instruction_id: displayText(row.instruction_id, '') }),
    notices: INSTRUCTION_DELETE,
    texts: (row) => ({
      kind: 'instruction',
      title: 'Delete Instruction Arduino',
      intro: 'You are about to delete this data:',
      values: [{ label: '', value: `${displayText(row.instruction_id, '')} - ${displayText(row.description, '')}` }],
      question: 'Are you sure to delete this data?',
      actionLabel: 'Yes',
      cancelLabel: 'No',
    }),
  });
  const open = (row: FactoryInstruction) => {
    const id = displayText(row.instruction_id, '');
    sessionStore.setItem(HandOverKey.instructionId, id);
    void navigate(`${ctx.list}/${encodeURIComponent(id)}`);
  };
  const go = (to: string) => () => void navigate(`${ctx.list}/${to}`);

  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_INSTRUCTIONARDUINO}
      texts={TEXTS}
      searchable={false}
      header={<FactoryListHeader title={TEXTS.title} ctx={ctx} />}
      rowKey={(row) => displayText(row.instruction_id)}
      searchActions={
        <>
          <Button variant="outlined" onClick={go('group')}>
            GROUP
          </Button>
          {hasAccess(Perm.SETTING_INSTRUCTIONARDUINO) && (
            <Button variant="outlined" onClick={go('simulation')}>
              STEP SIMULATION
            </Button>
          )}
          {hasAccess(Perm.TRIAL_INSTRUCTIONARDUINO) && (
            <Button variant="outlined" onClick={go('trial')}>
              TRIAL
            </Button>
          )}
        </>
      }
      add={{ label: 'Add', access: Perm.SETTING_INSTRUCTIONARDUINO, onAdd: go('add') }}
      confirms={[del.confirm]}
      columns={[
        col<FactoryInstruction>('default_step_no', 'Default Step No'),
        col<FactoryInstruction>('instruction_id', 'Instruction ID'),
        col<FactoryInstruction>('process_type_id', 'Process Type', (_, row) => processTypeText(row)),
        col<FactoryInstruction>('description', 'Description'),
        col<FactoryInstruction>('status', 'Status', (status) => <Chip size="small" label={displayText(status)} color={instructionStatusColor(status)} />),
        actionsCol<FactoryInstruction>(
          (row) => (
            <>
              <RowAction label="Open Instruction" icon={<VisibilityIcon />} onClick={() => open(row)} />
              <DeleteRowButton del={del} row={row} label="Delete Instruction" />
            </>
          ),
          { label: 'Action', access: Perm.SETTING_INSTRUCTIONARDUINO },
        ),
      ]}
    />
  );
}
