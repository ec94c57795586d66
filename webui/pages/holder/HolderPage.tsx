// Holders: one screen of the older look that lists, adds, changes and deletes them in dialogs.
import { Box, Typography } from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import { Perm } from '../../core/access/permissions.ts';
import { ChoiceInput, NumberInput, RecordDialog, TextInput, useChoices, useRecordDialog, type FormController } from '../../core/form/index.ts';
import { actionsCol, col, DeleteRowButton, ListPage, RowAction, useDeleteConfirm, useListController, type ListPageTexts } from '../../core/list/index.ts';
import type { ReadNotices, WriteNotices } from '../../core/notices/index.ts';
import { HolderService, type Holder, type HolderUnit } from '../../core/services/HolderService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { EMPTY_HOLDER, holderBody, holderChanged, holderValid, toHolderForm, withUnit, type HolderForm } from './holderForm.ts';

const TEXTS: ListPageTexts = {
  title: 'HOLDER',
  description: '',
  searchPlaceholder: 'Search by Holder ID / Name',
  resetButton: 'RESET',
  plural: 'holders',
  // The older look: a spinner without text.
  spinnerTitle: '',
  spinnerMessage: '',
  empty: { title: 'No Data Available' },
};
const READ: ReadNotices = {
  success: 'Success get data holder',
  serverError: 'Server error: Failed to get holder',
  networkError: 'Network error: Failed to get data holder',
  notFound: 'Holder not found',
};
const UNITS: ReadNotices = {
  success: 'Success get data holders unit',
  serverError: 'Server error: Failed to get holders unit',
  networkError: 'Network error: Failed to get data holders unit',
};
const writeTexts = (verb: string): WriteNotices => ({
  success: `Success ${verb} holder`,
  serverError: `Server error: Failed to ${verb} holder`,
  networkError: `Network error: Failed to ${verb} data holder`,
  failureFrom: 'data',
});

const userId = () => sessionStore.getItem(SessionKey.userId) ?? '';

function HolderLines({ lines }: { lines: string[] }) {
  return (
    <Box sx={{ display: 'flex', flexDirection: 'column', gap: 0.5, whiteSpace: 'pre-wrap' }}>
      {lines.map((line) => (
        <Typography key={line}>{line}</Typography>
      ))}
    </Box>
  );
}

const summary = (v: HolderForm) => [`Holder Name: ${v.holder_name}`, `Capacity: ${withUnit(v.holder_size, v.holder_size_unit)}`, `Max Capacity: ${withUnit(v.maximum_capacity, v.holder_size_unit)}`];

const YES_NO = { actionLabel: 'YES', cancelLabel: 'NO', question: 'Are you sure?' };

export default function HolderPage() {
  const list = useListController<Holder>({
    load: (q) => HolderService.getHolders<Holder>(q.keyword, { page: q.page, limit: q.limit }),
    notices: READ,
    pageSizes: PageSizes.tens,
  });
  // Every unit: the picker offers the whole list, not only its first page.
  const units = useChoices<HolderUnit>({ load: () => HolderService.getHoldersUnit<HolderUnit>('', { page: 0, limit: 0 }), notices: UNITS, autoLoad: false });
  const add = useRecordDialog<HolderForm, Holder>({
    empty: EMPTY_HOLDER,
    list,
    canSubmit: holderValid,
    save: (v) => HolderService.saveHolder(holderBody(v, userId())),
    notices: writeTexts('add'),
    confirm: (v) => ({ title: 'You have entered a new Holder', content: <HolderLines lines={summary(v)} />, ...YES_NO }),
  });
  const edit = useRecordDialog<HolderForm, Holder>({
    empty: EMPTY_HOLDER,
    toForm: toHolderForm,
    list,
    canSubmit: (v, row) => row !== null && holderValid(v) && holderChanged(v, row),
    save: (v, row) => HolderService.saveHolder({ ...holderBody(v, userId()), holder_id: fieldText(row?.holder_id) }),
    notices: writeTexts('edit'),
    confirm: (v, row) => ({ title: `You are about to update ${fieldText(row?.holder_id)}`, content: <HolderLines lines={summary(v)} />, ...YES_NO }),
  });
  const del = useDeleteConfirm<Holder>({
    list,
    call: (row) => HolderService.deleteHolder({ holder_id: fieldText(row.holder_id) }),
    notices: writeTexts('delete'),
    texts: (row) => ({
      kind: 'holder',
      title: 'You are about to delete this data',
      intro: '',
      values: [],
      content: (
        <HolderLines
          lines={[
            ` Holder Name: ${fieldText(row.holder_name)}`,
            `Capacity: ${withUnit(row.holder_size, row.holder_size_unit)}`,
            `Max Capacity:${withUnit(row.maximum_capacity, row.holder_size_unit)}`,
          ]}
        />
      ),
      question: 'Are you sure?',
      actionLabel: 'Yes',
      cancelLabel: 'No',
    }),
  });
  const openNew = () => {
    units.reload();
    add.openNew();
  };
  const openFor = (row: Holder) => {
    units.reload();
    edit.openFor(row);
  };
  const fields = (form: FormController<HolderForm>) => (
    <>
      <TextInput field={form.field('holder_name')} label="Holder Name" upperCase />
      <NumberInput field={form.field('holder_size')} label="Holder Size" ignoreMinus />
      <NumberInput field={form.field('maximum_capacity')} label="Maximum Capacity" ignoreMinus />
      <ChoiceInput<HolderUnit>
        field={form.field('holder_size_unit')}
        label="Holder Unit"
        options={units.options}
        loading={units.loading}
        optionKey={(u) => u.holder_size_unit}
        optionLabel={(u) => fieldText(u.holder_size_unit)}
        shown={form.values.holder_size_unit}
      />
    </>
  );

  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_HOLDER}
      texts={TEXTS}
      showing={false}
      rowKey={(row) => displayText(row.holder_id)}
      add={{ label: 'Add', access: Perm.SETTING_HOLDER, onAdd: openNew }}
      confirms={[del.confirm]}
      columns={[
        col<Holder>('holder_id', 'Holder ID'),
        col<Holder>('holder_name', 'Holder Name'),
        col<Holder>('holder_size', 'Holder Size', (v, row) => withUnit(v, row.holder_size_unit)),
        col<Holder>('maximum_capacity', 'Maximum Capacity', (v, row) => withUnit(v, row.holder_size_unit)),
        actionsCol<Holder>(
          (row) => (
            <>
              <RowAction label="Edit" icon={<EditIcon />} tooltip={false} onClick={() => openFor(row)} />
              <DeleteRowButton del={del} row={row} label="Delete" tooltip={false} />
            </>
          ),
          { access: Perm.SETTING_HOLDER, label: 'Action' },
        ),
      ]}
    >
      <RecordDialog dialog={add} title="ADD HOLDER" submitLabel="Submit">
        {fields(add.form)}
      </RecordDialog>
      <RecordDialog dialog={edit} title={`EDIT HOLDER - ${fieldText(edit.row?.holder_id)}`} submitLabel="UPDATE">
        {fields(edit.form)}
      </RecordDialog>
    </ListPage>
  );
}
