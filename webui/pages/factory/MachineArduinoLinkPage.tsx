// One machine-Arduino link of a factory: its choices, its four regulation lists and "Enable Home",
// edited on the page and sent together as one save.
import { useRef, useState } from 'react';
import { Box, Button, Card, FormControlLabel, Stack, Switch, Tab, Tabs, Typography } from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import TuneIcon from '@mui/icons-material/Tune';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { useDetailCard } from '../../core/detail/index.ts';
import { ChoiceInput, DetailPage, TextInput, useChoices, type ChoicesController } from '../../core/form/index.ts';
import { actionsCol, RowAction } from '../../core/list/index.ts';
import { readNotices, writeNotices, type ReadNotices } from '../../core/notices/index.ts';
import { ArduinoService, type ArduinoChoice } from '../../core/services/ArduinoService.ts';
import { ComponentArduinoService, type ComponentChoice } from '../../core/services/ComponentArduinoService.ts';
import { GroupArduinoService } from '../../core/services/GroupArduinoService.ts';
import type { IndicatorEntry } from '../../core/services/indicatorEntry.ts';
import { InstructionArduinoService, type ServiceChoice } from '../../core/services/InstructionArduinoService.ts';
import { MachineService, type MachineArduinoLink } from '../../core/services/MachineService.ts';
import { ProcessTypeService } from '../../core/services/ProcessTypeService.ts';
import { SubComponentArduinoService, type SubComponentChoice } from '../../core/services/SubComponentArduinoService.ts';
import { FactoryKey, HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ConfirmDialog, useConfirm } from '../../core/ui/confirm.tsx';
import { fieldText } from '../../core/ui/displayText.ts';
import type { Column } from '../../core/ui/PagedTable.tsx';
import { StaticTable } from '../../core/ui/StaticTable.tsx';
import { IndicatorValueDialog } from '../../domain/indicator/IndicatorValueDialog.tsx';
import { valueWithUnit, writeBack } from '../../domain/trial/indicatorRules.ts';
import { linkForm, saveLinkRequest, type LinkForm } from './linkRules.ts';

type ListKey = 'regulation_default' | 'regulation_pin' | 'regulation_limitation' | 'instruction_home';

const TABS: { key: ListKey; label: string; dialog: string }[] = [
  { key: 'regulation_default', label: 'Regulation Default', dialog: 'EDIT REGULATION DEFAULT' },
  { key: 'regulation_pin', label: 'Regulation Pin', dialog: 'EDIT REGULATION PIN' },
  { key: 'regulation_limitation', label: 'Regulation Limitation', dialog: 'EDIT REGULATION LIMITATION' },
  { key: 'instruction_home', label: 'Instruction Home', dialog: 'EDIT INSTRUCTION HOME' },
];

const LOAD = {
  success: 'Success get data machine arduino details',
  serverError: 'Server error: Failed to get machine arduino details',
  networkError: 'Network error: Failed to get data machine arduino details',
};
const SAVE = writeNotices('machine arduino', 'edit');
// Any error code shows the answer's own message (or the server-error text), whatever its count.
const choiceNotices = (what: string): ReadNotices => readNotices(what, { notFoundCase: false });

interface ProcessTypeChoice {
  process_type_id: string;
  process_type_name: string;
}
interface GroupChoice {
  arduino_group_id: string;
  arduino_group_name: string;
}

