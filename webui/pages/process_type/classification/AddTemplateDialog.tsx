// "Add Machine Arduino": the template's choices, a confirmation, then the ADD request. The form
// keeps its values after a create and after a refusal.
import { useState, type ReactNode } from 'react';
import { Button, Dialog, DialogActions, DialogContent, DialogTitle, Stack, Typography } from '@mui/material';
import { runWrite, type WriteNotices } from '../../../core/notices/index.ts';
import { MachineArduinoTemplateService } from '../../../core/services/MachineArduinoTemplateService.ts';
import { ConfirmDialog, useConfirm } from '../../../core/ui/confirm.tsx';
import { addTemplateRequest, chooseComponent, chooseGroup, emptyTemplateForm, type TemplateForm } from './templateRules.ts';
import { TemplateFields, useTemplateChoices, type ChoiceTexts } from './TemplateFields.tsx';

const CHOICES: ChoiceTexts = {
  group: { success: 'Success get data Group Arduino', networkError: 'Failed to get data Group Arduino' },
  arduino: { success: 'Success get data Arduino', networkError: 'Failed to get data Arduino' },
  component: { success: 'Success get data Component Arduino', networkError: 'Failed to get data Component Arduino' },
  subComponent: { success: 'Success get data Sub Component Arduino', networkError: 'Failed to get data Sub Component Arduino' },
  machineType: { success: 'Success get data Machine Type', networkError: 'Failed to get data Machine Type' },
  service: { success: 'Success get data Service', networkError: 'Failed to get data Service' },
};

const ADD: WriteNotices = { networkError: 'Failed to add data machine arduino', failureFrom: 'error' };

const LABELS = {
  component: 'Component Type',
  subComponent: 'Sub Component Type',
  componentPlaceholder: 'Select Component Type',
  subComponentPlaceholder: 'Select Sub Component Type',
};

export interface AddTemplate {
  open(): void;
  dialog: ReactNode;
}

export function useAddTemplate(ctx: { classificationId: string; processTypeId: string; userId: string }, onAdded: () => void, setBusy: (busy: boolean) => void): AddTemplate {
  const [open, setOpen] = useState(false);
  const [form, setForm] = useState<TemplateForm>(emptyTemplateForm);
  const choices = useTemplateChoices(ctx.classificationId, ctx.processTypeId, CHOICES);
  const confirm = useConfirm();

  const create = () =>
    confirm.ask({
      title: 'Confirm Machine Arduino Configuration',
      intro: 'You are about to create a new Machine Arduino configuration:',
      values: [
        { label: 'Group Arduino:', value: form.arduino_group_name },
        { label: 'Arduino:', value: form.mac_address },
        { label: 'Component:', value: form.component_type_name },
        { label: 'Sub Component:', value: form.sub_component_type_name },
        { label: 'Machine:', value: form.machine_type },
        { label: 'Timeout:', value: `${form.timeout_server} seconds` },
        { label: 'Service:', value: form.service },
      ],
      question: 'Are you sure you want to proceed?',
      actionLabel: 'Confirm',
      onConfirm: async () => {
        setBusy(true);
        const result = await runWrite(() => MachineArduinoTemplateService.saveMachineArduinoTemplate(addTemplateRequest(form, ctx)), ADD);
        setBusy(false);
        if (result.ok) {
          setOpen(false);
          onAdded();
        }
      },
    });

  const dialog = (
    <>
      <Dialog open={open} onClose={() => setOpen(false)} maxWidth="sm" fullWidth>
        <DialogTitle>
          Add Machine Arduino Configuration
          <Typography variant="body2" color="text.secondary">
            Configure Arduino components and link them to a selected machine
          </Typography>
        </DialogTitle>
        <DialogContent>
          <Stack spacing={2} sx={{ mt: 1 }}>
            <TemplateFields
              form={form}
              choices={choices}
              labels={LABELS}
              onGroup={(g) => {
                setForm((f) => chooseGroup(f, g.arduino_group_id, g.arduino_group_name));
                choices.loadArduinos(g.arduino_group_id, '');
                choices.loadComponents(g.arduino_group_id, '');
              }}
              onComponent={(c) => {
                setForm((f) => chooseComponent(f, c.component_type_id, c.component_type_name));
                choices.loadSubComponents(c.component_type_id, '');
              }}
              onChange={(update) => setForm((f) => ({ ...f, ...update }))}
            />
          </Stack>
        </DialogContent>
        <DialogActions>
          <Button onClick={() => setOpen(false)}>Cancel</Button>
          <Button variant="contained" onClick={create}>
            Create Configuration
          </Button>
        </DialogActions>
      </Dialog>
      <ConfirmDialog controller={confirm} />
    </>
  );

  return {
    open: () => {
      choices.loadBase();
      setOpen(true);
    },
    dialog,
  };
}
