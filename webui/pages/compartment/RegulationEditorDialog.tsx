// The regulation editor of the compartment pages: one sensor Arduino of group "AG00003" with its
// component, sub-component and the component's pin, default and limitation indicators. It adds the
// entry to the page's working copy; nothing is sent from here.
import { useEffect, useRef, useState } from 'react';
import { Box, Button, Chip, Dialog, DialogActions, DialogContent, DialogTitle, Stack, Tab, Tabs, Typography } from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import TuneIcon from '@mui/icons-material/Tune';
import { ChoiceInput, useChoices } from '../../core/form/index.ts';
import { actionsCol, RowAction } from '../../core/list/index.ts';
import type { ReadNotices } from '../../core/notices/index.ts';
import { ArduinoService, type ArduinoChoice } from '../../core/services/ArduinoService.ts';
import { ComponentArduinoService, type ComponentChoice } from '../../core/services/ComponentArduinoService.ts';
import { readList } from '../../core/services/envelope.ts';
import type { CompartmentArduino } from '../../core/services/FactoryService.ts';
import { IndicatorService, type ComponentTypeIndicatorRow } from '../../core/services/IndicatorService.ts';
import { SubComponentArduinoService, type SubComponentChoice } from '../../core/services/SubComponentArduinoService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { notify } from '../../core/ui/notify.tsx';
import type { Column } from '../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { useLatestRead } from '../../core/ui/useLatestRead.ts';
import { buildArduino, choiceComplete, freeSubComponents, indicatorLabel, setRowRange, setRowValue, type EditorChoice } from './compartmentRules.ts';
import { EntryDialogs, type LimitationTarget, type ValueEdit } from './LimitationDialog.tsx';

export const SENSOR_GROUP = 'AG00003';
export const SENSOR_PROCESS_TYPE = 'PT00007';

type Standard = 'PIN' | 'DEFAULTS' | 'LIMITATION';
type Variant = 'create' | 'detail';

// A refusal without a text of its own (or an answer that is no envelope) still says what failed.
const notices = (success: string, networkError: string, serverError = `Server error: ${networkError}`): ReadNotices => ({ success, serverError, networkError, notFoundCase: false });

// The create page words some of its notices its own way (typos and a double blank kept).
const TEXTS: Record<Variant, { arduinos: ReadNotices; indicators: Record<Standard, ReadNotices> }> = {
  create: {
    arduinos: notices('Success get data arduinos', 'Failed to get data arduinos'),
    indicators: {
      PIN: notices('Success get data regulation pin', 'Faild to get data regulation pin', 'Server error: Failed to get data regulation pin'),
      DEFAULTS: notices('Success get data regulation default', 'Failed to get data regulation default'),
      LIMITATION: notices('Success get data  regulation limitation', 'Failed to get data regulation limitation'),
    },
  },
  detail: {
    arduinos: notices('Success get data arduino', 'Failed to get data arduinos'),
    indicators: {
      PIN: notices('Success get data regulation pin', 'Failed to get data regulation pin'),
      DEFAULTS: notices('Success get data regulation default', 'Failed to get data regulation default'),
      LIMITATION: notices('Success get data regulation limitation', 'Failed to get data regulation limitation'),
    },
  },
};
const COMPONENTS = notices('Success get data component arduinos', 'Failed to get data component arduinos');
const SUB_COMPONENTS = notices('Success get data sub component arduinos', 'Failed to get data sub component arduinos');

const EMPTY_CHOICE: EditorChoice = { arduino_id: '', mac_address: '', component_type_id: '', component_type_name: '', sub_component_type_id: '', sub_component_type_name: '' };
type Rows = Record<Standard, ComponentTypeIndicatorRow[]>;
const NO_ROWS: Rows = { PIN: [], DEFAULTS: [], LIMITATION: [] };

/** Opens the component type page in a new window, its id handed over first. */
export function openSettingIndicator(componentId: string): void {
  sessionStore.setItem(HandOverKey.componentId, componentId);
  window.open(`/component_arduino/${encodeURIComponent(componentId)}`, '_blank', 'noopener');
}

export interface RegulationEditorDialogProps {
  open: boolean;
  variant: Variant;
  classificationId: string;
  /** The compartment's Arduinos: their sub-components are not offered again. */
  current: readonly CompartmentArduino[];
  onAdd(arduino: CompartmentArduino): void;
  onClose(): void;
}

