// A factory's ingredients in one table per substantial type, with add, edit and delete.
import { useState } from 'react';
import { Box, Button, Card, CardContent, Stack, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import DeleteIcon from '@mui/icons-material/Delete';
import EditIcon from '@mui/icons-material/Edit';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { ChoiceInput, RecordDialog, TextInput, useChoices, useRecordDialog } from '../../core/form/index.ts';
import { actionsCol, col, RowAction, useRowsRead } from '../../core/list/index.ts';
import { runWrite, type WriteNotices } from '../../core/notices/index.ts';
import { CompanyService, type CompanyIngredientChoice } from '../../core/services/CompanyService.ts';
import { FactoryService, type FactoryIngredientRow } from '../../core/services/FactoryService.ts';
import { MachineService, type DispenserRow } from '../../core/services/MachineService.ts';
import { FactoryKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { ConfirmDialog, useConfirm } from '../../core/ui/confirm.tsx';
import { displayText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { ACTIVE, EXCIPIENT, FILLER, emptyForm, formOf, machineLabel, saveRequest, splitByType, type IngredientForm, type IngredientType } from './ingredientRules.ts';

const TABLES: { type: IngredientType; title: string }[] = [
  { type: ACTIVE, title: 'Active Ingredients' },
  { type: FILLER, title: 'Filler Exipients' },
  { type: EXCIPIENT, title: 'Exipients' },
];

const READ_SUCCESS = 'Success get data factory ingredients';
const TABLE_HEIGHT_PX = 520;
const ROW_HEIGHT_PX = 56;
const write = (verb: string, networkError: string): WriteNotices => ({ success: `Success ${verb} data factory ingredient`, serverError: `Failed to ${verb} data factory ingredient`, networkError, failureFrom: 'data' });
const ADD = write('add', 'Failed to add data factory ingredient');
const EDIT = write('edit', 'Failed to edit data factory ingredient');
const DELETE = write('delete', 'Failed to delete data Factory Ingredient');

export default function IngredientPage() {
  // The hub shows this page's rows only to holders of the tab's id; the page asks the same.
  return usePageGuard(Perm.VIEW_FACTORY_INGREDIENT) ? <Ingredients /> : null;
}

function Ingredients() {
  const crumbs = useBreadcrumbs();
  const factoryId = sessionStore.getItem(FactoryKey.factoryId) ?? '';
  const factoryName = sessionStore.getItem(FactoryKey.factoryName) ?? '';
  const classificationId = sessionStore.getItem(FactoryKey.classificationId) ?? '';
  const classificationName = sessionStore.getItem(FactoryKey.classificationName) ?? '';
  const companyId = sessionStore.getItem(SessionKey.companyId) ?? '';
  const userId = sessionStore.getItem(SessionKey.userId) ?? '';
  const canEdit = hasAccess(Perm.SETTING_FACTORY_INGREDIENT);

  const rows = useRowsRead<FactoryIngredientRow>({
    load: () => FactoryService.getFactoryIngredients<FactoryIngredientRow>(factoryId, { page: 0, limit: 0 }),
    notices: { success: READ_SUCCESS, serverError: 'Failed to get data factory ingredients', networkError: 'Failed to get data factory ingredients', notFound: READ_SUCCESS },
  });
  const split = splitByType(rows.rows);

  // The type and machine the open dialog reads its choices for.
  const [type, setType] = useState<IngredientType>(ACTIVE);
  const [currentMachine, setCurrentMachine] = useState('');
  const dispensers = useChoices<DispenserRow>({
    load: () => MachineService.getDispensersForFactoryIngredient(factoryId, currentMachine),
    notices: { success: 'Success get data dispensers', serverError: 'Failed to get data dispensers', networkError: 'Failed to get data dispensers', notFound: 'Failed to get data dispensers', notFoundAsError: true },
    autoLoad: false,
  });
  const ingredients = useChoices<CompanyIngredientChoice>({
    load: () => CompanyService.getCompanyIngredientsForFactoryIngredient(factoryId, companyId, type),
    notices: { success: 'Success get data Company Ingredients', serverError: '', networkError: 'Failed to get data Company Ingredients', notFound: 'Success get data Company Ingredients' },
    autoLoad: false,
  });

  const add = useRecordDialog<IngredientForm, FactoryIngredientRow>({
    empty: emptyForm(ACTIVE),
    // An ingredient is needed; the machine stays optional.
    canSubmit: (v) => v.ingredient_sku !== '',
    save: (v) => FactoryService.saveFactoryIngredient(saveRequest(v, 'ADD', factoryId, userId)),
    notices: ADD,
    onSaved: () => rows.reload(),
  });
  const edit = useRecordDialog<IngredientForm, FactoryIngredientRow>({
    empty: emptyForm(ACTIVE),
    toForm: formOf,
    // An unchanged edit is still sent.
    save: (v) => FactoryService.saveFactoryIngredient(saveRequest(v, 'EDIT', factoryId, userId)),
    notices: EDIT,
    onSaved: () => rows.reload(),
  });
  const del = useConfirm();

  const openAdd = (t: IngredientType) => {
    setType(t);
    setCurrentMachine('');
    add.openNew();
    add.form.setValues(() => emptyForm(t));
    dispensers.reload();
    ingredients.reload();
  };
  const openEdit = (r: FactoryIngredientRow) => {
    setType(r.substantial_type as IngredientType);
    setCurrentMachine(displayText(r.machine_id, ''));
    edit.openFor(r);
    dispensers.reload();
    ingredients.reload();
  };
  const askDelete = (r: FactoryIngredientRow) =>
    del.ask({
      title: 'Delete Factory Ingredient',
      intro: 'You are about to delete this data:',
      values: [
        { label: 'Ingredient: ', value: r.ingredient_name },
        { label: 'Substantial Type: ', value: r.substantial_type },
      ],
      question: 'Are you sure to delete this data?',
      actionLabel: 'Yes',
      actionColor: 'error',
      cancelLabel: 'No',
      onConfirm: async () => {
        const result = await runWrite(() => FactoryService.deleteFactoryIngredients({ factory_id: factoryId, ingredient_sku: displayText(r.ingredient_sku, '') }), DELETE);
        if (result.ok) rows.reload();
      },
    });

  const columns = (t: IngredientType) => [
    col<FactoryIngredientRow>('ingredient_name', 'Ingredient'),
    col<FactoryIngredientRow>('ingredient_sku', 'Ingredient SKU'),
    col<FactoryIngredientRow>('substantial_type', 'Substantial Type'),
    ...(t === ACTIVE ? [] : [col<FactoryIngredientRow>('machine_name', 'Machine')]),
    ...(canEdit
      ? [
          actionsCol<FactoryIngredientRow>((r) => (
            <>
              <RowAction label="Edit" icon={<EditIcon />} onClick={() => openEdit(r)} />
              <RowAction label="Delete" icon={<DeleteIcon />} color="error" onClick={() => askDelete(r)} />
            </>
          )),
        ]
      : []),
  ];

  // The choice reads show their progress in their fields; a modal over an open dialog would hide it.
  const busy = rows.loading || add.saving || edit.saving || del.busy;
  return (
    <Box>
      {crumbs.trail}
      <PageHeader title="FACTORY INGREDIENTS" description={`${factoryId} - ${factoryName}`} />
      <Typography variant="subtitle1" sx={{ mb: 2 }}>{`${classificationId} - ${classificationName}`}</Typography>
      <Stack spacing={2}>
        {TABLES.map((t) => (
          <Card key={t.type}>
            <CardContent>
              <Stack direction="row" sx={{ alignItems: 'center', justifyContent: 'space-between', mb: 2 }}>
                <Typography variant="h6">{t.title}</Typography>
                {canEdit && (
                  <Button variant="contained" startIcon={<AddIcon />} onClick={() => openAdd(t.type)} aria-label={`Add ${t.title}`}>
                    Add
                  </Button>
                )}
              </Stack>
              {/* Thousands of rows: only those scrolled into view are drawn. */}
              <RowsTable
                columns={columns(t.type)}
                rows={split[t.type]}
                rowKey={(r) => displayText(r.ingredient_sku)}
                label={t.title}
                empty={`No ${t.title}`}
                maxHeight={TABLE_HEIGHT_PX}
                windowRowHeight={ROW_HEIGHT_PX}
              />
            </CardContent>
          </Card>
        ))}
      </Stack>
      <RecordDialog dialog={add} title={`ADD ${type}`} submitLabel="Submit">
        <IngredientFields dialog={add} type={type} dispensers={dispensers.options} ingredients={ingredients.options} loading={dispensers.loading || ingredients.loading} editing={false} />
      </RecordDialog>
      <RecordDialog dialog={edit} title={`EDIT ${type}`} submitLabel="Submit">
        <IngredientFields dialog={edit} type={type} dispensers={dispensers.options} ingredients={ingredients.options} loading={dispensers.loading || ingredients.loading} editing />
      </RecordDialog>
      <ConfirmDialog controller={del} />
      <ModalSpinner open={busy} title="Loading..." />
      {crumbs.backdrop}
    </Box>
  );
}

function IngredientFields({
  dialog,
  type,
  dispensers,
  ingredients,
  loading,
  editing,
}: {
  dialog: ReturnType<typeof useRecordDialog<IngredientForm, FactoryIngredientRow>>;
  type: IngredientType;
  dispensers: DispenserRow[];
  ingredients: CompanyIngredientChoice[];
  loading: boolean;
  editing: boolean;
}) {
  const { form } = dialog;
  const v = form.values;
  const locked = { onChange: () => undefined, disabled: true };
  return (
    <>
      {type !== ACTIVE && (
        <>
          <ChoiceInput<DispenserRow>
            field={form.field('machine_id')}
            label="Machine"
            options={dispensers}
            loading={loading}
            optionKey={(m) => displayText(m.machine_id, '')}
            optionLabel={(m) => machineLabel(m, type, editing)}
            onPick={(m) =>
              form.setValues((f) => ({ ...f, machine_id: displayText(m.machine_id, ''), machine_capacity: displayText(m.machine_capacity, ''), machine_capacity_unit: displayText(m.machine_capacity_unit, '') }))
            }
            clearable
          />
          <TextInput field={{ ...locked, value: v.machine_capacity === '' ? '' : `${v.machine_capacity} ${v.machine_capacity_unit}`.trim() }} label="Maximum Machine Capacity" />
        </>
      )}
      {editing ? (
        <TextInput field={{ ...locked, value: v.ingredient_name }} label="Ingredient" />
      ) : (
        <ChoiceInput<CompanyIngredientChoice>
          field={form.field('ingredient_sku')}
          label="Ingredient"
          options={ingredients}
          loading={loading}
          optionKey={(i) => displayText(i.ingredient_sku, '')}
          optionLabel={(i) => displayText(i.ingredient_name)}
          onPick={(i) =>
            form.setValues((f) => ({
              ...f,
              ingredient_sku: displayText(i.ingredient_sku, ''),
              ingredient_name: displayText(i.ingredient_name, ''),
              ingredients_unit: displayText(i.ingredients_unit, ''),
              substantial_type: displayText(i.substantial_type, '') || type,
            }))
          }
        />
      )}
      <TextInput field={{ ...locked, value: v.ingredient_sku }} label="Ingredient SKU" />
      <TextInput field={{ ...locked, value: v.substantial_type }} label="Substantial Type" />
    </>
  );
}
