// "Add a New Factory": company, name and classification, confirmed before the write. A refused
// create closes the dialogs but keeps the values; only a backdrop click or a success clears them.
import { useEffect } from 'react';
import { Button, Dialog, DialogActions, DialogContent, DialogContentText, DialogTitle, Stack } from '@mui/material';
import { ChoiceInput, TextInput, useChoices, useForm } from '../../core/form/index.ts';
import type { ListController } from '../../core/list/index.ts';
import type { ReadNotices, WriteNotices } from '../../core/notices/index.ts';
import { CompanyService } from '../../core/services/CompanyService.ts';
import { FactoryService } from '../../core/services/FactoryService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ConfirmDialog, useConfirm } from '../../core/ui/confirm.tsx';
import { displayText } from '../../core/ui/displayText.ts';
import type { FactoryListRow } from './factoryRules.ts';

interface CompanyChoice { company_id: string; company_name: string }
interface ClassificationChoice { classification_id: string; classification_name: string }

export interface CreateForm {
  company_id: string;
  company_name: string;
  factory_name: string;
  classification_id: string;
  classification_name: string;
}

export const EMPTY_CREATE: CreateForm = { company_id: '', company_name: '', factory_name: '', classification_id: '', classification_name: '' };

export const canCreateFactory = (v: CreateForm) => v.company_id !== '' && v.factory_name.trim() !== '' && v.classification_id !== '';

const COMPANY_READ: ReadNotices = {
  success: 'Success get data company',
  serverError: 'Server error: Failed to get data company',
  networkError: 'Network error: Failed to get data company',
  notFound: 'Server error: Failed to get data company',
  notFoundAsError: true,
};

export function FactoryCreateDialog({ open, onClose, list, term }: { open: boolean; onClose(): void; list: ListController<FactoryListRow>; term(text: string): string }) {
  const form = useForm<CreateForm>(EMPTY_CREATE);
  const confirm = useConfirm();
  const { values, setValues } = form;
  const companies = useChoices<CompanyChoice>({
    load: () => CompanyService.getCompanies<CompanyChoice>(list.keyword, { page: 0, limit: 0 }, sessionStore.getItem(SessionKey.userId) ?? ''),
    notices: COMPANY_READ,
    autoLoad: false,
  });
  const classifications = useChoices<ClassificationChoice>({
    load: () => FactoryService.getFactoryClassification<ClassificationChoice>(),
    notices: {
      success: `Success get data ${term('Factory Classification')}s`,
      serverError: `Server error: Failed to get data for ${term('Factory Classification')}`,
      networkError: 'Network error: Failed to get data factory classifications',
      notFound: `Server error: Failed to get data for ${term('Factory Classification')}`,
      notFoundAsError: true,
    },
    autoLoad: false,
  });
  const { reload: reloadCompanies } = companies;
  const { reload: reloadClassifications } = classifications;
  // The choices are read each time the dialog opens (the company list follows the search text).
  useEffect(() => {
    if (!open) return;
    reloadCompanies();
    reloadClassifications();
  }, [open, reloadCompanies, reloadClassifications]);
  const factory = term('Factory');
  const CREATE: WriteNotices = {
    success: `Successfully added ${factory}`,
    serverError: `Server error: Failed to add ${factory}`,
    networkError: `Network error: Failed to add ${factory}`,
    failureFrom: 'data',
  };

  const close = () => {
    confirm.close();
    onClose();
  };
  const create = async () => {
    const v = form.values;
    const result = await list.write(
      () =>
        FactoryService.saveFactory({
          factory_name: v.factory_name,
          company_id: v.company_id,
          classification_id: v.classification_id,
          start_opr_date: '',
          end_opr_date: '',
          user_id: sessionStore.getItem(SessionKey.userId) ?? '',
        }),
      CREATE,
    );
    if (result.ok) form.reset(EMPTY_CREATE);
    // A refusal also closes; the values stay for the next opening.
    close();
    if (!result.ok) list.reload();
  };
  const ask = () =>
    confirm.ask({
      title: `Create ${factory}`,
      intro: `You are about to create a new ${factory}:`,
      values: [
        { label: 'Company: ', value: values.company_name },
        { label: `${factory}: `, value: values.factory_name },
        { label: 'Classification: ', value: values.classification_name },
      ],
      question: `Please confirm to proceed with ${factory} creation.`,
      actionLabel: 'Confirm',
      onConfirm: create,
    });

  return (
    <>
      <Dialog
        open={open}
        onClose={(_, reason) => {
          if (reason === 'backdropClick') form.reset(EMPTY_CREATE);
          onClose();
        }}
        maxWidth="sm"
        fullWidth
      >
        <DialogTitle>{`Add a New ${factory}`}</DialogTitle>
        <DialogContent>
          <DialogContentText sx={{ mb: 2 }}>
            {`Set up a new ${factory} location by specifying the company and classification. This will allow you to manage production and workflows efficiently.`}
          </DialogContentText>
          <Stack spacing={2}>
            <ChoiceInput<CompanyChoice>
              field={form.field('company_id')}
              label="Company *"
              placeholder="Select company..."
              options={companies.options}
              loading={companies.loading}
              optionKey={(o) => o.company_id}
              optionLabel={(o) => `${displayText(o.company_id)} - ${displayText(o.company_name)}`}
              onPick={(o) => setValues((f) => ({ ...f, company_id: String(o.company_id), company_name: String(o.company_name) }))}
            />
            <TextInput field={form.field('factory_name')} label={`${factory} Name *`} upperCase placeholder={`Enter ${factory} name`} />
            <ChoiceInput<ClassificationChoice>
              field={form.field('classification_id')}
              label="Classification *"
              placeholder="Select classification..."
              options={classifications.options}
              loading={classifications.loading}
              optionKey={(o) => o.classification_id}
              optionLabel={(o) => `${displayText(o.classification_id)} - ${displayText(o.classification_name)}`}
              onPick={(o) => setValues((f) => ({ ...f, classification_id: String(o.classification_id), classification_name: String(o.classification_name) }))}
            />
          </Stack>
        </DialogContent>
        <DialogActions>
          <Button onClick={onClose}>Cancel</Button>
          <Button variant="contained" disabled={!canCreateFactory(values) || list.saving} onClick={ask}>
            Create Factory
          </Button>
        </DialogActions>
      </Dialog>
      <ConfirmDialog controller={confirm} />
    </>
  );
}
