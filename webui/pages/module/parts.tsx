// Pieces the module screens share: the choices they read (process types, machine types, services),
// how a choice reads, the header chips and the row above the header.
import { useEffect, useRef, type ReactNode } from 'react';
import { Alert, Box, Chip, Stack, Typography } from '@mui/material';
import type { DetailCardController } from '../../core/detail/useDetailCard.ts';
import { useDetailForm, type DetailFormController } from '../../core/form/binding.ts';
import type { FormRuleSet } from '../../core/form/rules.ts';
import type { ConfirmRequest, ConfirmValue } from '../../core/ui/confirm.tsx';
import { BackButton } from '../../core/form/BackButton.tsx';
import type { SelectOption } from '../../core/form/fields.tsx';
import { useChoices, type ChoicesController } from '../../core/form/useChoices.ts';
import type { ReadNotices } from '../../core/notices/texts.ts';
import type { ClassificationStep } from '../../core/services/FactoryClassificationService.ts';
import type { ProcessService } from '../../core/services/InstructionArduinoService.ts';
import { MachineService } from '../../core/services/MachineService.ts';
import { ProcessTypeService } from '../../core/services/ProcessTypeService.ts';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { machineTypesOf, type MachineTypeChoice } from './moduleRules.ts';
import type { ModuleContext } from './moduleTree.ts';

const ALL = { page: 0, limit: 0 } as const;

const PROCESS_TYPES: ReadNotices = { success: 'Success get data process types', serverError: 'Failed to get data process types', networkError: 'Failed to get data process types', notFoundCase: false };
const MACHINE_TYPES: ReadNotices = { success: 'Success get data Machine Type', serverError: 'Failed to get data Machine Type', networkError: 'Failed to get data Machine Type', notFoundCase: false };

/** The classification's process types (the new-module form passes the classification id as `factory_id`). */
export function useProcessTypes(ctx: ModuleContext, autoLoad = true): ChoicesController<ClassificationStep> {
  return useChoices<ClassificationStep>({ load: () => ProcessTypeService.getProcessTypeByFactoryID<ClassificationStep>(ctx.classificationId), notices: PROCESS_TYPES, autoLoad });
}

/** The machine types of the machines usable for module testing, each once. */
export function useMachineTypes(ctx: ModuleContext, autoLoad: boolean): { types: MachineTypeChoice[]; reload(): void } {
  const machines = useChoices<{ machine_type_id?: unknown; machine_type?: unknown }>({
    load: () => MachineService.getMachinesForModuleTesting(ctx.classificationId, '', '', 'N', ctx.role, ALL),
    notices: MACHINE_TYPES,
    autoLoad,
  });
  return { types: machineTypesOf(machines.options), reload: machines.reload };
}

function TwoLines({ top, bottom }: { top: unknown; bottom: unknown }) {
  return (
    <Box>
      <Typography variant="caption" color="text.secondary" sx={{ display: 'block', lineHeight: 1.2 }}>
        {displayText(top)}
      </Typography>
      <Typography variant="body2">{displayText(bottom)}</Typography>
    </Box>
  );
}

/** Each choice shows the id above the name. */
export function processTypeOptions(list: readonly ClassificationStep[]): SelectOption[] {
  return list.map((p) => ({ value: fieldText(p.process_type_id), label: <TwoLines top={p.process_type_id} bottom={p.process_type_name} /> }));
}

export function machineTypeOptions(list: readonly MachineTypeChoice[]): SelectOption[] {
  return list.map((m) => ({ value: m.machine_type_id, label: <TwoLines top={m.machine_type_id} bottom={m.machine_type} /> }));
}

/** Each service shows its name and "Port: " + its port. */
export function serviceOptions(list: readonly ProcessService[]): SelectOption[] {
  return list.map((s) => ({ value: fieldText(s.service), label: <TwoLines top={`Port: ${displayText(s.port)}`} bottom={s.service} /> }));
}

export function ClassificationChip({ ctx }: { ctx: ModuleContext }) {
  return <Chip label={`${ctx.classificationId} - ${ctx.classificationName}`} sx={{ bgcolor: 'rgba(255,255,255,0.85)' }} />;
}

/** The way back and the breadcrumbs, above the page header; the backdrop covers the page while a crumb leads away. */
export function usePageTop(back: string, to: string, depth = 1): { top: ReactNode; backdrop: ReactNode } {
  const crumbs = useBreadcrumbs(depth);
  return {
    top: (
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        <BackButton label={back} to={to} />
        {crumbs.trail}
      </Stack>
    ),
    backdrop: crumbs.backdrop,
  };
}

/** "Confirm Changes" before a save of the module or step screen, with its warning. */
export function confirmChanges(intro: string, values: ConfirmValue[], warning: string): Omit<ConfirmRequest, 'onConfirm'> {
  return {
    title: 'Confirm Changes',
    intro,
    values,
    content: (
      <Alert severity="warning" sx={{ mt: 2 }}>
        {warning}
      </Alert>
    ),
    question: 'Are you sure you want to proceed with these changes?',
    actionLabel: 'Confirm & Save',
  };
}

/** The card's fields with their rules; leaving edit mode clears the messages. */
export function useDetailRules<Rec, Form extends object>(detail: DetailCardController<Rec, Form>, rules: FormRuleSet<Form>, onView?: () => void): DetailFormController<Form> {
  const fields = useDetailForm(detail, rules);
  const { reset } = fields.rules;
  // The screen's own closing of its dialogs, kept fresh without running the effect again.
  const view = useRef(onView);
  view.current = onView;
  useEffect(() => {
    if (!detail.editing) {
      reset();
      view.current?.();
    }
  }, [detail.editing, reset]);
  return fields;
}