export default function MachineArduinoLinkPage() {
  const factoryId = sessionStore.getItem(FactoryKey.factoryId) ?? '';
  const machineId = sessionStore.getItem(HandOverKey.machineId) ?? '';
  const machineArduinoId = sessionStore.getItem(HandOverKey.machineArduinoId) ?? '';
  const processTypeId = sessionStore.getItem(HandOverKey.processTypeId) ?? '';
  const userId = sessionStore.getItem(SessionKey.userId) ?? '';
  const choices = useLinkChoices(factoryId, processTypeId);

  const detail = useDetailCard<MachineArduinoLink, LinkForm>({
    load: () => MachineService.getMachineArduinoByID(factoryId, machineId, machineArduinoId),
    toForm: linkForm,
    notices: LOAD,
    onLoaded: (link) => choices.loadFor(linkForm(link)),
    requireChange: false,
    confirmSave: (f) => ({
      title: 'You have edited a Machine Arduino',
      values: [
        { label: 'Machine Arduino ID: ', value: machineArduinoId },
        { label: 'Group Arduino: ', value: f.arduino_group_name },
        { label: 'Arduino: ', value: f.mac_address },
        { label: 'Component: ', value: f.component_type_name },
        { label: 'Sub Component: ', value: f.sub_component_type_name },
        { label: 'Timeout Server: ', value: f.timeout_server },
      ],
      question: 'Are you sure?',
      actionLabel: 'Yes',
      cancelLabel: 'No',
    }),
    save: (f) => MachineService.saveMachineArduino(saveLinkRequest(f, { machineArduinoId, factoryId, userId })),
    saveNotices: SAVE,
  });
  const form = detail.form;
  const [tab, setTab] = useState<ListKey>('regulation_default');
  const [editing, setEditing] = useState<{ list: ListKey; entry: IndicatorEntry } | null>(null);
  const homeConfirm = useConfirm();

  const put = (list: ListKey, entry: IndicatorEntry, value: string) =>
    detail.setForm((f) => ({ ...f, [list]: writeBack(f[list], { ...entry, indicator_value: value }) }));

  const settingIndicator = () => {
    const id = form?.component_type_id ?? '';
    sessionStore.setItem(HandOverKey.componentId, id);
    window.open(`/component_arduino/${encodeURIComponent(id)}`, '_blank', 'noopener');
  };

  const submitEntry = (value: string, entry: IndicatorEntry) => {
    const list = editing?.list;
    if (!list) return;
    if (list !== 'instruction_home') {
      put(list, entry, value);
      setEditing(null);
      return;
    }
    homeConfirm.ask({
      title: 'You have edited a Instruction Homes',
      content: <Typography>{`${fieldText(entry.indicator_key)} - ${value}`}</Typography>,
      question: 'Are you sure?',
      actionLabel: 'YES',
      cancelLabel: 'NO',
      onConfirm: () => {
        put('instruction_home', entry, value);
        setEditing(null);
      },
    });
  };

  const mayEdit = detail.editing && hasAccess(Perm.SETTING_MACHINEARDUINO);
  const columns: Column<IndicatorEntry>[] = [
    { id: 'key', label: 'Indicator Key', render: (e) => fieldText(e.indicator_key) },
    { id: 'value', label: 'Indicator Value', render: (e) => valueWithUnit(e) },
  ];
  if (mayEdit) columns.push(actionsCol<IndicatorEntry>((e) => <RowAction label="Edit" icon={<EditIcon />} onClick={() => setEditing({ list: tab, entry: e })} />));
  const shown = TABS.find((t) => t.key === tab) ?? TABS[0]!;

  return (
    <DetailPage<MachineArduinoLink, LinkForm>
      guard={Perm.VIEW_MACHINEARDUINO}
      detail={detail}
      backTo={`/factory/${encodeURIComponent(factoryId)}`}
      editAccess={Perm.SETTING_MACHINEARDUINO}
      breadcrumbs={1}
      texts={{
        back: 'Back',
        title: `MACHINE ARDUINO DETAILS - ${machineArduinoId}`,
        description: '',
        edit: 'EDIT',
        cancel: 'Cancel',
        save: 'Submit',
        spinnerTitle: 'Please wait...',
      }}
      below={
        form && (
          <Card sx={{ mt: 3 }}>
            <Tabs value={tab} onChange={(_, v: ListKey) => setTab(v)} sx={{ borderBottom: 1, borderColor: 'divider', px: 2 }}>
              {TABS.map((t) => (
                <Tab key={t.key} value={t.key} label={t.label} />
              ))}
            </Tabs>
            <Box sx={{ p: 3 }}>
              <Stack direction="row" sx={{ alignItems: 'center', mb: 2, minHeight: 40 }}>
                <Typography variant="h6" sx={{ flexGrow: 1 }}>
                  {shown.label}
                </Typography>
                {tab === 'regulation_default' && (
                  <Button variant="outlined" startIcon={<TuneIcon />} onClick={settingIndicator}>
                    Setting Indicator
                  </Button>
                )}
                {tab === 'instruction_home' && detail.editing && (
                  <FormControlLabel
                    control={<Switch checked={form.home_enabled} onChange={(e) => detail.setField('home_enabled', e.target.checked)} />}
                    label="Enable Home"
                  />
                )}
              </Stack>
              <StaticTable columns={columns} rows={form[tab]} rowKey={(e) => fieldText(e.indicator_key)} empty={{ title: 'No data found' }} />
            </Box>
            <IndicatorValueDialog
              entry={editing?.entry ?? null}
              title={TABS.find((t) => t.key === editing?.list)?.dialog ?? ''}
              keyLabel="Indicator Key"
              valueLabel="Indicator Value"
              submitLabel="Submit"
              numberField={editing?.list === 'instruction_home' ? {} : undefined}
              rangeRule={editing?.list === 'instruction_home'}
              onCancel={() => setEditing(null)}
              onSubmit={submitEntry}
            />
            <ConfirmDialog controller={homeConfirm} />
          </Card>
        )
      }
    >
      {form && <LinkFields form={form} choices={choices} disabled={!detail.editing} onChange={(update) => detail.setForm((f) => ({ ...f, ...update }))} />}
    </DetailPage>
  );
}

