// /factory_classification/[factoryClassificationID]/module and /factory/[factoryID]/module: the
// classification's instruction modules as cards, filtered by process type or machine type. The
// classification tree also orders modules and their steps and deletes modules; the factory tree
// only reads.
import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Card, CardContent, Chip, Stack, Tooltip, Typography } from '@mui/material';
import DeleteIcon from '@mui/icons-material/Delete';
import SwapVertIcon from '@mui/icons-material/SwapVert';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm, type PermissionId } from '../../core/access/permissions.ts';
import { useClientTerm } from '../../core/access/useClientTerm.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { SortableCards, SortableRows } from '../../core/dnd/index.ts';
import { SelectInput } from '../../core/form/fields.tsx';
import { useOneRead } from '../../core/form/useOneRead.ts';
import { RowAction, useDeleteConfirm, useListController, type WriteNotices } from '../../core/list/index.ts';
import type { ReadNotices } from '../../core/notices/texts.ts';
import type { ClassificationStep, FactoryClassification } from '../../core/services/FactoryClassificationService.ts';
import { FactoryClassificationService } from '../../core/services/FactoryClassificationService.ts';
import { InstructionArduinoService } from '../../core/services/InstructionArduinoService.ts';
import { InstructionModuleService } from '../../core/services/InstructionModuleService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ConfirmDialog } from '../../core/ui/confirm.tsx';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { ModuleCard, ModuleCards, moduleKey, moduleStepColumns, type ModuleCardRow, type ModuleCardStep } from '../../domain/module/ModuleCards.tsx';
import { renumberSteps } from './moduleRules.ts';
import { useModuleContext, useModuleTree, type ModuleContext, type ModuleTree } from './moduleTree.ts';
import { ClassificationChip, machineTypeOptions, processTypeOptions, useMachineTypes, usePageTop } from './parts.tsx';

const MODULES: ReadNotices = {
  success: 'Success get data Instruction Module',
  notFound: 'Instruction Module not found',
  serverError: 'Failed to get data Instruction Module',
  networkError: 'Failed to get data Instruction Module',
};
const CLASSIFICATION = {
  success: 'Success get process type',
  serverError: 'Server error: Failed to get process type',
  networkError: 'Network error: Failed to get process type',
};
const MODULE_ORDER: WriteNotices = { success: 'Succeed Edit Instruction Module', serverError: 'Edit Instruction Module failed', networkError: 'Edit Instruction Module failed', failureFrom: 'error', successFrom: 'none' };
const STEP_ORDER: WriteNotices = { serverError: 'Failed to edit data instruction module detail', networkError: 'Failed to edit data instruction module detail', failureFrom: 'data' };
const DELETE: WriteNotices = { success: 'Succeed Delete Instruction Module', serverError: 'Delete Instruction Module failed', networkError: 'Delete Instruction Module failed', failureFrom: 'error', successFrom: 'none' };

type ListStep = ModuleCardStep & { instruction_arduino_detail_id?: string; instruction_id?: string };

const stepsOf = (m: ModuleCardRow): ListStep[] => (Array.isArray(m.instruction_details) ? (m.instruction_details as ListStep[]) : []);
const stepKey = (s: ListStep) => fieldText(s.instruction_arduino_detail_id) || `${fieldText(s.step_no)}-${fieldText(s.instruction_alias)}`;
const ROUTE_BUTTONS: { label: string; tooltip?: string; to: string; access: PermissionId; add?: boolean }[] = [
  { label: 'Groups', tooltip: 'Module Groups', to: '/group', access: Perm.VIEW_FC_GROUPMODULE },
  { label: 'Level Settings', to: '/level_setting', access: Perm.VIEW_FC_MODULE_LEVELSETTING },
  { label: 'Trial', tooltip: 'Trial Modules', to: '/trial', access: Perm.VIEW_FC_MODULE_TRIAL },
  { label: 'Add Module', tooltip: 'Add New Module', to: '/add', access: Perm.SETTING_FC_MODULE, add: true },
];

export default function ModuleListPage() {
  const tree = useModuleTree();
  return usePageGuard(Perm.VIEW_FC_MODULE) ? <ModuleList tree={tree} /> : null;
}

