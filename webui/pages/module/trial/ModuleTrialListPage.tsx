// /factory_classification/[factoryClassificationID]/module/trial and /factory/[factoryID]/module/trial:
// the module testing trials of the working classification. The classification tree also selects
// and deletes several at once; both open the classification-tree monitor and creation screen.
import type { ReactElement } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Chip, IconButton, Paper, Stack, Tooltip, Typography } from '@mui/material';
import CancelIcon from '@mui/icons-material/Cancel';
import CheckCircleIcon from '@mui/icons-material/CheckCircle';
import DeleteIcon from '@mui/icons-material/Delete';
import ErrorIcon from '@mui/icons-material/Error';
import PlayCircleIcon from '@mui/icons-material/PlayCircle';
import ScheduleIcon from '@mui/icons-material/Schedule';
import SkipNextIcon from '@mui/icons-material/SkipNext';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { Perm } from '../../../core/access/permissions.ts';
import { useClientTerm } from '../../../core/access/useClientTerm.ts';
import { trialListStatusClass } from '../../../core/events/status.ts';
import {
  actionsCol,
  col,
  DeleteRowButton,
  ListPage,
  RowAction,
  selectCol,
  useDeleteConfirm,
  useListController,
  useRowSelection,
  ValueChip,
  type ListColumn,
} from '../../../core/list/index.ts';
import type { WriteNotices } from '../../../core/notices/index.ts';
import { InstructionModuleService, type ModuleTestingTrial } from '../../../core/services/InstructionModuleService.ts';
import { FactoryKey, SessionKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../../core/ui/breadcrumbs.tsx';
import { IRREVERSIBLE_QUESTION, useConfirm } from '../../../core/ui/confirm.tsx';
import { displayText } from '../../../core/ui/displayText.ts';
import { PageSizes } from '../../../core/ui/paging.ts';
import { TrialHeader } from './TrialHeader.tsx';
import { useMonitorTree } from './useModuleTrialMonitor.ts';
import { bulkDeleteLabel, finishTimeText, startTimeText } from './trialListText.ts';

const READ_FAILED = 'Failed to get data Trial Instruction Module';

const DELETE_NOTICES: WriteNotices = {
  success: 'Success delete Trial Instruction Module',
  serverError: 'Failed to delete Trial Instruction Module',
  networkError: 'Failed to delete Trial Instruction Module',
  failureFrom: 'error',
};

const BULK_NOTICES: WriteNotices = {
  success: 'Success delete Multiple Trial Instruction Module',
  serverError: 'Failed to delete Multiple Trial Instruction Module',
  networkError: 'Failed to delete Multiple Trial Instruction Module',
  failureFrom: 'error',
};

const STATUS_ICONS: Record<string, ReactElement> = {
  IDLE: <ScheduleIcon />,
  ACTIVE: <PlayCircleIcon />,
  ONGOING: <PlayCircleIcon />,
  FINISHED: <CheckCircleIcon />,
  STOPPED: <CancelIcon />,
  SKIP: <SkipNextIcon />,
};

function StatusCell({ status }: { status: unknown }) {
  const word = displayText(status);
  return <Chip size="small" label={word} color={trialListStatusClass(status)} icon={STATUS_ICONS[word] ?? (word.startsWith('ERROR') ? <ErrorIcon /> : undefined)} />;
}

function NotesCell({ notes }: { notes: unknown }) {
  const text = displayText(notes, '');
  return (
    <Tooltip title={text || 'No notes available'}>
      <Typography variant="body2" sx={{ maxWidth: 220, overflow: 'hidden', textOverflow: 'ellipsis', whiteSpace: 'nowrap', fontStyle: text ? undefined : 'italic' }}>
        {text || 'No notes'}
      </Typography>
    </Tooltip>
  );
}

const rowKey = (r: ModuleTestingTrial) => displayText(r.trial_id);

export default function ModuleTrialListPage() {
  const tree = useMonitorTree();
  const navigate = useNavigate();
  const term = useClientTerm();
  const { trail, backdrop } = useBreadcrumbs();
  const classificationId = sessionStore.getItem(FactoryKey.classificationId) ?? '';
  const classificationName = sessionStore.getItem(FactoryKey.classificationName) ?? '';
  const role = sessionStore.getItem(SessionKey.userRole) ?? '';
  const base = `/factory_classification/${classificationId}/module`;

  const list = useListController<ModuleTestingTrial>({
    load: ({ keyword, page, limit }) => InstructionModuleService.getActiveModuleTesting(classificationId, role, keyword, { page, limit }),
    notices: { success: 'Success get data Trial Instruction Module', serverError: READ_FAILED, networkError: READ_FAILED, notFoundCase: false },
    pageSizes: PageSizes.tens,
    reloadAfterWrite: 'samePage',
  });
  const selection = useRowSelection(list.rows, rowKey);
  const bulk = useConfirm();

  const del = useDeleteConfirm<ModuleTestingTrial>({
    list,
    call: (row) => InstructionModuleService.deleteActiveModuleTesting({ factory_classification_id: classificationId, trial_id: displayText(row.trial_id, '') }),
    notices: DELETE_NOTICES,
    texts: (row) => ({
      kind: 'trial module',
      title: 'Confirm Trial Deletion',
      values: [
        { label: 'Trial ID: ', value: displayText(row.trial_id) },
        { label: `${tree === 'factory' ? term('Factory Classification') : 'Factory Classification'}: `, value: classificationName },
      ],
      actionLabel: 'Delete Trial',
    }),
  });

  const askBulk = () => {
    const ids = selection.chosen.map(rowKey);
    bulk.ask({
      title: 'Confirm Bulk Deletion',
      intro: `You are about to delete ${ids.length} selected trial module(s):`,
      content: (
        <>
          <Box component="ul" sx={{ my: 1, maxHeight: 200, overflow: 'auto' }}>
            {ids.map((id) => (
              <li key={id}>{`Trial ID: ${id}`}</li>
            ))}
          </Box>
          <Typography variant="body2">
            <strong>Note:</strong> This action will delete all selected trials permanently.
          </Typography>
        </>
      ),
      question: IRREVERSIBLE_QUESTION,
      actionLabel: bulkDeleteLabel(ids.length),
      actionColor: 'error',
      onConfirm: async () => {
        const result = await list.write(
          () => InstructionModuleService.deleteActiveMultipleModuleTesting({ factory_classification_id: classificationId, trial_ids: ids, role }),
          BULK_NOTICES,
        );
        if (result.ok) selection.clear();
      },
    });
  };

  const columns: ListColumn<ModuleTestingTrial>[] = [
    ...(tree === 'classification' ? [selectCol(selection, (r: ModuleTestingTrial) => `Select ${rowKey(r)}`)] : []),
    col('trial_id', 'Trial ID', (v) => <ValueChip value={v} />),
    col('formula_id', 'Formula ID'),
    col('device_id', 'Device ID'),
    col('machine_id', 'Machine', (v, r) => (
      <Stack spacing={0.5} sx={{ alignItems: 'flex-start' }}>
        <Chip size="small" label={displayText(v)} />
        <Typography variant="caption">{displayText(r.machine_name)}</Typography>
      </Stack>
    )),
    col('notes', 'Notes', (v) => <NotesCell notes={v} />),
    col('start_at', 'Start Time', (v) => startTimeText(v)),
    col('finish_at', 'Finish Time', (v, r) => finishTimeText(r.start_at, v)),
    col('status', 'Status', (v) => <StatusCell status={v} />),
    actionsCol((r) => (
      <Stack direction="row">
        <RowAction label="View Trial Details" icon={<VisibilityIcon />} onClick={() => void navigate(`${base}/trial/${rowKey(r)}`)} />
        <DeleteRowButton del={del} row={r} label="Delete Trial" access={Perm.SETTING_FC_MODULE_TRIAL} />
      </Stack>
    )),
  ];

  const header = (
    <>
      <TrialHeader
        title="Trial Instruction Module"
        description="Monitor and manage all trial instruction modules and their testing processes"
        back="Back to Instruction Modules"
        onBack={() => void navigate(base)}
        chips={[`${classificationId} - ${classificationName}`]}
      />
      <Box sx={{ mb: 2 }}>{trail}</Box>
      {backdrop}
    </>
  );

  const selectionBar = tree === 'classification' && selection.chosen.length > 0 && (
    <Paper variant="outlined" sx={{ display: 'flex', alignItems: 'center', gap: 1, px: 2, py: 1, mb: 1 }} data-testid="selection-bar">
      <Typography sx={{ flexGrow: 1 }}>{`${selection.chosen.length} trial(s) selected`}</Typography>
      <Tooltip title="Delete Selected Trials">
        <IconButton aria-label="Delete Selected Trials" color="error" onClick={askBulk}>
          <DeleteIcon />
        </IconButton>
      </Tooltip>
    </Paper>
  );

  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_FC_MODULE_TRIAL}
      header={header}
      aboveTable={selectionBar}
      texts={{
        title: 'Trial Instruction Module',
        description: 'Monitor and manage all trial instruction modules and their testing processes',
        searchPlaceholder: 'Search by Trial ID, Formula ID, or Device ID...',
        plural: 'trial modules',
        spinnerTitle: 'Loading Trial Modules',
        spinnerMessage: 'Please wait while we fetch the trial data...',
        empty: { title: 'No Trial Modules Found', noneLine: 'No trial modules available in the system' },
      }}
      columns={columns}
      rowKey={rowKey}
      add={{ label: 'Add New Trial', firstLabel: 'Add First Trial', access: Perm.SETTING_FC_MODULE_TRIAL, onAdd: () => void navigate(`${base}/trial/add`) }}
      confirms={[del.confirm, bulk]}
    />
  );
}
