// The auto-sampler settings of a classification: the process specification, the vial tray and
// injectors, the vial grid, and the encoder coordinates of every position.
import { useCallback, useEffect, useRef, useState } from 'react';
import { Box, Button, Dialog, DialogActions, DialogContent, DialogTitle, Tab, Tabs } from '@mui/material';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { useForm } from '../../core/form/binding.ts';
import { NumberInput } from '../../core/form/fields.tsx';
import { useRowsRead } from '../../core/list/useRowsRead.ts';
import { runWrite } from '../../core/notices/runWrite.ts';
import type { WriteNotices } from '../../core/notices/texts.ts';
import { AutoSamplerSettingService } from '../../core/services/AutoSamplerSettingService.ts';
import { readList, type Row } from '../../core/services/envelope.ts';
import { CellInput } from '../../core/ui/CellInput.tsx';
import { ConfirmDialog, useConfirm } from '../../core/ui/confirm.tsx';
import { EditableTableCard, type EditableColumn } from '../../core/ui/EditableTableCard.tsx';
import { useBusyParts } from '../../core/ui/useBusyParts.ts';
import { useRowsEditor } from '../../core/ui/useRowsEditor.ts';
import { ProcessSpecificationCard } from '../../domain/setting/ProcessSpecificationCard.tsx';
import { readSettingKeys } from '../../domain/setting/settingKeys.ts';
import { SettingsPageFrame } from '../../domain/setting/SettingsPageFrame.tsx';
import { EncoderPositions } from './EncoderPositions.tsx';
import { positionsFrom, rebuildPositions, samplerValues, settingValid, VALUE_KEYS, valuesForm, type PositionRow, type ValueKey, type ValuesForm } from './samplerRules.ts';
import { VialGrid } from './VialGrid.tsx';

const READ = {
  success: 'Auto sampler settings loaded successfully',
  notFound: 'No auto sampler settings found',
  notFoundAsInfo: true,
  serverError: 'Failed to load auto sampler settings',
  networkError: 'Failed to load auto sampler settings',
};
const EDIT: WriteNotices = { success: 'Auto sampler settings updated successfully', successFrom: 'none', serverError: 'Failed to update auto sampler settings', networkError: 'Failed to update auto sampler settings', failureFrom: 'error' };
const ADD: WriteNotices = { success: 'Auto sampler settings created successfully', successFrom: 'none', serverError: 'Failed to create auto sampler settings', networkError: 'Failed to create auto sampler settings', failureFrom: 'error' };

const LABELS: Record<ValueKey, string> = {
  total_column_vial: 'Total Column Vial',
  total_row_vial: 'Total Row Vial',
  total_column_active: 'Total Column Active',
  total_row_active: 'Total Row Active',
  total_injector: 'Total Injector',
  syringe_capacity: 'Syringe Capacity',
};
const EMPTY_VALUES = valuesForm(null);
const EMPTY_ADD = Object.fromEntries(VALUE_KEYS.map((k) => [k, ''])) as ValuesForm;

export default function AutoSamplerSettingsPage() {
  return usePageGuard(Perm.VIEW_FC_AUTO_SAMPLER) ? <Settings /> : null;
}

