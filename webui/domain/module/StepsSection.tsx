// The steps section of an instruction's screen, for a module of a classification and for an
// instruction of a factory: the list of steps, the add dialog, the order mode with its save, and
// the delete. The screens differ in their texts, the owner field of the writes, the extras of the
// order mode and their permissions; the calls are the same.
import { useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Card, CardContent, Stack, Typography, type SxProps, type Theme } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import DeleteIcon from '@mui/icons-material/Delete';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { hasAccess } from '../../core/access/hasAccess.ts';
import type { PermissionId } from '../../core/access/permissions.ts';
import { SortableRows } from '../../core/dnd/index.ts';
import { RecordDialog, SelectInput, TextInput, useChoices, useRecordDialog } from '../../core/form/index.ts';
import { actionsCol, col, RowAction, useDeleteConfirm, useListController, type DeleteTexts, type ListColumn, type ListController } from '../../core/list/index.ts';
import type { ReadNotices, WriteNotices } from '../../core/notices/texts.ts';
import { InstructionArduinoService, type InstructionStep } from '../../core/services/InstructionArduinoService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ConfirmDialog, type ConfirmRequest } from '../../core/ui/confirm.tsx';
import { fieldText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import {
  componentOptions,
  loadComponentTypes,
  subComponentOptions,
  useSubComponents,
  withComponent,
  withSubComponent,
  type ComponentChoice,
  type ComponentFields,
} from './cascades.ts';

const STEPS: ReadNotices = {
  success: 'Success get data intruction arduino d details',
  notFound: 'Insstruction Arduino Detail not found',
  serverError: 'Failed to get data intruction arduino d details',
  networkError: 'Failed to get data intruction arduino d details',
};
const COMPONENTS: ReadNotices = {
  success: 'Success get data component arduinos',
  notFound: 'Component Arduino not found',
  serverError: 'Failed to get data component arduinos',
  networkError: 'Failed to get data component arduinos',
};
const SUB_COMPONENTS: ReadNotices = {
  success: 'Success get data sub component arduinos',
  notFound: 'Sub Component Arduino not found',
  serverError: 'Failed to get data sub component arduinos',
  networkError: 'Failed to get data sub component arduinos',
};

export type Step = InstructionStep<unknown>;
export interface StepAddForm extends ComponentFields {
  instruction_alias: string;
  next_step_on: string;
}
const EMPTY_STEP: StepAddForm = { component_type_id: '', component_type_name: '', sub_component_type_id: '', sub_component_type_name: '', instruction_alias: '', next_step_on: '' };
const stepKey = (s: Step) => fieldText(s.instruction_arduino_detail_id);

/** Whose steps these are: a classification's module or a factory's instruction. */
export interface StepsOwner {
  /** The field the writes carry the owner's id in; reads always send it as the classification id. */
  key: 'factory_classification_id' | 'factory_id';
  id: string;
}

/** The owner part of a step write, under the owner's own field. */
export function ownerField(owner: StepsOwner): { factory_classification_id: string } | { factory_id: string } {
  return owner.key === 'factory_id' ? { factory_id: owner.id } : { factory_classification_id: owner.id };
}

export interface StepsSectionTexts {
  /** The card's heading and the table's name. */
  title: string;
  /** The button that opens the add dialog. */
  addLabel: string;
  /** A row's button that opens the step. */
  openLabel: string;
  dialogTitle: string;
  submitLabel: string;
  placeholders?: Partial<Record<'component' | 'subComponent' | 'alias' | 'nextStepOn', string>>;
  spinner: { title: string; message?: string };
  notices: { order: WriteNotices; add: WriteNotices; remove: WriteNotices };
  /** The confirmation before an add; without it the step is added at once. */
  confirmAdd?(values: StepAddForm): Omit<ConfirmRequest, 'onConfirm'>;
  deleteTexts(step: Step): DeleteTexts;
  /** Shown instead of an empty table. */
  empty?: { title: string; line: string };
  /** The line under the table, given the number of steps. */
  count?(steps: number): string;
}

export interface StepsOrderOptions {
  /** The header of the drag handle's column. */
  handleHeader: string;
  /** The line above the rows being put in order. */
  hint?: string;
  /** A button that leaves the mode and reads the steps again. */
  cancelLabel?: string;
  /** The rows keep their buttons while being put in order. */
  keepActions?: boolean;
}

export interface StepsActionsOptions {
  /** Default "Actions". */
  label?: string;
  /** The whole column needs this id. */
  access?: PermissionId;
  /** The column is drawn at all (default true). */
  shown?: boolean;
  openAccess?: PermissionId;
  deleteAccess?: PermissionId;
}

export interface StepsSectionProps {
  owner: StepsOwner;
  instructionId: string;
  userId: string;
  /** The route the instruction's own route is under; a step opens at `<route>/<id>/detail/<step id>`. */
  recordsRoute: string;
  /** Needed for adding and for putting in order. */
  editAccess: PermissionId;
  actions: StepsActionsOptions;
  order: StepsOrderOptions;
  texts: StepsSectionTexts;
  sx?: SxProps<Theme>;
}

export function StepsSection({ owner, instructionId, userId, recordsRoute, editAccess, actions: actionOptions, order: orderOptions, texts, sx }: StepsSectionProps) {
  const navigate = useNavigate();
  const [order, setOrder] = useState<Step[] | null>(null);
  const steps = useListController<Step>({
    load: () => InstructionArduinoService.getInstructionArduinoDetail<Step>(owner.id, instructionId, { page: 0, limit: 0 }),
    notices: STEPS,
    pageSizes: [0],
  });
  // A saved add or delete leaves the order mode; its order was never saved.
  const writeLeavingOrder: Pick<ListController<Step>, 'write'> = {
    write: async (call, notices) => {
      const result = await steps.write(call, notices);
      if (result.ok) setOrder(null);
      return result;
    },
  };
  const components = useChoices<ComponentChoice>({ load: loadComponentTypes, notices: COMPONENTS, autoLoad: false });
  const subs = useSubComponents(SUB_COMPONENTS);
  const add = useRecordDialog<StepAddForm, Step>({
    empty: EMPTY_STEP,
    list: writeLeavingOrder,
    canSubmit: (f) => f.component_type_id !== '' && f.sub_component_type_id !== '' && f.instruction_alias.trim() !== '',
    confirm: texts.confirmAdd,
    save: (f) =>
      InstructionArduinoService.addInsArduinoDetails({
        instruction_id: instructionId,
        ...ownerField(owner),
        component_type_id: f.component_type_id,
        sub_component_type_id: f.sub_component_type_id,
        instruction_alias: f.instruction_alias,
        instruction_params: '',
        next_step_on: f.next_step_on,
        user_id: userId,
      }),
    notices: texts.notices.add,
  });
  const del = useDeleteConfirm<Step>({
    list: writeLeavingOrder,
    call: (s) => InstructionArduinoService.deleteInsArduinoDetails({ instruction_arduino_detail_id: fieldText(s.instruction_arduino_detail_id), instruction_id: instructionId }),
    notices: texts.notices.remove,
    texts: texts.deleteTexts,
  });

  const open = (s: Step) => {
    const id = fieldText(s.instruction_arduino_detail_id);
    sessionStore.setItem(HandOverKey.instructionArduinoDetailId, id);
    sessionStore.setItem(HandOverKey.componentId, fieldText(s.component_type_id));
    void navigate(`${recordsRoute}/${encodeURIComponent(instructionId)}/detail/${encodeURIComponent(id)}`);
  };
  const saveOrder = async (rows: Step[]) => {
    // The steps go in their new order with the numbers they were read with.
    const result = await steps.write(
      () => InstructionArduinoService.editStepInstructionArduinoD({ ...ownerField(owner), instruction_id: instructionId, datas: rows, user_id: userId }),
      texts.notices.order,
    );
    if (result.ok) setOrder(null);
  };

  const mayEdit = hasAccess(editAccess);
  const columns: ListColumn<Step>[] = [
    col<Step>('step_no', 'Step No'),
    col<Step>('component_type_name', 'Component Name'),
    col<Step>('sub_component_type_name', 'Sub Component Name'),
    col<Step>('instruction_alias', 'Instruction Name'),
  ];
  const actions = actionsCol<Step>(
    (s) => (
      <>
        <RowAction label={texts.openLabel} icon={<VisibilityIcon />} access={actionOptions.openAccess} onClick={() => open(s)} />
        <RowAction label="Delete Step" icon={<DeleteIcon />} color="error" access={actionOptions.deleteAccess} onClick={() => del.ask(s)} />
      </>
    ),
    { label: actionOptions.label, access: actionOptions.access },
  );
  const withActions = actionOptions.shown === false ? columns : [...columns, actions];
  const rows = steps.rows;
  const ph = texts.placeholders ?? {};

  return (
    <Card sx={sx}>
      <CardContent>
        <Stack direction="row" spacing={1} sx={{ alignItems: 'center', mb: 2 }}>
          <Typography variant="h6" sx={{ flexGrow: 1 }}>
            {texts.title}
          </Typography>
          {mayEdit && order && orderOptions.cancelLabel !== undefined && (
            <Button
              onClick={() => {
                setOrder(null);
                steps.reload();
              }}
            >
              {orderOptions.cancelLabel}
            </Button>
          )}
          {mayEdit && (order || rows.length > 1) && (
            <Button variant="outlined" disabled={steps.saving} onClick={() => (order ? void saveOrder(order) : setOrder(rows))}>
              {order ? 'Save Order' : 'Edit Order'}
            </Button>
          )}
          {mayEdit && (
            <Button
              variant="contained"
              startIcon={<AddIcon />}
              onClick={() => {
                components.reload();
                subs.clear();
                add.openNew();
              }}
            >
              {texts.addLabel}
            </Button>
          )}
        </Stack>
        {order ? (
          <>
            {orderOptions.hint !== undefined && (
              <Typography variant="body2" color="text.secondary" sx={{ mb: 1 }}>
                {orderOptions.hint}
              </Typography>
            )}
            <SortableRows<Step>
              rows={order}
              rowKey={stepKey}
              columns={orderOptions.keepActions ? withActions : columns}
              onMove={setOrder}
              handleHeader={orderOptions.handleHeader}
              size="small"
            />
          </>
        ) : rows.length === 0 && texts.empty ? (
          <Box sx={{ textAlign: 'center', py: 4 }}>
            <Typography variant="subtitle1">{texts.empty.title}</Typography>
            <Typography variant="body2" color="text.secondary">
              {texts.empty.line}
            </Typography>
          </Box>
        ) : (
          <RowsTable<Step> columns={withActions} rows={rows} rowKey={stepKey} maxHeight={500} label={texts.title} />
        )}
        {texts.count && (
          <Typography variant="body2" color="text.secondary" sx={{ mt: 2 }}>
            {texts.count(rows.length)}
          </Typography>
        )}
      </CardContent>
      <RecordDialog dialog={add} title={texts.dialogTitle} submitLabel={texts.submitLabel}>
        <SelectInput
          field={{
            ...add.form.field('component_type_id'),
            onChange: (id) => {
              add.form.setValues((f) => withComponent(f, id, components.options));
              subs.choose(id);
            },
          }}
          label="Component Name"
          placeholder={ph.component}
          options={componentOptions(components.options)}
        />
        <SelectInput
          field={{ ...add.form.field('sub_component_type_id'), onChange: (id) => add.form.setValues((f) => withSubComponent(f, id, subs.options)) }}
          label="Sub Component Name"
          placeholder={ph.subComponent}
          options={subComponentOptions(subs.options)}
        />
        <TextInput field={add.form.field('instruction_alias')} label="Instruction Alias" placeholder={ph.alias} upperCase />
        <TextInput field={add.form.field('next_step_on')} label="Next Step On" placeholder={ph.nextStepOn} upperCase />
      </RecordDialog>
      <ConfirmDialog controller={del.confirm} />
      <ModalSpinner open={steps.loading || steps.saving} title={texts.spinner.title} message={texts.spinner.message} />
    </Card>
  );
}

