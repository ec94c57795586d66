// The hub's process steps: add (with the picker), arrange, delete, and the ways to a step's pages.
import { useState, type ReactNode } from 'react';
import { useNavigate } from 'react-router-dom';
import {
  Box,
  Button,
  Chip,
  Dialog,
  DialogActions,
  DialogContent,
  DialogTitle,
  IconButton,
  Stack,
  Tooltip,
  Typography,
} from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import ArrowDownwardIcon from '@mui/icons-material/ArrowDownward';
import ArrowUpwardIcon from '@mui/icons-material/ArrowUpward';
import MemoryIcon from '@mui/icons-material/Memory';
import SettingsIcon from '@mui/icons-material/Settings';
import SwapVertIcon from '@mui/icons-material/SwapVert';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { actionsCol, DeleteRowButton, RowAction, useTicks } from '../../core/list/index.ts';
import type { Column } from '../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { StaticTable } from '../../core/ui/StaticTable.tsx';
import { FactoryClassificationService } from '../../core/services/FactoryClassificationService.ts';
import { writeResult } from '../../core/services/envelope.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ConfirmDialog, useConfirm } from '../../core/ui/confirm.tsx';
import { displayText } from '../../core/ui/displayText.ts';
import { notify } from '../../core/ui/notify.tsx';
import { classificationSettingRoute } from '../../domain/process_type/stepRoutes.ts';
import { appendSteps, canMove, moveStep, type ProcessTypeChoice, type Step } from './classificationRules.ts';
import { ProcessTypePicker, processTypeKey, useProcessTypeChoices } from './ProcessTypePicker.tsx';
import { useBusyReport } from '../../core/ui/useBusyReport.ts';

const HUB_SEARCH = {
  success: 'Success get data process types',
  serverError: 'Server error: Failed to search data process type',
  networkError: 'Network error: Failed to search data process types',
};

const DELETE_STEP = {
  success: 'Process type deleted successfully from factory classification',
  serverError: 'Server error: Failed to delete process type from factory classification',
  networkError: 'Network error: Failed to delete process type from factory classification',
  failureFrom: 'error' as const,
};

export interface ProcessTypesTabProps {
  classificationId: string;
  steps: Step[];
  /** The working copy changed (added or arranged, not yet saved). */
  onChange(steps: Step[]): void;
  /** A cancelled confirmation: back to the steps as loaded. */
  onRestore(): void;
  /** Sends the edit request with these steps; true when saved. */
  onSave(steps: Step[]): Promise<boolean>;
  onDeleted(): void;
  onBusy(busy: boolean): void;
}

