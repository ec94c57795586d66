// A company's ingredient master list: add and edit in dialogs that save at once, delete after a
// confirmation.
import { Box, Button, Chip, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import EditIcon from '@mui/icons-material/Edit';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { RecordDialog, SelectInput, TextInput, useChoices, useRecordDialog, type FormController, type SelectOption } from '../../core/form/index.ts';
import { actionsCol, col, DeleteRowButton, ListTable, readNotices, RowAction, useDeleteConfirm, useListController, ValueChip, writeNotices } from '../../core/list/index.ts';
import { CompanyService, type CompanyIngredient, type SubstantialType } from '../../core/services/CompanyService.ts';
import { IngredientService } from '../../core/services/IngredientService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ConfirmDialog } from '../../core/ui/confirm.tsx';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { useBusyReport } from '../../core/ui/useBusyReport.ts';
import { addIngredientBody, editIngredientBody, EMPTY_INGREDIENT, ingredientComplete, type IngredientForm } from './companyForm.ts';
import { TabHeader } from './TabHeader.tsx';

const READ = readNotices('company ingredients', { notFound: 'Company ingredient not found' });
const ADD = writeNotices('company ingredient', 'add', { success: 'Success to add company ingredient' });
const EDIT = writeNotices('company ingredient', 'edit', { success: 'Success to edit company ingredient' });
const DELETE = writeNotices('company ingredient', 'delete', { success: 'Success to delete company ingredient' });
const UNITS = readNotices('ingredient unit', { success: undefined });
const TYPES = readNotices('substantial type', { success: undefined });

const toForm = (row: CompanyIngredient): IngredientForm => ({
  old_ingredient_sku: fieldText(row.ingredient_sku),
  ingredient_sku: fieldText(row.ingredient_sku),
  ingredient_name: fieldText(row.ingredient_name),
  ingredients_unit: fieldText(row.ingredients_unit),
  substantial_type: fieldText(row.substantial_type),
});

const options = (values: readonly unknown[]): SelectOption[] =>
  values.map((v) => fieldText(v)).filter((v) => v !== '').map((v) => ({ value: v, label: v }));

export function IngredientsTab({ companyId, onBusy }: { companyId: string; onBusy(busy: boolean): void }) {
  const userId = sessionStore.getItem(SessionKey.userId) ?? '';
  const list = useListController<CompanyIngredient>({
    load: (q) => CompanyService.getCompanyIngredients(q.keyword, companyId, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.fives,
  });
  const units = useChoices<{ ingredients_unit: string }>({
    load: () => IngredientService.getIngredientUnits<{ ingredients_unit: string }>('', { page: 0, limit: 0 }),
    notices: UNITS,
    autoLoad: false,
  });
  const types = useChoices<SubstantialType>({ load: () => CompanyService.getSubstantialType(), notices: TYPES, autoLoad: false });
  const unitOptions = options(units.options.map((u) => u.ingredients_unit));
  const typeOptions = options(types.options.map((t) => t.substantial_type));

  // Both dialogs save at once; a refusal keeps them open with what was typed.
  const add = useRecordDialog<IngredientForm, CompanyIngredient>({
    empty: EMPTY_INGREDIENT,
    list,
    canSubmit: ingredientComplete,
    save: (v) => CompanyService.saveCompanyIngredient(addIngredientBody(companyId, v, userId)),
    notices: ADD,
  });
  const edit = useRecordDialog<IngredientForm, CompanyIngredient>({
    empty: EMPTY_INGREDIENT,
    toForm,
    list,
    canSubmit: ingredientComplete,
    save: (v) => CompanyService.saveCompanyIngredient(editIngredientBody(companyId, v, userId)),
    notices: EDIT,
  });
  const del = useDeleteConfirm<CompanyIngredient>({
    list,
    call: (row) => CompanyService.deleteCompanyIngredient({ company_id: companyId, ingredient_sku: fieldText(row.ingredient_sku) }),
    notices: DELETE,
    texts: (row) => ({
      kind: 'ingredient',
      title: 'Delete Ingredient',
      intro: 'You are about to delete this ingredient:',
      values: [],
      content: (
        <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
          <Chip size="small" color="primary" variant="outlined" label={displayText(row.ingredient_sku)} />
          <Typography>{displayText(row.ingredient_name)}</Typography>
        </Box>
      ),
      question: 'This action cannot be undone.',
      actionLabel: 'Delete',
    }),
  });
  useBusyReport(onBusy, list.loading || list.saving || units.loading || types.loading);

  const pickLists = () => {
    units.reload();
    types.reload();
  };
  const fields = (form: FormController<IngredientForm>, editing: boolean) => (
    <>
      {editing && <TextInput field={form.field('old_ingredient_sku')} label="Old Ingredient SKU" locked />}
      <TextInput
        field={form.field('ingredient_sku')}
        label={editing ? 'New Ingredient SKU' : 'Ingredient SKU'}
        placeholder="Enter ingredient SKU"
        upperCase
      />
      <TextInput field={form.field('ingredient_name')} label="Ingredient Name" placeholder="Enter ingredient name" upperCase />
      <SelectInput field={form.field('substantial_type')} label="Substantial Type" placeholder="Select substantial type" options={typeOptions} />
      <SelectInput field={form.field('ingredients_unit')} label="Ingredient Unit" placeholder="Select ingredient unit" options={unitOptions} />
    </>
  );

  return (
    <Box>
      <TabHeader title="Company Ingredients">
        {hasAccess(Perm.SETTING_COMPANYINGREDIENT) && (
          <Button
            variant="contained"
            startIcon={<AddIcon />}
            onClick={() => {
              pickLists();
              add.openNew();
            }}
          >
            Add Ingredient
          </Button>
        )}
      </TabHeader>
      <ListTable
        list={list}
        rowKey={(row) => displayText(row.ingredient_sku)}
        empty={{ title: 'No ingredients found' }}
        columns={[
          col<CompanyIngredient>('ingredient_sku', 'SKU', (sku) => <ValueChip value={sku} />),
          col<CompanyIngredient>('ingredient_name', 'Name'),
          col<CompanyIngredient>('ingredients_unit', 'Unit'),
          col<CompanyIngredient>('substantial_type', 'Type'),
          actionsCol<CompanyIngredient>(
            (row) => (
              <>
                <RowAction
                  label="View Details"
                  icon={<EditIcon />}
                  onClick={() => {
                    pickLists();
                    edit.openFor(row);
                  }}
                />
                <DeleteRowButton del={del} row={row} label="Delete Ingredient" />
              </>
            ),
            { access: Perm.SETTING_COMPANYINGREDIENT },
          ),
        ]}
      />
      <RecordDialog dialog={add} title="Add Company Ingredient" subtitle={`Add new ingredient to ${companyId}`} submitLabel="Add Ingredient">
        {fields(add.form, false)}
      </RecordDialog>
      <RecordDialog dialog={edit} title="Edit Company Ingredient" subtitle={`Edit ingredient details for ${companyId}`} submitLabel="Save Changes">
        {fields(edit.form, true)}
      </RecordDialog>
      <ConfirmDialog controller={del.confirm} />
    </Box>
  );
}
