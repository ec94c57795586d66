// /factory_classification/[factoryClassificationID]/module/trial/add (group or machine mode) and
// /factory/[factoryID]/module/trial/add (the earlier form: a machine only): a new module testing
// trial of the working classification.
import { useEffect, useMemo, useReducer, useRef, useState, type ReactNode } from 'react';
import { useNavigate } from 'react-router-dom';
import { Autocomplete, Box, Button, Card, CardContent, Paper, Stack, TextField, Typography } from '@mui/material';
import { Perm } from '../../../core/access/permissions.ts';
import { usePageGuard } from '../../../core/access/usePageGuard.ts';
import { PickListDialog } from '../../../core/form/index.ts';
import { runWrite, type WriteNotices } from '../../../core/notices/index.ts';
import { AutoSamplerSettingService } from '../../../core/services/AutoSamplerSettingService.ts';
import { readList, readOne } from '../../../core/services/envelope.ts';
import { GroupInstructionService } from '../../../core/services/GroupInstructionService.ts';
import { InstructionModuleService, type ModuleWithSteps } from '../../../core/services/InstructionModuleService.ts';
import { MachineService } from '../../../core/services/MachineService.ts';
import { FactoryKey, SessionKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../../core/ui/breadcrumbs.tsx';
import { ConfirmDialog, useConfirm } from '../../../core/ui/confirm.tsx';
import { displayText } from '../../../core/ui/displayText.ts';
import { ModalSpinner } from '../../../core/ui/ModalSpinner.tsx';
import { notify } from '../../../core/ui/notify.tsx';
import { PageSizes } from '../../../core/ui/paging.ts';
import { useLatestRead } from '../../../core/ui/useLatestRead.ts';
import {
  AUTO_SAMPLER_PROCESS_TYPE,
  EMPTY_FORM,
  canGenerate,
  creationReducer,
  distinctOptions,
  fullySelectedCount,
  generateBody,
  machineGenerateBody,
  vialTotal,
  type GroupChoice,
  type MachineOption,
} from './creation.ts';
import { ModeCards, ModuleCards, VialChoice, VialSettings } from './CreationParts.tsx';
import { TrialHeader } from './TrialHeader.tsx';
import { useMonitorTree } from './useModuleTrialMonitor.ts';

const GENERATE_NOTICES: WriteNotices = {
  success: 'Success add trial',
  serverError: 'Failed to add trial',
  networkError: 'Failed to add data for trial',
  failureFrom: 'error',
};

const GROUP_NOTICES = {
  success: 'Success get data Group Instruction Module',
  notFound: 'Group Instruction Module not found',
  serverError: 'Server error: Failed to get data Group Instruction Module',
  networkError: 'Network error: Failed to get data Group Instruction Module',
};

export default function ModuleTrialAddPage() {
  const granted = usePageGuard(Perm.SETTING_FC_MODULE_TRIAL);
  return granted ? <TrialCreation /> : null;
}

function TrialCreation() {
  const tree = useMonitorTree();
  const navigate = useNavigate();
  const { trail, backdrop } = useBreadcrumbs();
  const ids = useMemo(
    () => ({
      classificationId: sessionStore.getItem(FactoryKey.classificationId) ?? '',
      classificationName: sessionStore.getItem(FactoryKey.classificationName) ?? '',
      role: sessionStore.getItem(SessionKey.userRole) ?? '',
      userId: sessionStore.getItem(SessionKey.userId) ?? '',
    }),
    [],
  );
  const base = `/factory_classification/${ids.classificationId}/module`;
  // The factory tree's earlier form knows only the machine configuration.
  const [form, dispatch] = useReducer(creationReducer, tree === 'factory' ? { ...EMPTY_FORM, mode: 'MACHINE' as const } : EMPTY_FORM);
  const [options, setOptions] = useState<MachineOption[]>([]);
  const [busy, setBusy] = useState(0);
  const [groupOpen, setGroupOpen] = useState(false);
  const [openId, setOpenId] = useState<string | null>(null);
  const confirm = useConfirm();
  const latest = useLatestRead();
  // Answers for a machine that is no longer the chosen one are dropped.
  const machineTicket = useRef(0);

  const spin = async <T,>(work: () => Promise<T>): Promise<T> => {
    setBusy((n) => n + 1);
    try {
      return await work();
    } finally {
      if (latest.isMounted()) setBusy((n) => n - 1);
    }
  };

  useEffect(() => {
    void spin(async () => {
      const r = await readList<MachineOption>(
        MachineService.getMachinesForModuleTesting<MachineOption>(ids.classificationId, '', '', 'Y', ids.role, { page: 0, limit: 0 }),
        {
          success: 'Success get data machine',
          notFound: 'Machine not found',
          notFoundAsError: true,
          serverError: 'Failed to get data machine',
          networkError: 'Failed to get data machine',
        },
      );
      if (!latest.isMounted()) return;
      if (r.notice) notify(r.notice.kind, r.notice.text);
      if (r.outcome !== 'network') setOptions(distinctOptions(r.rows, tree === 'factory' ? 'machine_id' : 'machine_type_id'));
    });
    // Once, when the screen opens.
  }, []);

  const chooseMachine = (option: MachineOption | null) => {
    const ticket = ++machineTicket.current;
    const current = () => latest.isMounted() && ticket === machineTicket.current;
    dispatch({ type: 'machine', machine: option });
    setOpenId(null);
    if (!option) return;
    if (option.process_type_id === AUTO_SAMPLER_PROCESS_TYPE) {
      void spin(async () => {
        const r = await readOne<{ total_column_vial?: unknown }>(
          AutoSamplerSettingService.getAutoSamplerSettingByID(ids.classificationId, option.process_type_id ?? ''),
          { success: 'Success get total vial', notFound: 'total vial not found', notFoundAsError: true, serverError: 'Failed to get total vial', networkError: 'Failed to get total vial' },
        );
        if (!current()) return;
        if (r.notice) notify(r.notice.kind, r.notice.text);
        const total = r.ok ? Math.max(0, Math.trunc(Number(r.value?.total_column_vial)) || 0) : 0;
        dispatch({ type: 'totalVials', total });
      });
    }
    // The factory tree sends the machine's id in the machine type field.
    const typeId = (tree === 'factory' ? option.machine_id : option.machine_type_id) ?? '';
    void spin(async () => {
      const r = await readList<ModuleWithSteps>(InstructionModuleService.getInstructionModuleByMachine(ids.classificationId, typeId, { page: 0, limit: 0 }), {
        success: 'Success get data instruction module',
        notFound: 'Instruction module not found',
        serverError: 'Server error: Failed to get data instruction module',
        networkError: 'Network error: Failed to get data instruction module',
      });
      if (!current()) return;
      if (r.notice) notify(r.notice.kind, r.notice.text);
      if (r.outcome !== 'network') dispatch({ type: 'modules', modules: r.rows.filter(isModule) });
    });
  };

  const generate = () => {
    const machineName = tree === 'factory' ? form.machine?.machine_name : form.machine?.machine_type;
    const machineId = tree === 'factory' ? form.machine?.machine_id : form.machine?.machine_type_id;
    const vials = form.vials.length;
    confirm.ask({
      title: 'Confirm Trial Generation',
      intro: 'Please review the trial configuration before proceeding:',
      values: [
        { label: 'Machine:', value: displayText(machineName) },
        { label: 'Machine ID:', value: displayText(machineId) },
        { label: 'Loop Count:', value: displayText(form.loop) },
        { label: 'Selected Modules:', value: String(fullySelectedCount(form.selection, form.modules)) },
        ...(vials > 0 ? [{ label: 'Vials Configured:', value: String(vials) }] : []),
      ],
      question: 'Are you sure you want to generate this trial?',
      actionLabel: 'Confirm Generation',
      onConfirm: async () => {
        const body = tree === 'factory' ? machineGenerateBody(form, ids) : generateBody(form, ids);
        const result = await spin(() => runWrite(() => InstructionModuleService.generateModuleTesting(body), GENERATE_NOTICES));
        if (result.ok && latest.isMounted()) void navigate(`${base}/trial`);
      },
    });
  };

  const machineMode = form.mode === 'MACHINE';
  const total = vialTotal(form);
  const optionLabel = (o: MachineOption) =>
    tree === 'factory' ? `${displayText(o.machine_id, '')} - ${displayText(o.machine_name, '')}` : `${displayText(o.machine_type_id, '')} - ${displayText(o.machine_type, '')}`;
  const optionKey = (o: MachineOption) => displayText(tree === 'factory' ? o.machine_id : o.machine_type_id, '');

  return (
    <Box>
      {backdrop}
      <TrialHeader
        title="Add New Trial Instruction Module"
        description="Configure and test instruction modules for machine operations"
        back="Back to Modules"
        onBack={() => void navigate(base)}
        chips={[`${ids.classificationId} - ${ids.classificationName}`]}
      />
      <Box sx={{ mb: 2 }}>{trail}</Box>

      <Card>
        <CardContent>
          {tree === 'classification' && <ModeCards mode={form.mode} onMode={(mode) => (setOpenId(null), dispatch({ type: 'mode', mode }))} />}

          {form.mode === 'GROUP_INSTRUCTION' && (
            <Section title="Group Instruction Configuration">
              <Stack direction="row" spacing={1} sx={{ alignItems: 'center', mb: 2 }}>
                <TextField
                  fullWidth
                  label="Group Instruction"
                  placeholder="Choose group instruction"
                  value={form.group ? `${form.group.group_id} - ${form.group.group_name}` : ''}
                  slotProps={{ htmlInput: { readOnly: true }, inputLabel: { shrink: true } }}
                />
                <Button variant="contained" onClick={() => setGroupOpen(true)}>
                  Choose
                </Button>
              </Stack>
              <LoopField loop={form.loop} onLoop={(typed) => dispatch({ type: 'loop', typed })} />
              <VialChoice vials={form.vials} total={total} dispatch={dispatch} />
            </Section>
          )}

          {machineMode && (
            <Section title="Machine Configuration">
              <Autocomplete
                options={options}
                value={form.machine}
                onChange={(_e, option) => chooseMachine(option)}
                getOptionLabel={optionLabel}
                getOptionKey={optionKey}
                isOptionEqualToValue={(a, b) => optionKey(a) === optionKey(b)}
                renderInput={(params) => (
                  <TextField {...params} label={tree === 'factory' ? 'Machine Selection' : 'Machine Type Selection'} placeholder="Select a machine" />
                )}
                sx={{ mb: 2 }}
              />
              <LoopField loop={form.loop} onLoop={(typed) => dispatch({ type: 'loop', typed })} />
              {total > 0 && <VialChoice vials={form.vials} total={total} dispatch={dispatch} />}
              <ModuleCards modules={form.modules} selection={form.selection} openId={openId} setOpenId={setOpenId} dispatch={dispatch} />
            </Section>
          )}

          <VialSettings vials={form.vials} dispatch={dispatch} />
        </CardContent>
      </Card>

      {/* Stays at the bottom of the window beside the side menu, however long the form. */}
      <Paper elevation={6} sx={{ position: 'sticky', bottom: 0, mt: 2, p: 2, display: 'flex', justifyContent: 'flex-end', zIndex: (t) => t.zIndex.appBar }}>
        <Button variant="contained" size="large" disabled={!canGenerate(form, tree)} onClick={generate}>
          Generate Trial
        </Button>
      </Paper>

      <PickListDialog<GroupChoice>
        open={groupOpen}
        title="Choose Group Instruction"
        subtitle="Select a group instruction for this trial"
        searchLabel="Search Group Instruction"
        searchPlaceholder="Search by Group ID or Name..."
        load={({ keyword, page, limit }) => GroupInstructionService.getGroupInstructionArduinos<GroupChoice>(ids.classificationId, keyword, { page, limit })}
        notices={GROUP_NOTICES}
        pageSizes={PageSizes.fives}
        initialLimit={10}
        hidePagerWhenEmpty
        columns={[{ id: 'group', label: 'Group Instruction', render: (g) => `${displayText(g.group_id, '')} - ${displayText(g.group_name, '')}` }]}
        rowKey={(g) => displayText(g.group_id, '')}
        empty={{ title: 'No group instruction found' }}
        spinnerTitle="Processing Request"
        choose={{
          label: 'Choose',
          header: 'Action',
          onChoose: (g) => {
            dispatch({ type: 'group', group: { group_id: displayText(g.group_id, ''), group_name: displayText(g.group_name, '') } });
            setGroupOpen(false);
          },
        }}
        onCancel={() => setGroupOpen(false)}
      />
      <ConfirmDialog controller={confirm} />
      <ModalSpinner open={busy > 0} title="Processing Request" message="Please wait while we process your request..." />
    </Box>
  );
}

function isModule(m: unknown): m is ModuleWithSteps {
  const r = m as ModuleWithSteps | null;
  return typeof r?.instruction?.instruction_id === 'string' && Array.isArray(r.instruction_details);
}

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <Box sx={{ mb: 3 }}>
      <Typography variant="h6" sx={{ mb: 2 }}>
        {title}
      </Typography>
      {children}
    </Box>
  );
}

function LoopField({ loop, onLoop }: { loop: number | ''; onLoop(typed: string): void }) {
  return (
    <TextField
      type="number"
      label="Loop Count"
      placeholder="Enter loop count"
      // A cleared field counts as 0 but shows empty, so a new count can be typed.
      value={loop === 0 ? '' : loop}
      onChange={(e) => onLoop(e.target.value)}
      slotProps={{ htmlInput: { min: 1 }, inputLabel: { shrink: true } }}
      sx={{ mb: 2, width: 240 }}
    />
  );
}
