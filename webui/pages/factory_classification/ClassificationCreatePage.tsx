// Creating a factory classification: name, specification and the process types in the order
// they were ticked.
import { useState } from 'react';
import { Box, Button, Card, CardContent, Chip, Stack, Tooltip, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import { Perm } from '../../core/access/permissions.ts';
import { CreatePage, TextInput, useForm, type FormRuleSet } from '../../core/form/index.ts';
import { col, ticksOf, type WriteNotices } from '../../core/list/index.ts';
import { FactoryClassificationService } from '../../core/services/FactoryClassificationService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { StaticTable } from '../../core/ui/StaticTable.tsx';
import { nameMessage, renumber, specificationMessage, type ProcessTypeChoice, type Step } from './classificationRules.ts';
import { ProcessTypePicker, processTypeKey, useProcessTypeChoices } from './ProcessTypePicker.tsx';

interface CreateForm {
  classification_name: string;
  general_specification: string;
  /** The table: the process types added, in table order. */
  process_types: ProcessTypeChoice[];
  /** The picker's ticks, kept while the picker is closed. */
  ticked: ProcessTypeChoice[];
}

const START: CreateForm = { classification_name: '', general_specification: '', process_types: [], ticked: [] };

const RULES: FormRuleSet<CreateForm> = {
  classification_name: [(v) => nameMessage(v) ?? null],
  general_specification: [(v) => specificationMessage(v) ?? null],
};

const CREATE: WriteNotices = {
  success: 'Success add factory classification',
  serverError: 'Server error: Failed to add data factory classification',
  networkError: 'Network error: Failed to add data factory classification',
  failureFrom: 'data',
};

export default function ClassificationCreatePage() {
  const form = useForm<CreateForm>(START, RULES);
  const { values } = form;
  const choices = useProcessTypeChoices();
  const [pickerOpen, setPickerOpen] = useState(false);
  const ticks = ticksOf(values.ticked, (f) => form.setValues((v) => ({ ...v, ticked: f(v.ticked) })), processTypeKey);

  const openPicker = () => {
    choices.reopen();
    setPickerOpen(true);
  };

  return (
    <CreatePage<CreateForm>
      guard={Perm.SETTING_FACTORYCLASSIFICATION}
      form={form}
      backTo="/factory_classification"
      texts={{
        back: 'Back to Factory Classifications',
        title: 'Create Factory Classification',
        description: 'Define a new factory classification with process types and specifications',
        card: 'Classification Details',
        create: 'Create Classification',
        spinnerTitle: 'Creating Factory Classification',
        spinnerMessage: 'Please wait while we create the new classification...',
      }}
      canCreate={(v) => v.classification_name !== '' && v.general_specification !== '' && v.process_types.length > 0}
      confirm={(v) => ({
        title: 'Confirm Factory Classification',
        intro: 'Please review the classification details before proceeding:',
        values: [
          { label: 'Classification Name:', value: v.classification_name },
          { label: 'General Specification:', value: v.general_specification },
          { label: 'Process Types:', value: <Chip size="small" color="primary" label={`${v.process_types.length} types`} /> },
        ],
        question: 'Are you sure you want to create this factory classification?',
        actionLabel: 'Confirm Creation',
      })}
      save={(v) =>
        FactoryClassificationService.saveFactoryClassification({
          classification_name: v.classification_name,
          general_specification: v.general_specification,
          process_type_ids: v.process_types.map((p) => p.process_type_id),
          user_id: sessionStore.getItem(SessionKey.userId) ?? '',
        })
      }
      notices={CREATE}
    >
      <TextInput field={form.field('classification_name')} label="Classification Name" required upperCase placeholder="Enter classification name" />
      <TextInput
        field={form.field('general_specification')}
        label="General Specification"
        required
        upperCase
        rows={3}
        placeholder="Enter general specifications and description"
      />
      <Card variant="outlined">
        <CardContent>
          <Stack direction="row" sx={{ alignItems: 'center', justifyContent: 'space-between', mb: 2 }}>
            <Typography variant="h6">Process Types</Typography>
            <Tooltip title="Add Process Types">
              <span>
                <Button variant="contained" startIcon={<AddIcon />} disabled={values.classification_name.trim() === ''} onClick={openPicker}>
                  Add Process Types
                </Button>
              </span>
            </Tooltip>
          </Stack>
          <StepTable steps={values.process_types} />
        </CardContent>
      </Card>
      <ProcessTypePicker
        open={pickerOpen}
        choices={choices}
        ticks={ticks}
        onConfirm={(rows) => {
          form.setValues((v) => ({ ...v, process_types: [...rows] }));
          setPickerOpen(false);
        }}
        onClose={() => setPickerOpen(false)}
      />
    </CreatePage>
  );
}

const stepColumns = [
  col<Step>('step_no', 'Step No'),
  col<Step>('process_type_id', 'Process Type ID'),
  col<Step>('process_type_name', 'Process Type Name'),
];

function StepTable({ steps }: { steps: readonly ProcessTypeChoice[] }) {
  const rows = renumber(steps);
  return (
    <Box>
      <StaticTable
        columns={stepColumns}
        rows={rows}
        rowKey={processTypeKey}
        empty={{ title: 'No Process Types Added', noneLine: 'Add process types to configure your factory classification' }}
      />
    </Box>
  );
}