interface LinkChoices {
  processType: ChoicesController<ProcessTypeChoice>;
  group: ChoicesController<GroupChoice>;
  arduino: ChoicesController<ArduinoChoice>;
  component: ChoicesController<ComponentChoice>;
  subComponent: ChoicesController<SubComponentChoice>;
  service: ChoicesController<ServiceChoice>;
  /** Every list for the loaded link, each naming the link's own choice beside the free ones. */
  loadFor(form: LinkForm): void;
  loadArduinos(groupId: string, arduinoId: string): void;
  loadSubComponents(componentId: string, subComponentId: string): void;
}

function useLinkChoices(factoryId: string, processTypeId: string): LinkChoices {
  // What the next read of each dependent list asks for; set just before its (debounced) read.
  const args = useRef({ groupId: '', arduinoId: '', componentId: '', subComponentId: '' });
  const processType = useChoices<ProcessTypeChoice>({
    load: () => ProcessTypeService.getProcessTypes<ProcessTypeChoice>('', { page: 0, limit: 0 }),
    notices: choiceNotices('process type'),
    autoLoad: false,
  });
  const group = useChoices<GroupChoice>({
    load: () => GroupArduinoService.getGroupArduino<GroupChoice>('', { page: 0, limit: 0 }),
    notices: choiceNotices('group arduino'),
    autoLoad: false,
  });
  const arduino = useChoices<ArduinoChoice>({
    // The service reads the factory id from `factory_classification_id` here.
    load: () => ArduinoService.getArduinoByGroupArduino(factoryId, args.current.groupId, processTypeId, args.current.arduinoId),
    notices: choiceNotices('arduino'),
    autoLoad: false,
  });
  const component = useChoices<ComponentChoice>({
    load: () => ComponentArduinoService.getComponentArduinoForCreateSetting(factoryId, args.current.groupId, args.current.componentId),
    notices: choiceNotices('component'),
    autoLoad: false,
  });
  const subComponent = useChoices<SubComponentChoice>({
    load: () => SubComponentArduinoService.getSubComponentArduinoForCreateSetting(factoryId, args.current.componentId, args.current.subComponentId),
    notices: choiceNotices('sub component'),
    autoLoad: false,
  });
  const service = useChoices<ServiceChoice>({
    load: () => InstructionArduinoService.getService(),
    notices: choiceNotices('service'),
    autoLoad: false,
  });
  return {
    processType,
    group,
    arduino,
    component,
    subComponent,
    service,
    loadFor: (f) => {
      args.current = { groupId: f.arduino_group_id, arduinoId: f.arduino_id, componentId: f.component_type_id, subComponentId: f.sub_component_type_id };
      processType.reload();
      group.reload();
      arduino.reload();
      component.reload();
      subComponent.reload();
      service.reload();
    },
    loadArduinos: (groupId, arduinoId) => {
      args.current = { ...args.current, groupId, arduinoId };
      arduino.reload();
    },
    loadSubComponents: (componentId, subComponentId) => {
      args.current = { ...args.current, componentId, subComponentId };
      subComponent.reload();
    },
  };
}

