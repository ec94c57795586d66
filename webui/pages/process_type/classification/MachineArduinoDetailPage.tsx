// One machine-Arduino template: its choices and its three regulation lists, edited together and
// sent as one EDIT request.
import { useState } from 'react';
import { Box, Button, Card, Chip, Stack, Tab, Tabs, TextField, Typography } from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import TuneIcon from '@mui/icons-material/Tune';
import { Perm } from '../../../core/access/permissions.ts';
import { useDetailCard } from '../../../core/detail/index.ts';
import { DetailPage } from '../../../core/form/index.ts';
import { actionsCol, RowAction } from '../../../core/list/index.ts';
import type { WriteNotices } from '../../../core/notices/index.ts';
import type { IndicatorEntry } from '../../../core/services/indicatorEntry.ts';
import { MachineArduinoTemplateService, type MachineArduinoTemplate } from '../../../core/services/MachineArduinoTemplateService.ts';
import { FactoryKey, HandOverKey, SessionKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { displayText, fieldText } from '../../../core/ui/displayText.ts';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { StaticTable } from '../../../core/ui/StaticTable.tsx';
import { valueWithUnit, writeBack } from '../../../domain/trial/indicatorRules.ts';
import { IndicatorValueDialog } from '../../../domain/indicator/IndicatorValueDialog.tsx';
import { editTemplateRequest, regulationsOf, templateForm, type Regulations, type TemplateForm } from './templateRules.ts';
import { TemplateFields, useTemplateChoices, type ChoiceTexts } from './TemplateFields.tsx';

type DetailForm = TemplateForm & Regulations;
type RegulationKey = keyof Regulations;

const LOAD = { success: 'Success get data machine arduino details', networkError: 'Failed to get data machine arduino details' };
const UPDATE: WriteNotices = { networkError: 'Failed to edit data machine arduino', failureFrom: 'data' };

const CHOICES: ChoiceTexts = {
  group: { success: 'Success get data group arduino', networkError: 'Failed to get data group arduino' },
  arduino: { success: 'Success get data arduino', networkError: 'Failed to get data arduino' },
  component: { success: 'Success get data component', networkError: 'Failed to get data component' },
  subComponent: { success: 'Success get data sub component', networkError: 'Failed to get data sub component' },
  machineType: { success: 'Success get data Machine Type', networkError: 'Failed to get data Machine Type' },
  service: { success: 'Success get data service', networkError: 'Failed to get data service' },
};

const LABELS = { component: 'Component', subComponent: 'Sub Component', componentPlaceholder: 'Select Component', subComponentPlaceholder: 'Select Sub Component' };

const TABS: { key: RegulationKey; tab: string; title: string; editTooltip: string; dialog: string; empty: string; hint: string }[] = [
  {
    key: 'regulation_default',
    tab: 'Regulation Default',
    title: 'Regulation Default Settings',
    editTooltip: 'Edit Regulation',
    dialog: 'Edit Default Regulation',
    empty: 'No regulation defaults configured',
    hint: 'Use "Manage Indicators" to configure default settings',
  },
  {
    key: 'regulation_pin',
    tab: 'Regulation Pin',
    title: 'Pin Configuration',
    editTooltip: 'Edit Pin Configuration',
    dialog: 'Edit Pin Configuration',
    empty: 'No pin configurations',
    hint: 'Configure pin settings for your Arduino components',
  },
  {
    key: 'regulation_limitation',
    tab: 'Regulation Limitation',
    title: 'System Limitations',
    editTooltip: 'Edit Limitation',
    dialog: 'Edit System Limitation',
    empty: 'No system limitations configured',
    hint: 'Set operational limits for your Arduino system',
  },
];

export default function MachineArduinoDetailPage() {
  const classificationId = sessionStore.getItem(FactoryKey.classificationId) ?? '';
  const processTypeId = sessionStore.getItem(HandOverKey.processTypeId) ?? '';
  const machineArduinoId = sessionStore.getItem(HandOverKey.machineArduinoId) ?? '';
  const userId = sessionStore.getItem(SessionKey.userId) ?? '';
  const choices = useTemplateChoices(classificationId, processTypeId, CHOICES);

  const detail = useDetailCard<MachineArduinoTemplate, DetailForm>({
    load: () => MachineArduinoTemplateService.getMachineArduinoTemplateByID(classificationId, machineArduinoId),
    toForm: (t) => ({ ...templateForm(t), ...regulationsOf(t) }),
    notices: LOAD,
    onLoaded: (t) => {
      const f = templateForm(t);
      choices.loadBase();
      choices.loadArduinos(f.arduino_group_id, f.arduino_id);
      choices.loadComponents(f.arduino_group_id, f.component_type_id);
      choices.loadSubComponents(f.component_type_id, f.sub_component_type_id);
    },
    confirmSave: (f) => ({
      title: 'Update Machine Arduino',
      intro: 'You are about to update Machine Arduino Information:',
      values: [
        { label: 'Machine Arduino ID:', value: machineArduinoId },
        { label: 'Group Arduino:', value: f.arduino_group_name },
        { label: 'Arduino:', value: f.mac_address },
        { label: 'Component:', value: f.component_type_name },
        { label: 'Sub Component:', value: f.sub_component_type_name },
        { label: 'Machine:', value: f.machine_type },
      ],
      question: 'This will save all changes made to the configuration and regulations.',
      actionLabel: 'Update',
    }),
    save: (f) =>
      MachineArduinoTemplateService.saveMachineArduinoTemplate(
        editTemplateRequest(f, f, { classificationId, processTypeId, userId, machineArduinoId }),
      ),
    saveNotices: UPDATE,
  });
  const form = detail.form;
  const [regTab, setRegTab] = useState<RegulationKey>('regulation_default');
  const [editing, setEditing] = useState<{ list: RegulationKey; entry: IndicatorEntry } | null>(null);

  const manageIndicators = () => {
    const id = form?.component_type_id ?? '';
    sessionStore.setItem(HandOverKey.componentId, id);
    window.open(`/component_arduino/${encodeURIComponent(id)}`, '_blank', 'noopener');
  };
  const shownTab = TABS.find((t) => t.key === regTab) ?? TABS[0]!;

  return (
    <DetailPage<MachineArduinoTemplate, DetailForm>
      guard={Perm.VIEW_FACTORYCLASSIFICATION}
      detail={detail}
      backTo={`/factory_classification/${encodeURIComponent(classificationId)}/process_type`}
      editAccess={Perm.SETTING_MACHINEARDUINO}
      breadcrumbs={2}
      texts={{
        back: 'Back to Process Type',
        title: 'Machine Arduino Details',
        description: `Manage Arduino Information and regulations for ${machineArduinoId}`,
        card: 'Machine Arduino Information',
        edit: 'Edit',
        editTooltip: 'Edit Machine Arduino',
        spinnerTitle: 'Processing Request...',
      }}
      below={
        form && (
          <Card>
            <Tabs value={regTab} onChange={(_, v: RegulationKey) => setRegTab(v)} sx={{ borderBottom: 1, borderColor: 'divider', px: 2 }}>
              {TABS.map((t) => (
                <Tab key={t.key} value={t.key} label={t.tab} />
              ))}
            </Tabs>
            <Box sx={{ p: 3 }}>
              <Stack direction="row" sx={{ alignItems: 'center', mb: 2 }}>
                <Typography variant="h6" sx={{ flexGrow: 1 }}>
                  {shownTab.title}
                </Typography>
                {shownTab.key === 'regulation_default' && (
                  <Button variant="outlined" startIcon={<TuneIcon />} onClick={manageIndicators}>
                    Manage Indicators
                  </Button>
                )}
              </Stack>
              <RegulationTable
                entries={form[shownTab.key]}
                editing={detail.editing}
                tooltip={shownTab.editTooltip}
                empty={{ title: shownTab.empty, noneLine: shownTab.hint }}
                onEdit={(entry) => setEditing({ list: shownTab.key, entry })}
              />
            </Box>
            <IndicatorValueDialog
              entry={editing?.entry ?? null}
              title={TABS.find((t) => t.key === editing?.list)?.dialog ?? ''}
              onCancel={() => setEditing(null)}
              onSubmit={(value, entry) => {
                const list = editing?.list;
                if (list) detail.setForm((f) => ({ ...f, [list]: writeBack(f[list], { ...entry, indicator_value: value }) }));
                setEditing(null);
              }}
            />
          </Card>
        )
      }
    >
      {/* Moving a template to another process step is not offered: the update keeps this step. */}
      <TextField label="Process Type" placeholder="Select Process Type" value={fieldText(detail.record?.process_type_name)} disabled fullWidth />
      {form && (
        <TemplateFields
          form={form}
          choices={choices}
          disabled={!detail.editing}
          labels={LABELS}
          order="card"
          onGroup={(g) => {
            detail.setForm((f) => ({ ...f, arduino_group_id: g.arduino_group_id, arduino_group_name: g.arduino_group_name }));
            choices.loadArduinos(g.arduino_group_id, form.arduino_id);
          }}
          onComponent={(c) => {
            detail.setForm((f) => ({ ...f, component_type_id: c.component_type_id, component_type_name: c.component_type_name }));
            choices.loadSubComponents(c.component_type_id, form.sub_component_type_id);
          }}
          onChange={(update) => detail.setForm((f) => ({ ...f, ...update }))}
        />
      )}
    </DetailPage>
  );
}

function RegulationTable({
  entries,
  editing,
  tooltip,
  empty,
  onEdit,
}: {
  entries: IndicatorEntry[];
  editing: boolean;
  tooltip: string;
  empty: { title: string; noneLine: string };
  onEdit(entry: IndicatorEntry): void;
}) {
  const columns: Column<IndicatorEntry>[] = [
    { id: 'key', label: 'Parameter', render: (e) => <Chip size="small" variant="outlined" color="primary" label={displayText(e.indicator_key)} /> },
    { id: 'value', label: 'Value', render: (e) => valueWithUnit(e) },
  ];
  if (editing) columns.push(actionsCol<IndicatorEntry>((e) => <RowAction label={tooltip} icon={<EditIcon />} onClick={() => onEdit(e)} />));
  return (
    <StaticTable
      columns={columns}
      rows={entries}
      rowKey={(e) => fieldText(e.indicator_key)}
      empty={empty}
    />
  );
}
