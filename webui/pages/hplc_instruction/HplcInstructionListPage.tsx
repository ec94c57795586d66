// The HPLC instruction list: search (as typed), paged table, view details and delete.
import { useEffect } from 'react';
import { useNavigate } from 'react-router-dom';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { Perm } from '../../core/access/permissions.ts';
import { actionsCol, col, DeleteRowButton, ListPage, RowAction, useDeleteConfirm, useListController, ValueChip, type ListPageTexts } from '../../core/list/index.ts';
import type { ReadNotices, WriteNotices } from '../../core/notices/index.ts';
import { HplcButtonInstructionService, type HplcInstruction } from '../../core/services/HplcButtonInstructionService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { INSTRUCTION_ID_KEY, sequenceText } from './instructionForm.ts';

const TEXTS: ListPageTexts = {
  title: 'HPLC Instruction',
  description: 'Manage and configure HPLC instrument instructions and sequences',
  searchPlaceholder: 'Search by Instruction ID or Function...',
  plural: 'instructions',
  spinnerTitle: 'Loading HPLC Instructions...',
  spinnerMessage: 'Please wait while we fetch the instruction data',
  empty: { title: 'No Instructions Found', noneLine: 'No HPLC instructions available in the system' },
};
const READ: ReadNotices = {
  success: 'Success get HPLC instructions',
  serverError: 'Server error: Failed to get instructions',
  networkError: 'Network error: Failed to get instructions',
  notFound: 'Instructions not found',
};
const DELETE: WriteNotices = {
  success: 'Success delete instruction',
  serverError: 'Server error: Failed to delete instruction',
  networkError: 'Network error: Failed to delete instruction',
  failureFrom: 'data',
};

export default function HplcInstructionListPage() {
  const navigate = useNavigate();
  useEffect(() => sessionStore.removeItem(INSTRUCTION_ID_KEY), []);
  const list = useListController<HplcInstruction>({
    load: (q) => HplcButtonInstructionService.getHplcButtonInstruction<HplcInstruction>(q.keyword, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.fives,
    initialLimit: 10,
  });
  const del = useDeleteConfirm<HplcInstruction>({
    list,
    call: (row) =>
      HplcButtonInstructionService.deleteHplcButtonInstruction({ hplc_instruction_id: displayText(row.hplc_instruction_id, ''), user_id: sessionStore.getItem(SessionKey.userId) ?? '' }),
    notices: DELETE,
    texts: (row) => ({
      kind: 'HPLC instruction',
      actionLabel: 'Delete Instruction',
      values: [
        { label: 'Instruction ID: ', value: row.hplc_instruction_id },
        { label: 'Function: ', value: row.function_instruction },
        { label: 'Sequence: ', value: sequenceText(row.sequence) },
      ],
    }),
  });
  const view = (row: HplcInstruction) => {
    const id = displayText(row.hplc_instruction_id, '');
    sessionStore.setItem(INSTRUCTION_ID_KEY, id);
    void navigate(`/hplc_instruction/${encodeURIComponent(id)}`);
  };

  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_HPLCINSTRUCTION}
      texts={TEXTS}
      upperCaseSearch={false}
      rowKey={(row) => displayText(row.hplc_instruction_id)}
      add={{ label: 'Add New Instruction', firstLabel: 'Add First Instruction', access: Perm.SETTING_HPLCINSTRUCTION, onAdd: () => void navigate('/hplc_instruction/add') }}
      confirms={[del.confirm]}
      columns={[
        col<HplcInstruction>('hplc_instruction_id', 'Instruction ID', (v) => <ValueChip value={v} />),
        col<HplcInstruction>('function_instruction', 'Function Instruction'),
        col<HplcInstruction>('sequence', 'Sequence', (v) => sequenceText(v)),
        actionsCol<HplcInstruction>(
          (row) => (
            <>
              <RowAction label="View Details" icon={<VisibilityIcon />} onClick={() => view(row)} />
              <DeleteRowButton del={del} row={row} label="Delete Instruction" />
            </>
          ),
          { access: Perm.SETTING_HPLCINSTRUCTION },
        ),
      ]}
    />
  );
}
