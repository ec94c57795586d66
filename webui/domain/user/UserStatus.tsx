// An account's status: its chip, and the switch that turns it on or off after a confirmation
// and then changes the row in place.
import { useCallback, type Dispatch, type SetStateAction } from 'react';
import { Box, Chip, Typography } from '@mui/material';
import { runWrite, type WriteNotices } from '../../core/notices/index.ts';
import { AccountService, type UserStatusRequest } from '../../core/services/AccountService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useConfirm, type ConfirmController } from '../../core/ui/confirm.tsx';
import { displayText } from '../../core/ui/displayText.ts';
import { TableSwitch } from '../../core/ui/TableSwitch.tsx';

/** What the switch needs of a row. */
export interface StatusRow {
  user_id: unknown;
  is_active: unknown;
  user_fullname?: unknown;
}

export const isActive = (row: StatusRow): boolean => row.is_active === 'Y';

export function StatusChip({ active }: { active: boolean }) {
  return <Chip size="small" label={active ? 'ACTIVE' : 'INACTIVE'} color={active ? 'success' : 'default'} />;
}

const ACTIVATE: WriteNotices = {
  success: 'User activated',
  serverError: 'Server error: Failed to activate user',
  networkError: 'Network error: Failed to activate user',
  failureFrom: 'data',
};
const DEACTIVATE: WriteNotices = {
  success: 'User deactivated',
  serverError: 'Server error: Failed to deactivate user',
  networkError: 'Network error: Failed to deactivate user',
  failureFrom: 'data',
};

/** The row with its status turned (the list is not read again). */
export function withStatus<Row extends StatusRow>(rows: readonly Row[], userId: unknown, active: boolean): Row[] {
  return rows.map((r) => (r.user_id === userId ? { ...r, is_active: active ? 'Y' : 'N' } : r));
}

export interface StatusSwitchController<Row> {
  ask(row: Row): void;
  confirm: ConfirmController;
}

/**
 * The switch's confirmation and write; the company screens send their company with it.
 * `setRows` is the list's in-place change.
 */
export function useStatusSwitch<Row extends StatusRow>(setRows: Dispatch<SetStateAction<Row[]>>, companyId?: string): StatusSwitchController<Row> {
  const confirm = useConfirm();
  const { ask: askConfirm } = confirm;
  const ask = useCallback(
    (row: Row) => {
      const activate = !isActive(row);
      const word = activate ? 'ACTIVE' : 'INACTIVE';
      const body: UserStatusRequest = {
        ...(companyId !== undefined ? { company_id: companyId } : {}),
        user_id: displayText(row.user_id, ''),
        updated_by: sessionStore.getItem(SessionKey.userId) ?? '',
      };
      askConfirm({
        title: 'Confirm Status Change',
        content: (
          <Box>
            <Typography>{`Are you sure you want to make this user ${word}?`}</Typography>
            <Chip sx={{ mt: 1 }} label={displayText(row.user_fullname, displayText(row.user_id))} />
          </Box>
        ),
        actionLabel: 'Yes',
        onConfirm: async () => {
          const call = () => (activate ? AccountService.activateUserCompany(body) : AccountService.deactivateUserCompany(body));
          const result = await runWrite(call, activate ? ACTIVATE : DEACTIVATE);
          if (result.ok) setRows((rows) => withStatus(rows, row.user_id, activate));
        },
      });
    },
    [askConfirm, setRows, companyId],
  );
  return { ask, confirm };
}

/** The "Active" cell: the switch for users who may change it (it turns after the confirmation). */
export function StatusSwitch<Row extends StatusRow>({ row, status }: { row: Row; status: StatusSwitchController<Row> }) {
  return <TableSwitch checked={isActive(row)} label={`Active ${displayText(row.user_id)}`} onChange={() => status.ask(row)} />;
}