export function ProcessTypesTab({ classificationId, steps, onChange, onRestore, onSave, onDeleted, onBusy }: ProcessTypesTabProps) {
  const navigate = useNavigate();
  const canEdit = hasAccess(Perm.SETTING_FACTORYCLASSIFICATION);
  const choices = useProcessTypeChoices(HUB_SEARCH);
  const ticks = useTicks<ProcessTypeChoice>(processTypeKey);
  const [pickerOpen, setPickerOpen] = useState(false);
  const [arranging, setArranging] = useState<Step[] | null>(null);
  const [deleting, setDeleting] = useState(false);
  const confirm = useConfirm();
  useBusyReport(onBusy, choices.list.loading || deleting);

  const askSave = (next: Step[], title: string, intro: string, question: string) =>
    confirm.ask({
      title,
      intro,
      question,
      actionLabel: 'Save',
      actionDisabled: next.length === 0,
      // A failed save keeps the dialog, so the new list is neither lost nor sent later by surprise.
      onConfirm: async () => ((await onSave(next)) ? undefined : false),
      onCancel: onRestore,
    });

  const openPicker = () => {
    ticks.set(steps);
    choices.reopen();
    setPickerOpen(true);
  };

  const addSelected = (rows: ProcessTypeChoice[]) => {
    setPickerOpen(false);
    const { steps: next, added } = appendSteps(steps, rows);
    onChange(next);
    askSave(next, 'Confirm Add Process Types', `You are about to add ${added} process type(s) to this classification.`, 'Are you sure you want to save these changes?');
  };

  const saveArrangement = (next: Step[]) => {
    setArranging(null);
    onChange(next);
    askSave(next, 'Confirm Arrange Steps', 'You have updated the order of process type steps.', 'Are you sure you want to save the new arrangement?');
  };

  const handOver = (step: Step) => {
    sessionStore.setItem(HandOverKey.processTypeId, step.process_type_id);
    sessionStore.setItem(HandOverKey.processTypeName, step.process_type_name);
  };
  const base = `/factory_classification/${encodeURIComponent(classificationId)}`;
  const openSetting = (step: Step) => {
    handOver(step);
    const route = classificationSettingRoute(step.process_type_name);
    if (route) void navigate(`${base}/${route}`);
  };
  const openMachines = (step: Step) => {
    handOver(step);
    void navigate(`${base}/process_type`);
  };

  const deleteConfirm = useConfirm();
  const askDelete = (step: Step) =>
    deleteConfirm.ask({
      title: 'Delete Process Type',
      intro: 'Are you sure you want to delete this process type from the factory classification?',
      values: [
        { label: 'Process Type ID:', value: step.process_type_id },
        { label: 'Process Type Name:', value: step.process_type_name },
      ],
      actionLabel: 'Delete',
      actionColor: 'error',
      onConfirm: async () => {
        setDeleting(true);
        const result = await writeResult(
          FactoryClassificationService.deleteProcessTypeFromFactoryClassification({ classification_id: classificationId, process_type_id: step.process_type_id }),
          DELETE_STEP,
        );
        setDeleting(false);
        // The service's success carries no text of its own here.
        notify(result.ok ? 'success' : 'error', result.ok ? DELETE_STEP.success : result.text);
        if (result.ok) onDeleted();
      },
    });

  const columns: Column<Step>[] = [
    { id: 'step', label: 'Step No', render: (_s, i) => <Chip size="small" color="primary" label={`Step ${i + 1}`} /> },
    {
      id: 'type',
      label: 'Process Type',
      render: (s) => (
        <Box>
          <Typography variant="body2" color="text.secondary">
            {displayText(s.process_type_id)}
          </Typography>
          <Typography variant="body2" sx={{ fontWeight: 600 }}>
            {displayText(s.process_type_name)}
          </Typography>
        </Box>
      ),
    },
    actionsCol<Step>((s) => (
      <>
        <RowAction label="Specification Details" icon={<SettingsIcon />} onClick={() => openSetting(s)} />
        <RowAction label="Machine Arduino Details" icon={<MemoryIcon />} onClick={() => openMachines(s)} />
        <DeleteRowButton
          del={{ ask: askDelete, confirm: deleteConfirm }}
          row={s}
          label="Delete Process Type"
          access={Perm.SETTING_FACTORYCLASSIFICATION}
        />
      </>
    )),
  ];

  return (
    <Box>
      <Stack direction="row" spacing={1} sx={{ alignItems: 'center', mb: 2 }}>
        <Typography variant="h6" sx={{ flexGrow: 1 }}>
          Process Types
        </Typography>
        {canEdit && (
          <>
            <Button variant="contained" startIcon={<AddIcon />} onClick={openPicker}>
              Add Process Type
            </Button>
            <Tooltip title="Edit Steps Order" describeChild>
              <Button variant="outlined" startIcon={<SwapVertIcon />} onClick={() => setArranging(steps)}>
                Arrange Steps
              </Button>
            </Tooltip>
          </>
        )}
      </Stack>
      <StaticTable
        columns={columns}
        rows={steps}
        rowKey={processTypeKey}
        empty={{ title: 'No Process Types Configured', noneLine: 'Add process types to configure your factory classification' }}
      />
      <ProcessTypePicker open={pickerOpen} choices={choices} ticks={ticks} onConfirm={addSelected} onClose={() => setPickerOpen(false)} />
      <ArrangeDialog steps={arranging} onCancel={() => setArranging(null)} onSave={saveArrangement} />
      <ConfirmDialog controller={confirm} />
      <ConfirmDialog controller={deleteConfirm} />
    </Box>
  );
}

function ArrangeDialog({ steps, onCancel, onSave }: { steps: Step[] | null; onCancel(): void; onSave(steps: Step[]): void }) {
  return (
    <Dialog open={steps !== null} onClose={onCancel} maxWidth="sm" fullWidth>
      {steps && <ArrangeBody start={steps} onCancel={onCancel} onSave={onSave} />}
    </Dialog>
  );
}

function arrangeColumns(setRows: (update: (rows: Step[]) => Step[]) => void, count: number): Column<Step>[] {
  const move = (i: number, direction: 'up' | 'down', label: string, icon: ReactNode) => (
    <Tooltip title={label}>
      <span>
        <IconButton aria-label={label} size="small" disabled={!canMove(i, count, direction)} onClick={() => setRows((r) => moveStep(r, i, direction))}>
          {icon}
        </IconButton>
      </span>
    </Tooltip>
  );
  return [
    { id: 'no', label: 'Step No', render: (_s, i) => i + 1 },
    { id: 'type', label: 'Process Type', render: (s) => `${displayText(s.process_type_id)} - ${displayText(s.process_type_name)}` },
    {
      id: 'actions',
      label: 'Actions',
      align: 'right',
      render: (_s, i) => (
        <>
          {move(i, 'up', 'Move Up', <ArrowUpwardIcon fontSize="small" />)}
          {move(i, 'down', 'Move Down', <ArrowDownwardIcon fontSize="small" />)}
        </>
      ),
    },
  ];
}

function ArrangeBody({ start, onCancel, onSave }: { start: Step[]; onCancel(): void; onSave(steps: Step[]): void }) {
  const [rows, setRows] = useState(start);
  return (
    <>
      <DialogTitle>Arrange Process Type Steps</DialogTitle>
      <DialogContent>
        <RowsTable
          columns={arrangeColumns(setRows, rows.length)}
          rows={rows}
          rowKey={(s) => s.process_type_id}
          label="Arrange Process Type Steps"
        />
      </DialogContent>
      <DialogActions>
        <Button onClick={onCancel}>Cancel</Button>
        <Button variant="contained" onClick={() => onSave(rows)}>
          Save Arrangement
        </Button>
      </DialogActions>
    </>
  );
}