export function RegulationEditorDialog({ open, variant, classificationId, current, onAdd, onClose }: RegulationEditorDialogProps) {
  const texts = TEXTS[variant];
  const [choice, setChoice] = useState<EditorChoice>(EMPTY_CHOICE);
  const [rows, setRows] = useState<Rows>(NO_ROWS);
  const [tab, setTab] = useState<Standard>('PIN');
  const [valueEdit, setValueEdit] = useState<ValueEdit<'PIN' | 'DEFAULTS'> | null>(null);
  const [limitEdit, setLimitEdit] = useState<LimitationTarget | null>(null);
  const latest = useLatestRead();
  // The component whose sub-components the next (debounced) read asks for.
  const componentRef = useRef('');

  const arduinos = useChoices<ArduinoChoice>({
    load: () => ArduinoService.getArduinoByGroupArduino(classificationId, SENSOR_GROUP, SENSOR_PROCESS_TYPE, ''),
    notices: texts.arduinos,
    autoLoad: false,
  });
  const components = useChoices<ComponentChoice>({
    // Compartments carry no process type in their component choices.
    load: () => ComponentArduinoService.getComponentArduinoForTemplate(classificationId, SENSOR_GROUP, '', ''),
    notices: COMPONENTS,
    autoLoad: false,
  });
  const subComponents = useChoices<SubComponentChoice>({
    load: () => SubComponentArduinoService.getSubComponentArduinoForTemplate(classificationId, componentRef.current, '', ''),
    notices: SUB_COMPONENTS,
    autoLoad: false,
  });
  const reloadArduinos = arduinos.reload;
  const reloadComponents = components.reload;
  useEffect(() => {
    if (!open) return;
    reloadArduinos();
    reloadComponents();
  }, [open, reloadArduinos, reloadComponents]);

  const loadIndicators = async (componentId: string) => {
    const ticket = latest.begin();
    const standards: Standard[] = ['PIN', 'DEFAULTS', 'LIMITATION'];
    const reads = await Promise.all(standards.map((s) => readList<ComponentTypeIndicatorRow>(IndicatorService.getComponentTypeIndicatorArduino(componentId, s), texts.indicators[s])));
    if (!latest.isCurrent(ticket)) return;
    reads.forEach((r) => r.notice && notify(r.notice.kind, r.notice.text));
    setRows({ PIN: reads[0]!.rows, DEFAULTS: reads[1]!.rows, LIMITATION: reads[2]!.rows });
  };

  const pickComponent = (c: ComponentChoice) => {
    const id = fieldText(c.component_type_id);
    setChoice((x) => ({ ...x, component_type_id: id, component_type_name: fieldText(c.component_type_name), sub_component_type_id: '', sub_component_type_name: '' }));
    componentRef.current = id;
    subComponents.reload();
    void loadIndicators(id);
  };

  const clear = () => {
    latest.begin();
    setChoice(EMPTY_CHOICE);
    setRows(NO_ROWS);
    setTab('PIN');
    componentRef.current = '';
  };
  const close = () => {
    clear();
    onClose();
  };
  const add = () => {
    onAdd(buildArduino(choice, rows.PIN, rows.DEFAULTS, rows.LIMITATION));
    close();
  };

  const valueColumns = (standard: 'PIN' | 'DEFAULTS', tooltip: string): Column<ComponentTypeIndicatorRow>[] => [
    { id: 'indicator', label: 'Indicator', render: (r) => indicatorLabel(r, 'value') },
    { id: 'value', label: 'Value', render: (r) => (fieldText(r.indicator_value) ? <Chip size="small" label={fieldText(r.indicator_value)} /> : '') },
    actionsCol<ComponentTypeIndicatorRow>((r) => (
      <RowAction
        label={tooltip}
        icon={<EditIcon />}
        onClick={() =>
          setValueEdit({
            list: standard,
            title: standard === 'PIN' ? 'ADD REGULATION PIN' : 'ADD REGULATION DEFAULT',
            entry: { indicator_key: fieldText(r.indicator_name), indicator_value: fieldText(r.indicator_value), indicator_unit: fieldText(r.indicator_unit), indicator_default: r.indicator_default },
          })
        }
      />
    )),
  ];
  const limitColumns: Column<ComponentTypeIndicatorRow>[] = [
    { id: 'indicator', label: 'Indicator', render: (r) => indicatorLabel(r, 'limitation') },
    { id: 'min', label: 'Min Value', render: (r) => fieldText(r.indicator_min) },
    { id: 'max', label: 'Max Value', render: (r) => fieldText(r.indicator_max) },
    actionsCol<ComponentTypeIndicatorRow>((r) => (
      <RowAction
        label="Edit regulation limitation"
        icon={<EditIcon />}
        onClick={() => setLimitEdit({ key: fieldText(r.indicator_name), min: fieldText(r.indicator_min), max: fieldText(r.indicator_max) })}
      />
    )),
  ];
  const create = variant === 'create';
  const tabs: { key: Standard; label: string; title: string; empty: string }[] = [
    { key: 'PIN', label: 'Regulation Pin', title: 'Regulation Pin Settings', empty: 'No regulation pin settings available' },
    { key: 'DEFAULTS', label: 'Regulation Default', title: 'Regulation Default Settings', empty: 'No regulation default settings available' },
    { key: 'LIMITATION', label: 'Regulation Limitation', title: 'Regulation Limitation Settings', empty: 'No regulation limitation settings available' },
  ];
  const shown = tabs.find((t) => t.key === tab)!;

  return (
    <Dialog open={open} onClose={close} maxWidth="md" fullWidth>
      <DialogTitle>
        {create ? 'Compartment Regulation Configuration' : 'ADD COMPARTMENT REGULATION'}
        {create && (
          <Typography variant="body2" color="text.secondary">
            Configure Arduino and component settings with regulation parameters
          </Typography>
        )}
      </DialogTitle>
      <DialogContent>
        <Stack spacing={2} sx={{ mt: 1 }}>
          {create && <Typography variant="subtitle1">Basic Configuration</Typography>}
          {create && <Typography variant="subtitle2">Arduino Selection</Typography>}
          <ChoiceInput<ArduinoChoice>
            field={{ value: choice.arduino_id, onChange: () => undefined }}
            label="Arduino"
            placeholder={create ? 'Select Arduino' : undefined}
            options={arduinos.options}
            optionKey={(o) => o.arduino_id}
            optionLabel={(o) => `${fieldText(o.arduino_id)} - ${fieldText(o.mac_address)}`}
            optionText={create ? (o) => `${fieldText(o.arduino_id)} MAC: ${fieldText(o.mac_address)}` : undefined}
            loading={arduinos.loading}
            onPick={(o) => setChoice((x) => ({ ...x, arduino_id: fieldText(o.arduino_id), mac_address: fieldText(o.mac_address) }))}
          />
          <ChoiceInput<ComponentChoice>
            field={{ value: choice.component_type_id, onChange: () => undefined }}
            label="Component Type"
            placeholder="Select Component Type"
            options={components.options}
            optionKey={(o) => o.component_type_id}
            optionLabel={(o) => fieldText(o.component_type_name)}
            loading={components.loading}
            onPick={pickComponent}
          />
          <ChoiceInput<SubComponentChoice>
            field={{ value: choice.sub_component_type_id, onChange: () => undefined, disabled: choice.component_type_id === '' }}
            label="Sub Component Type"
            placeholder="Select Sub Component Type"
            options={freeSubComponents(subComponents.options, current)}
            optionKey={(o) => o.sub_component_type_id}
            optionLabel={(o) => fieldText(o.sub_component_type_name)}
            loading={subComponents.loading}
            onPick={(o) => setChoice((x) => ({ ...x, sub_component_type_id: fieldText(o.sub_component_type_id), sub_component_type_name: fieldText(o.sub_component_type_name) }))}
          />
          <Box>
            <Tabs value={tab} onChange={(_, v: Standard) => setTab(v)} sx={{ borderBottom: 1, borderColor: 'divider' }}>
              {tabs.map((t) => (
                <Tab key={t.key} value={t.key} label={t.label} />
              ))}
            </Tabs>
            <Stack direction="row" sx={{ alignItems: 'center', my: 1, minHeight: 40 }}>
              {create && (
                <Typography variant="subtitle1" sx={{ flexGrow: 1 }}>
                  {shown.title}
                </Typography>
              )}
              {!create && <Box sx={{ flexGrow: 1 }} />}
              {tab === 'PIN' && choice.component_type_id !== '' && (
                <Button variant="outlined" startIcon={<TuneIcon />} onClick={() => openSettingIndicator(choice.component_type_id)}>
                  Setting Indicator
                </Button>
              )}
            </Stack>
            <RowsTable<ComponentTypeIndicatorRow>
              columns={tab === 'LIMITATION' ? limitColumns : valueColumns(tab, tab === 'PIN' ? 'Edit regulation pin' : 'Edit regulation default')}
              rows={rows[tab]}
              rowKey={(r, i) => `${fieldText(r.indicator_name)}-${i}`}
              label={shown.label}
              empty={shown.empty}
            />
          </Box>
        </Stack>
      </DialogContent>
      <DialogActions>
        <Button onClick={close}>Cancel</Button>
        <Button variant="contained" disabled={!choiceComplete(choice)} onClick={add}>
          {create ? 'Save Configuration' : 'Submit'}
        </Button>
      </DialogActions>
      <EntryDialogs<'PIN' | 'DEFAULTS'>
        value={valueEdit}
        limit={limitEdit}
        limitTitle="ADD REGULATION LIMITATION"
        onValue={(standard, key, value) => setRows((r) => ({ ...r, [standard]: setRowValue(r[standard], key, value) }))}
        onLimit={(key, min, max) => setRows((r) => ({ ...r, LIMITATION: setRowRange(r.LIMITATION, key, min, max) }))}
        onClose={() => {
          setValueEdit(null);
          setLimitEdit(null);
        }}
      />
    </Dialog>
  );
}
