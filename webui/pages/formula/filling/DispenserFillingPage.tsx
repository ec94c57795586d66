// /factory/[factoryID]/formula/filling: tops up the dispenser of a factory ingredient. An addition
// is recorded on the main backend first; only then does the device core open the dispenser.
// "FINISH" closes the addition and the dispenser together.
import { useRef, useState } from 'react';
import { Box, Button, Card, CardContent, Chip, Stack, Typography } from '@mui/material';
import { Perm } from '../../../core/access/permissions.ts';
import { usePageGuard } from '../../../core/access/usePageGuard.ts';
import { ChoiceInput, NumberInput, RecordDialog, useChoices, useOneRead, useRecordDialog } from '../../../core/form/index.ts';
import { ListTable, useListController, useRowsRead } from '../../../core/list/index.ts';
import type { OneNotices, ReadNotices, WriteNotices } from '../../../core/notices/texts.ts';
import { runWrite } from '../../../core/notices/runWrite.ts';
import { FactoryService, type FactoryIngredientRow } from '../../../core/services/FactoryService.ts';
import { IngredientService, type AdditionalWeight } from '../../../core/services/IngredientService.ts';
import { MachineService } from '../../../core/services/MachineService.ts';
import { useDebouncedAction } from '../../../core/ui/debounce.ts';
import { displayText, fieldText } from '../../../core/ui/displayText.ts';
import { ModalSpinner } from '../../../core/ui/ModalSpinner.tsx';
import { notify } from '../../../core/ui/notify.tsx';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { PageSizes } from '../../../core/ui/paging.ts';
import { ReadOnlyField, ReadOnlyFields } from '../../../core/ui/ReadOnlyFields.tsx';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { useFormulaContext } from '../context.ts';
import { FormulaHeader } from '../FormulaHeader.tsx';
import { fillingAction, NO_ADDITION, ONGOING, rangeLabel, rangeOf, rangeWarning, SUCCESS, weightGiven, type LastAddition } from './fillingRules.ts';

const INGREDIENTS: ReadNotices = {
  success: 'Success get data factory ingredients',
  serverError: 'Failed to get data factory ingredients',
  networkError: 'Failed to get data factory ingredients',
};
const RECORD: OneNotices = {
  success: 'Success get dispenser details',
  serverError: 'Failed to get data dispenser details',
  networkError: 'Failed to get data dispenser details',
};
const ADDITIONS: ReadNotices = {
  success: 'Success get data history additional weight',
  notFound: 'History Additional Weight not found',
  serverError: 'Failed to get data history additional weight',
  networkError: 'Failed to get data history additional weight',
};
const ADD: WriteNotices = { failureFrom: 'data', serverError: 'Failed to add data Additional Weight', networkError: 'Failed to add data Additional Weight' };
const FINISH: WriteNotices = { failureFrom: 'data', serverError: 'Failed to get data Finish Additional Weight', networkError: 'Failed to get data Finish Additional Weight' };

interface AdditionForm {
  additional_weight: string;
}

export default function DispenserFillingPage() {
  return usePageGuard(Perm.FILL_FACTORYINGREDIENT) ? <DispenserFilling /> : null;
}

/** A device command: its answer is not read, only a call that got none is reported. */
async function dispenserCommand(call: () => Promise<unknown>, failed: string): Promise<void> {
  try {
    await call();
  } catch {
    notify('error', failed);
  }
}

