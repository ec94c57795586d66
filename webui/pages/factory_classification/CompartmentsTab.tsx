// The hub's compartments: the paged list, the way to a compartment and to a new one under the
// name the service proposes.
import { useCallback, useEffect, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Stack, Tooltip, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import {
  actionsCol,
  col,
  DeleteRowButton,
  ListTable,
  RowAction,
  useDeleteConfirm,
  useListController,
  type WriteNotices,
} from '../../core/list/index.ts';
import { readNotices } from '../../core/notices/index.ts';
import { readOne } from '../../core/services/envelope.ts';
import { FactoryService, type FcCompartmentRow } from '../../core/services/FactoryService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ConfirmDialog } from '../../core/ui/confirm.tsx';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { notify } from '../../core/ui/notify.tsx';
import { PageSizes } from '../../core/ui/paging.ts';
import { useLatestRead } from '../../core/ui/useLatestRead.ts';
import { useBusyReport } from '../../core/ui/useBusyReport.ts';

const READ = readNotices('compartment', {
  networkError: 'Network error: Failed to get data compartments',
  notFoundAsError: true,
});

const PROPOSAL = {
  serverError: 'Server error: Failed to get data for new factory compartment',
  networkError: 'Network error: Failed to get data for new factory compartment',
};

const DELETE: WriteNotices = {
  success: 'Success to delete compartment',
  serverError: 'Server error: Failed to delete compartment',
  networkError: 'Network error: Failed to delete data compartment',
  failureFrom: 'data',
};

/** The name the service proposes for the next compartment; "" when it gives none. */
function useProposedName(classificationId: string): { name: string; reload(): void } {
  const [name, setName] = useState('');
  const latest = useLatestRead();
  const read = useCallback(async () => {
    const ticket = latest.begin();
    const result = await readOne<unknown>(FactoryService.getNewFcCompartment(classificationId), PROPOSAL);
    if (!latest.isCurrent(ticket)) return;
    setName(result.ok && typeof result.value === 'string' ? result.value : '');
    if (result.notice) notify(result.notice.kind, result.notice.text);
  }, [latest, classificationId]);
  const reload = useDebouncedAction(read);
  useEffect(() => reload(), [reload]);
  return { name, reload };
}

export function CompartmentsTab({ classificationId, onBusy }: { classificationId: string; onBusy(busy: boolean): void }) {
  const navigate = useNavigate();
  const base = `/factory_classification/${encodeURIComponent(classificationId)}`;
  const proposal = useProposedName(classificationId);
  const list = useListController<FcCompartmentRow>({
    load: (q) => FactoryService.getCompartmentByFC(classificationId, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.fives,
  });
  const del = useDeleteConfirm<FcCompartmentRow>({
    list: {
      write: async (call, texts) => {
        const result = await list.write(call, texts);
        // The next free name may change with a delete.
        if (result.ok) proposal.reload();
        return result;
      },
    },
    call: (row) => FactoryService.deleteFcCompartment({ factory_classification_id: classificationId, factory_compartment_name: row.factory_compartment_name }),
    notices: DELETE,
    texts: (row) => ({
      kind: 'compartment',
      title: 'Delete Compartment',
      intro: 'Are you sure you want to delete this compartment?',
      values: [],
      question: String(row.factory_compartment_name),
      actionLabel: 'Delete',
    }),
  });
  useBusyReport(onBusy, list.loading || list.saving);

  const open = (name: string, to: string) => {
    sessionStore.setItem(HandOverKey.compartmentName, name);
    void navigate(`${base}/compartment/${to}`);
  };

  return (
    <Box>
      <Stack direction="row" spacing={1} sx={{ alignItems: 'center', mb: 2 }}>
        <Typography variant="h6" sx={{ flexGrow: 1 }}>
          Compartments
        </Typography>
        {hasAccess(Perm.SETTING_FC_COMPARTMENT) && (
          <Tooltip title="Add New Compartment" describeChild>
            <span>
              <Button variant="contained" startIcon={<AddIcon />} disabled={proposal.name === ''} onClick={() => open(proposal.name, 'add')}>
                Add Compartment
              </Button>
            </span>
          </Tooltip>
        )}
      </Stack>
      <ListTable
        list={list}
        rowKey={(row) => String(row.factory_compartment_name)}
        columns={[
          col<FcCompartmentRow>('factory_compartment_name', 'Compartment Name'),
          actionsCol<FcCompartmentRow>((row) => (
            <>
              <RowAction
                label="View Compartment"
                icon={<VisibilityIcon />}
                onClick={() => open(String(row.factory_compartment_name), encodeURIComponent(String(row.factory_compartment_name)))}
              />
              <DeleteRowButton del={del} row={row} label="Delete Compartment" access={Perm.SETTING_FC_COMPARTMENT} />
            </>
          )),
        ]}
        empty={{ title: 'No Compartments Configured', noneLine: 'Add compartments to organize your factory classification' }}
      />
      <ConfirmDialog controller={del.confirm} />
    </Box>
  );
}