const str = (v: unknown) => fieldText(v);

function LinkFields({ form, choices, disabled, onChange }: { form: LinkForm; choices: LinkChoices; disabled: boolean; onChange(update: Partial<LinkForm>): void }) {
  const field = (value: string) => ({ value, onChange: () => undefined, disabled });
  return (
    <>
      <ChoiceInput<ProcessTypeChoice>
        field={field(form.process_type_id)}
        label="Process Type"
        options={choices.processType.options}
        optionKey={(o) => o.process_type_id}
        optionLabel={(o) => str(o.process_type_name)}
        shown={form.process_type_name}
        loading={choices.processType.loading}
        onPick={(o) => onChange({ process_type_id: str(o.process_type_id), process_type_name: str(o.process_type_name) })}
      />
      <ChoiceInput<GroupChoice>
        field={field(form.arduino_group_id)}
        label="Group Arduino"
        options={choices.group.options}
        optionKey={(o) => o.arduino_group_id}
        optionLabel={(o) => str(o.arduino_group_name)}
        shown={form.arduino_group_name}
        loading={choices.group.loading}
        onPick={(o) => {
          onChange({ arduino_group_id: str(o.arduino_group_id), arduino_group_name: str(o.arduino_group_name) });
          choices.loadArduinos(str(o.arduino_group_id), form.arduino_id);
        }}
      />
      <ChoiceInput<ArduinoChoice>
        field={field(form.arduino_id)}
        label="Arduino"
        options={choices.arduino.options}
        optionKey={(o) => o.arduino_id}
        optionLabel={(o) => `${str(o.arduino_id)} - ${str(o.mac_address)}`}
        shown={`${form.arduino_id} - ${form.mac_address}`}
        loading={choices.arduino.loading}
        onPick={(o) => onChange({ arduino_id: str(o.arduino_id), mac_address: str(o.mac_address) })}
      />
      <ChoiceInput<ComponentChoice>
        field={field(form.component_type_id)}
        label="Component"
        options={choices.component.options}
        optionKey={(o) => o.component_type_id}
        optionLabel={(o) => str(o.component_type_name)}
        shown={form.component_type_name}
        loading={choices.component.loading}
        onPick={(o) => {
          onChange({ component_type_id: str(o.component_type_id), component_type_name: str(o.component_type_name) });
          choices.loadSubComponents(str(o.component_type_id), form.sub_component_type_id);
        }}
      />
      <ChoiceInput<SubComponentChoice>
        field={field(form.sub_component_type_id)}
        label="Sub Component"
        options={choices.subComponent.options}
        optionKey={(o) => o.sub_component_type_id}
        optionLabel={(o) => str(o.sub_component_type_name)}
        shown={form.sub_component_type_name}
        loading={choices.subComponent.loading}
        onPick={(o) => onChange({ sub_component_type_id: str(o.sub_component_type_id), sub_component_type_name: str(o.sub_component_type_name) })}
      />
      <ChoiceInput<ServiceChoice>
        field={field(form.service)}
        label="Service"
        options={choices.service.options}
        optionKey={(o) => o.service}
        optionLabel={(o) => str(o.service)}
        shown={form.service}
        loading={choices.service.loading}
        onPick={(o) => onChange({ service: str(o.service) })}
      />
      <TextInput field={{ value: form.timeout_server, onChange: (v) => onChange({ timeout_server: v }), disabled }} label="Timeout Server" />
    </>
  );
}