function DispenserFilling() {
  const ctx = useFormulaContext();
  const [sku, setSku] = useState('');
  // The loads read the chosen ingredient when they run (they are debounced).
  const chosen = useRef('');
  // The addition the next close carries: the last one made here, for the ingredient it was made for.
  const last = useRef<{ sku: string; addition: LastAddition } | null>(null);
  const [finishing, setFinishing] = useState(false);

  const ingredients = useChoices<FactoryIngredientRow>({
    load: () => FactoryService.getFactoryIngredients<FactoryIngredientRow>(ctx.factoryId, { page: 0, limit: 0 }),
    notices: INGREDIENTS,
  });
  const record = useOneRead<FactoryIngredientRow>({
    load: () => FactoryService.getFactoryIngredientByID(ctx.factoryId, chosen.current),
    notices: RECORD,
    autoLoad: false,
  });
  // Every addition: the button and "On Going Task" follow this read, never a page of the history.
  const additions = useRowsRead<AdditionalWeight>({
    load: () => IngredientService.getHistoryAdditionalWeight(ctx.factoryId, chosen.current, { page: 0, limit: 0 }),
    notices: ADDITIONS,
    autoLoad: false,
  });
  const history = useListController<AdditionalWeight>({
    load: (q) => IngredientService.getHistoryAdditionalWeight(ctx.factoryId, chosen.current, { page: q.page, limit: q.limit }),
    notices: ADDITIONS,
    pageSizes: PageSizes.fives,
    autoLoad: false,
    shownRows: (rows) => rows.filter((a) => a.status === SUCCESS),
  });

  const rec = record.value;
  const unit = fieldText(rec?.ingredients_unit);
  const range = rangeOf(rec);
  const action = fillingAction(additions.rows);
  const ongoing = additions.rows.filter((a) => a.status === ONGOING);

  const readAdditions = () => {
    additions.reload();
    history.reloadFirstPage();
  };
  const choose = (next: string) => {
    chosen.current = next;
    setSku(next);
    record.clear();
    additions.setRows([]);
    history.setRows([]);
    record.reload();
    readAdditions();
  };

  const command = (addition: LastAddition) => ({
    factory_id: ctx.factoryId,
    machine_id: fieldText(rec?.machine_id),
    ingredient_sku: chosen.current,
    additional_weight: addition.additional_weight,
    ingredients_unit: addition.ingredients_unit,
    user_id: ctx.userId,
  });

  const dialog = useRecordDialog<AdditionForm>({
    empty: { additional_weight: '' },
    canSubmit: (f) => weightGiven(f.additional_weight),
    confirm: (f) => ({
      title: 'Confirm Additional Weight',
      intro: 'You are about to add',
      values: [{ label: 'Additional Weight: ', value: `${f.additional_weight} ${unit}` }],
      question: 'Are you sure?',
      actionLabel: 'YES',
      cancelLabel: 'NO',
    }),
    save: (f) =>
      IngredientService.addAdditionalWeight({
        factory_id: ctx.factoryId,
        ingredient_sku: chosen.current,
        additional_weight: f.additional_weight,
        ingredients_unit: unit,
        user_id: ctx.userId,
      }),
    notices: ADD,
    keepConfirmOnFailure: true,
    onSaved: (_, f) => {
      const addition = { additional_weight: f.additional_weight, ingredients_unit: unit };
      last.current = { sku: chosen.current, addition };
      readAdditions();
      // Recorded first: the dispenser opens only for an addition the backend holds.
      void dispenserCommand(() => MachineService.openDispenser(command(addition)), 'Failed to open Dispenser');
    },
  });

  const finish = useDebouncedAction(async () => {
    const ingredient = chosen.current;
    const addition = last.current?.sku === ingredient ? last.current.addition : NO_ADDITION;
    setFinishing(true);
    const [result] = await Promise.all([
      runWrite(() => IngredientService.finishAdditionalWeight({ factory_id: ctx.factoryId, ingredient_sku: ingredient, user_id: ctx.userId }), FINISH),
      dispenserCommand(() => MachineService.closeDispenser(command(addition)), 'Failed to close Dispenser'),
    ]);
    setFinishing(false);
    if (!result.ok || chosen.current !== ingredient) return;
    last.current = null;
    record.reload();
    readAdditions();
  });

  const typed = dialog.form.values.additional_weight;
  const label = rangeLabel(range);
  const busy = ingredients.loading || record.loading || additions.loading || history.loading || dialog.saving || finishing;

  return (
    <Box>
      <FormulaHeader title="DISPENSER FILLING" ctx={ctx} />
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Stack direction="row" spacing={2} sx={{ alignItems: 'center' }}>
            <Box sx={{ flexGrow: 1 }}>
              <ChoiceInput<FactoryIngredientRow>
                field={{ value: sku, onChange: choose }}
                label="Ingredient"
                options={ingredients.options}
                optionKey={(i) => i.ingredient_sku}
                optionLabel={(i) => fieldText(i.ingredient_name)}
                loading={ingredients.loading}
              />
            </Box>
            <Button
              variant="contained"
              color={action === 'FINISH' ? 'error' : 'primary'}
              disabled={!sku || !rec || busy}
              onClick={action === 'FINISH' ? finish : dialog.openNew}
            >
              {action}
            </Button>
          </Stack>
        </CardContent>
      </Card>
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <ReadOnlyFields
            fields={[
              { label: 'Machine ID', value: rec?.machine_id },
              { label: 'Machine Name', value: rec?.machine_name },
              { label: 'Ingredient SKU', value: rec?.ingredient_sku },
              { label: 'Ingredient Name', value: rec?.ingredient_name },
              { label: 'Remaining Weight', value: rec?.remaining_weight, unit },
            ]}
          />
        </CardContent>
      </Card>
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Typography variant="h6" sx={{ mb: 1 }}>
            On Going Task
          </Typography>
          <RowsTable<AdditionalWeight> columns={additionColumns(unit)} rows={ongoing} rowKey={(a, i) => `${fieldText(a.created_at)}-${i}`} label="On Going Task" empty="No addition under way" />
        </CardContent>
      </Card>
      <Card>
        <CardContent>
          <Typography variant="h6" sx={{ mb: 1 }}>
            History Additional Weight
          </Typography>
          <ListTable<AdditionalWeight> list={history} columns={additionColumns(unit)} rowKey={(a, i) => `${fieldText(a.created_at)}-${i}`} empty={{ title: 'No finished additions' }} />
        </CardContent>
      </Card>
      <RecordDialog dialog={dialog} title="ADD ADDITIONAL WEIGHT" submitLabel="Submit">
        <ReadOnlyField label="Machine" value={`${fieldText(rec?.machine_id)} - ${fieldText(rec?.machine_name)}`} />
        <ReadOnlyField label="Ingredient" value={`${fieldText(rec?.ingredient_sku)} - ${fieldText(rec?.ingredient_name)}`} />
        <ReadOnlyField label="Remaining Weight" value={rec?.remaining_weight} unit={unit} />
        <NumberInput
          field={dialog.form.field('additional_weight')}
          label={label ? `Additional Weight ${label}` : 'Additional Weight'}
          unit={unit}
          helperText={rangeWarning(typed, range) || undefined}
        />
      </RecordDialog>
      <ModalSpinner open={busy} title="Loading Dispenser Filling..." />
    </Box>
  );
}

function StatusChip({ status }: { status: unknown }) {
  return <Chip size="small" label={displayText(status)} color={status === ONGOING ? 'warning' : status === SUCCESS ? 'success' : 'default'} />;
}

function additionColumns(unit: string): Column<AdditionalWeight>[] {
  const weight = (v: unknown) => `${displayText(v)} ${unit}`;
  return [
    { id: 'before', label: 'Weight Before', render: (a) => weight(a.weight_before) },
    { id: 'after', label: 'Weight After', render: (a) => weight(a.weight_after) },
    { id: 'added', label: 'Additional Weight', render: (a) => weight(a.additional_weight) },
    { id: 'by', label: 'Added By', render: (a) => displayText(a.created_by) },
    { id: 'at', label: 'Time Added', render: (a) => displayText(a.created_at) },
    { id: 'status', label: 'Status', render: (a) => <StatusChip status={a.status} /> },
  ];
}