function ModuleList({ tree }: { tree: ModuleTree }) {
  const ctx = useModuleContext();
  const navigate = useNavigate();
  const term = useClientTerm();
  const writes = tree === 'classification' && hasAccess(Perm.SETTING_FC_MODULE);
  const [processType, setProcessType] = useState('');
  const [machineType, setMachineType] = useState('');
  const [moduleOrder, setModuleOrder] = useState<{ rows: ModuleCardRow[]; dropped: boolean } | null>(null);
  const [stepOrder, setStepOrder] = useState<{ id: string; steps: ListStep[] } | null>(null);

  useEffect(() => sessionStore.removeItem(HandOverKey.instructionId), []);
  const classification = useOneRead<FactoryClassification>({
    load: () => FactoryClassificationService.getFactoryClassificationByID(ctx.classificationId),
    notices: CLASSIFICATION,
  });
  const processTypes: ClassificationStep[] = Array.isArray(classification.value?.process_type_details) ? classification.value.process_type_details : [];
  const machineTypes = useMachineTypes(ctx, tree === 'classification').types;
  const list = useListController<ModuleCardRow>({
    load: ({ keyword }) => InstructionModuleService.getInstructionModules<ModuleCardRow>(ctx.classificationId, keyword, { page: 0, limit: 0 }),
    notices: MODULES,
    pageSizes: [0],
  });
  const del = useDeleteConfirm<ModuleCardRow>({
    list,
    call: (m) => InstructionModuleService.deleteInstructionModule({ factory_classification_id: ctx.classificationId, instruction_id: m.instruction.instruction_id }),
    notices: DELETE,
    texts: (m) => ({
      kind: 'instruction module',
      title: 'Delete Instruction Module',
      intro: 'Are you sure you want to delete this instruction module?',
      values: [
        { label: displayText(m.instruction.description), value: '' },
        { label: 'ID: ', value: displayText(m.instruction.instruction_id) },
      ],
      question: 'This action cannot be undone and will permanently remove the module and all its details.',
      actionLabel: 'Delete',
    }),
  });

  // A filter is sent as the keyword; the reads after a write keep it.
  const filter = (pt: string, mt: string) => {
    setProcessType(pt);
    setMachineType(mt);
    list.setKeyword(pt || mt);
    if (pt || mt) list.search();
    else list.resetSearch();
  };
  const filtered = processType !== '' || machineType !== '';

  const open = (m: ModuleCardRow) => {
    sessionStore.setItem(HandOverKey.instructionId, moduleKey(m));
    void navigate(`${ctx.modules}/${encodeURIComponent(moduleKey(m))}`);
  };
  const saveModuleOrder = async (rows: ModuleCardRow[]) => {
    const result = await list.write(
      () => InstructionModuleService.editStepInstructionModule({ factory_classification_id: ctx.classificationId, instruction_ids: rows.map(moduleKey), user_id: ctx.userId }),
      MODULE_ORDER,
    );
    // A failed save stays in the mode with the order, to try again.
    if (result.ok) setModuleOrder(null);
  };
  const saveStepOrder = async (id: string, steps: ListStep[]) => {
    const result = await list.write(
      () => InstructionArduinoService.editStepInstructionArduinoD({ factory_classification_id: ctx.classificationId, instruction_id: id, datas: renumberSteps(steps), user_id: ctx.userId }),
      STEP_ORDER,
    );
    if (result.ok) setStepOrder(null);
  };

  const back =
    tree === 'classification'
      ? { label: 'Back to Factory Classifications', to: ctx.hub }
      : { label: `Back to ${term('Factory Classification')}s`, to: '/factory_classification' };
  const page = usePageTop(back.label, back.to);

  const cardActions = (m: ModuleCardRow) => {
    const id = moduleKey(m);
    if (stepOrder?.id === id) {
      return (
        <>
          <Button
            size="small"
            onClick={() => {
              setStepOrder(null);
              list.reload();
            }}
          >
            Cancel
          </Button>
          <Button size="small" variant="contained" onClick={() => void saveStepOrder(id, stepOrder.steps)} disabled={list.saving}>
            Save Order
          </Button>
        </>
      );
    }
    return (
      <>
        {writes && stepsOf(m).length > 1 && stepOrder === null && (
          <RowAction label="Reorder Instruction Details" icon={<SwapVertIcon />} onClick={() => setStepOrder({ id, steps: stepsOf(m) })} />
        )}
        <RowAction label="View Details" icon={<VisibilityIcon />} access={Perm.VIEW_FC_MODULE} onClick={() => open(m)} />
        {writes && <RowAction label="Delete Module" icon={<DeleteIcon />} color="error" onClick={() => del.ask(m)} />}
      </>
    );
  };
  const stepsView = (m: ModuleCardRow) =>
    stepOrder?.id === moduleKey(m) ? (
      <SortableRows<ListStep>
        rows={stepOrder.steps}
        rowKey={stepKey}
        columns={moduleStepColumns}
        onMove={(steps) => setStepOrder({ id: stepOrder.id, steps })}
        handleHeader="Action"
        handleAt="end"
        size="small"
      />
    ) : undefined;

  return (
    <Box>
      {page.top}
      <PageHeader
        title="Function Instruction Modules"
        description="Manage and configure instruction modules"
        actions={
          <>
            <ClassificationChip ctx={ctx} />
            <Chip label={moduleOrder ? 'Reorder Mode' : 'View Mode'} color={moduleOrder ? 'warning' : 'default'} sx={moduleOrder ? undefined : { bgcolor: 'rgba(255,255,255,0.85)' }} />
          </>
        }
      />
      <Stack direction="row" spacing={1} sx={{ mb: 2, flexWrap: 'wrap', justifyContent: 'flex-end' }}>
        {ROUTE_BUTTONS.filter((b) => (!b.add || tree === 'classification') && hasAccess(b.access)).map((b) => {
          const button = (
            <Button key={b.label} variant={b.add ? 'contained' : 'outlined'} onClick={() => void navigate(`${ctx.modules}${b.to}`)}>
              {b.label}
            </Button>
          );
          return b.tooltip ? (
            <Tooltip key={b.label} title={b.tooltip}>
              {button}
            </Tooltip>
          ) : (
            button
          );
        })}
      </Stack>
      <Card sx={{ mb: 2 }}>
        <CardContent>
          <Typography variant="h6" sx={{ mb: 2 }}>
            Filter Modules
          </Typography>
          <Stack direction={{ xs: 'column', md: 'row' }} spacing={2} sx={{ alignItems: { md: 'center' } }}>
            <Box sx={{ flex: 1 }}>
              <SelectInput
                field={{ value: processType, onChange: (v) => filter(v, '') }}
                label="Filter by Process Type"
                placeholder={tree === 'classification' ? 'Select process type' : 'Select process type to filter modules'}
                options={processTypeOptions(processTypes)}
                locked={moduleOrder !== null}
              />
            </Box>
            {tree === 'classification' && (
              <Box sx={{ flex: 1 }}>
                <SelectInput
                  field={{ value: machineType, onChange: (v) => filter('', v) }}
                  label="Filter by Machine Type"
                  placeholder="Select machine type"
                  options={machineTypeOptions(machineTypes)}
                  locked={moduleOrder !== null}
                />
              </Box>
            )}
            <Chip label={`${list.rows.length} modules found`} color="primary" variant="outlined" />
            {filtered && (
              <Button onClick={() => filter('', '')} disabled={moduleOrder !== null}>
                Clear Filter
              </Button>
            )}
          </Stack>
        </CardContent>
      </Card>
      {writes && (
        <Stack direction="row" spacing={1} sx={{ mb: 2, justifyContent: 'flex-end' }}>
          {moduleOrder ? (
            <>
              <Button
                onClick={() => {
                  setModuleOrder(null);
                  list.reload();
                }}
              >
                Cancel Reorder
              </Button>
              <Button variant="contained" disabled={!moduleOrder.dropped || list.saving} onClick={() => void saveModuleOrder(moduleOrder.rows)}>
                Save Module Order
              </Button>
            </>
          ) : (
            // The order saved holds every module id: a filtered list cannot give them all.
            <Button
              variant="outlined"
              startIcon={<SwapVertIcon />}
              disabled={filtered || list.rows.length < 2 || stepOrder !== null}
              onClick={() => setModuleOrder({ rows: list.rows, dropped: false })}
            >
              Reorder Modules
            </Button>
          )}
        </Stack>
      )}
      {moduleOrder ? (
        <SortableCards<ModuleCardRow>
          items={moduleOrder.rows}
          itemKey={moduleKey}
          layout="vertical"
          onMove={(rows) => setModuleOrder({ rows, dropped: true })}
          renderCard={(m, _i, handle) => <ModuleCard module={m} handle={handle} showLevel noStepsText="No instruction details available for this module." />}
        />
      ) : (
        <ModuleCards
          modules={list.rows}
          showLevel
          noStepsText="No instruction details available for this module."
          empty={{
            title: 'No Instruction Modules Found',
            line: filtered ? 'No modules found for the selected process type' : 'Get started by creating your first instruction module',
          }}
          emptyAction={writes && <CreateFirst ctx={ctx} />}
          actions={cardActions}
          stepsView={stepsView}
          openFor={(m) => stepOrder?.id === moduleKey(m)}
        />
      )}
      <ConfirmDialog controller={del.confirm} />
      <ModalSpinner open={list.loading || list.saving || classification.loading} title="Loading Instruction Module..." />
      {page.backdrop}
    </Box>
  );
}

function CreateFirst({ ctx }: { ctx: ModuleContext }) {
  const navigate = useNavigate();
  return (
    <Button variant="contained" onClick={() => void navigate(`${ctx.modules}/add`)}>
      Create First Module
    </Button>
  );
}