function Settings() {
  const [keys] = useState(readSettingKeys);
  const canEdit = hasAccess(Perm.SETTING_FC_AUTO_SAMPLER);
  const parts = useBusyParts();
  const [positions, setPositions] = useState<PositionRow[]>([]);
  const [loadingPositions, setLoadingPositions] = useState(false);

  const loadPositions = useCallback(
    async (injectors: number, vials: number): Promise<PositionRow[]> => {
      setLoadingPositions(true);
      // No answer data or a failed read: every position at "0".
      const read = await readList<Row>(AutoSamplerSettingService.getAutoSamplerMappingPosition(keys.classificationId));
      setLoadingPositions(false);
      const rows = positionsFrom(read.outcome === 'ok' ? read.rows : [], injectors, vials);
      setPositions(rows);
      return rows;
    },
    [keys.classificationId],
  );

  const setting = useRowsRead<Row>({
    load: () => AutoSamplerSettingService.getAutoSamplerSetting(keys.classificationId, keys.processTypeId, '', { page: 0, limit: 10 }),
    notices: READ,
    emptyNotice: { kind: 'info', text: READ.notFound },
    onRead: (r) => {
      if (r.outcome !== 'ok' || r.rows.length === 0) return;
      const v = samplerValues(valuesForm(r.rows[0]));
      void loadPositions(v.total_injector, v.total_row_vial);
    },
  });
  const loaded = setting.outcome === 'ok' && setting.rows.length > 0;
  const stored = loaded ? valuesForm(setting.rows[0]) : EMPTY_VALUES;

  const specEditor = useRowsEditor<ValuesForm>();
  const shownValues = specEditor.editing ? (specEditor.draft[0] ?? stored) : stored;
  const counts = samplerValues(shownValues);
  // The position rows follow the injector and vial counts, keeping the rows that remain.
  useEffect(() => {
    setPositions((rows) => (rows.length ? rebuildPositions(rows, counts.total_injector, counts.total_row_vial) : rows));
  }, [counts.total_injector, counts.total_row_vial]);
  const beforeEdit = useRef<PositionRow[]>([]);
  const confirm = useConfirm();
  const [saving, setSaving] = useState(false);

  const saveSetting = async (values: ValuesForm) => {
    setSaving(true);
    const result = await runWrite(() => AutoSamplerSettingService.editAutoSamplerSetting({ factory_classification_id: keys.classificationId, process_type_id: keys.processTypeId, ...samplerValues(values), user_id: keys.userId }), EDIT);
    setSaving(false);
    if (result.ok) {
      specEditor.finish();
      setting.reload();
    }
  };

  const [adding, setAdding] = useState(false);
  const add = useForm<ValuesForm>(EMPTY_ADD);
  const saveNew = async () => {
    setSaving(true);
    const result = await runWrite(() => AutoSamplerSettingService.addAutoSamplerSetting({ factory_classification_id: keys.classificationId, process_type_id: keys.processTypeId, ...samplerValues(add.values), user_id: keys.userId }), ADD);
    setSaving(false);
    if (result.ok) {
      setAdding(false);
      add.reset();
      setting.reload();
    }
  };

  const [tab, setTab] = useState<'grid' | 'encoder'>('grid');
  const valueColumn = (key: ValueKey): EditableColumn<ValuesForm> => ({
    id: key,
    label: LABELS[key],
    view: (r) => (key === 'syringe_capacity' ? `${r[key]} ML` : r[key]),
    edit: (r, _, set) => (
      <CellInput label={LABELS[key]} value={r[key]} number={{ decimals: key === 'syringe_capacity' ? 2 : 0 }} width={110} onChange={(v) => set((row) => ({ ...row, [key]: v }))} />
    ),
  });

  return (
    <SettingsPageFrame
      keys={keys}
      title="Auto Sampler Settings"
      description="Configure auto sampler parameters and absolute encoder positions"
      busy={setting.loading || loadingPositions || saving || parts.busy}
      spinnerTitle={saving ? 'Processing Request...' : ''}
      spinnerMessage={saving ? 'Please wait while we save your configuration' : ''}
    >
      <ProcessSpecificationCard {...keys} ready={Boolean(keys.classificationId)} onBusy={parts.busyOf('specification')} />
      <EditableTableCard<ValuesForm>
        title="Auto Sampler Specifications"
        label="Auto sampler specifications"
        editor={specEditor}
        rows={loaded ? [stored] : []}
        rowKey={() => 'setting'}
        canEdit={canEdit}
        editLabel="Edit Settings"
        editDisabled={!loaded}
        onEdit={() => {
          beforeEdit.current = positions;
          specEditor.start([stored]);
        }}
        actions={
          canEdit &&
          !specEditor.editing && (
            <Button variant="outlined" disabled={loaded} onClick={() => setAdding(true)}>
              Add Settings
            </Button>
          )
        }
        onCancel={() => {
          specEditor.cancel();
          setPositions(beforeEdit.current);
        }}
        saveLabel="Save Settings"
        saving={saving}
        saveDisabled={!settingValid(shownValues)}
        onSave={() => {
          const values = shownValues;
          confirm.ask({
            title: 'Confirm Settings Update',
            intro: 'You are about to update the auto sampler settings. This will affect all related configurations including vial positions and encoder settings.',
            question: 'Please ensure all settings are correct before proceeding.',
            actionLabel: 'Confirm',
            onConfirm: () => saveSetting(values),
          });
        }}
        columns={VALUE_KEYS.map(valueColumn)}
      />
      {loaded && (
        <Box sx={{ bgcolor: '#fff', borderRadius: 1, p: 2 }}>
          <Tabs value={tab} onChange={(_, v: 'grid' | 'encoder') => setTab(v)} sx={{ mb: 2 }}>
            <Tab value="grid" label="Vial Position Grid" />
            <Tab value="encoder" label="Absolute Encoder Positions" />
          </Tabs>
          {/* Both stay mounted: leaving the encoder tab keeps its edits. */}
          <Box role="tabpanel" hidden={tab !== 'grid'}>
            <VialGrid tray={counts} />
          </Box>
          <Box role="tabpanel" hidden={tab !== 'encoder'}>
            <EncoderPositions
              classificationId={keys.classificationId}
              processTypeId={keys.processTypeId}
              rows={positions}
              injectors={counts.total_injector}
              canEdit={canEdit}
              settingEditing={specEditor.editing}
              reload={() => loadPositions(counts.total_injector, counts.total_row_vial)}
              onSaved={setPositions}
              onBusy={parts.busyOf('encoder')}
            />
          </Box>
        </Box>
      )}
      <Dialog open={adding} onClose={() => setAdding(false)} maxWidth="sm" fullWidth>
        <DialogTitle>Add Auto Sampler Settings</DialogTitle>
        <DialogContent>
          <Box sx={{ display: 'grid', gridTemplateColumns: '1fr 1fr', gap: 2, mt: 1 }}>
            {VALUE_KEYS.map((k) => (
              <NumberInput key={k} field={add.field(k)} label={LABELS[k]} decimals={k === 'syringe_capacity' ? 2 : 0} unit={k === 'syringe_capacity' ? 'ML' : undefined} />
            ))}
          </Box>
        </DialogContent>
        <DialogActions>
          <Button onClick={() => setAdding(false)}>Cancel</Button>
          <Button variant="contained" disabled={saving || !settingValid(add.values)} onClick={() => void saveNew()}>
            Save Settings
          </Button>
        </DialogActions>
      </Dialog>
      <ConfirmDialog controller={confirm} />
    </SettingsPageFrame>
  );
}
