// A factory's auto-sampler calibration: the syringe and needle encoder coordinates of HOME, WASTE,
// each injector and each vial row of its classification's auto-sampler, with a description each.
import { useCallback, useEffect, useRef, useState } from 'react';
import { AutoSamplerSettingService } from '../../core/services/AutoSamplerSettingService.ts';
import { readList, readRowResults } from '../../core/services/envelope.ts';
import { countOf } from '../../core/ui/count.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { notify } from '../../core/ui/notify.tsx';
import { useLatestRead } from '../../core/ui/useLatestRead.ts';
import { useRowsEditor } from '../../core/ui/useRowsEditor.ts';
import {
  CalibrationFrame,
  CalibrationGuard,
  canCalibrate,
  readCalibrationKeys,
  resetOwner,
  ResetDialog,
  sharedResetNotices,
  useCalibrationReset,
  type CalibrationKeys,
} from '../../domain/factory/index.ts';
import { samplerBody, samplerComplete, samplerRows, saveOutcome, settingsNotice, type SamplerRow } from './samplerCalibration.ts';
import { SamplerEncoderCard } from './SamplerEncoderCard.tsx';

type Totals = { injectors: number; vials: number };

function totalsOf(settings: readonly Record<string, unknown>[]): Totals {
  const first = settings[0];
  return { injectors: countOf(first?.total_injector), vials: countOf(first?.total_row_vial) };
}

/** The stored positions for the counts; a failed read gives every position 0, 0 and no description. */
async function readPositions(keys: CalibrationKeys, totals: Totals): Promise<SamplerRow[]> {
  const stored = await readList<unknown>(AutoSamplerSettingService.getCalibrationAutoSampler(keys.classificationId, keys.factoryId, keys.companyId));
  return samplerRows(stored.rows, totals.injectors, totals.vials);
}

export default function AutoSamplerCalibrationPage() {
  return (
    <CalibrationGuard>
      <AutoSamplerCalibration />
    </CalibrationGuard>
  );
}

function AutoSamplerCalibration() {
  const [keys] = useState(readCalibrationKeys);
  const canEdit = canCalibrate();
  const [rows, setRows] = useState<SamplerRow[]>(() => samplerRows([], 0, 0));
  const settings = useRef<Record<string, unknown>[]>([]);
  const [busy, setBusy] = useState(false);
  const [saving, setSaving] = useState(false);
  const editor = useRowsEditor<SamplerRow>();
  const latest = useLatestRead();

  const read = useCallback(async () => {
    const ticket = latest.begin();
    setBusy(true);
    const result = await readList<Record<string, unknown>>(AutoSamplerSettingService.getAutoSamplerSetting(keys.classificationId, keys.processTypeId, '', { page: 0, limit: 10 }));
    if (!latest.isCurrent(ticket)) return;
    settings.current = result.rows;
    if (result.rows.length > 0) {
      const positions = await readPositions(keys, totalsOf(result.rows));
      if (!latest.isCurrent(ticket)) return;
      setRows(positions);
    }
    setBusy(false);
    const notice = settingsNotice(result);
    notify(notice.kind, notice.text);
  }, [keys, latest]);
  const load = useDebouncedAction(read);
  useEffect(() => {
    load();
  }, [load]);

  const startEdit = async () => {
    setBusy(true);
    const fresh = await readPositions(keys, totalsOf(settings.current));
    setBusy(false);
    editor.start(fresh);
  };

  const reset = useCalibrationReset({
    call: () => AutoSamplerSettingService.resetAbsoluteEncoder(resetOwner(keys)),
    notices: sharedResetNotices(keys.userRole),
    onDone: () => {
      editor.cancel();
      load();
    },
  });

  const save = async () => {
    const sent = editor.draft;
    if (!samplerComplete(sent)) {
      notify('error', 'Please fill all required encoder values');
      return;
    }
    setSaving(true);
    setBusy(true);
    const outcome = saveOutcome(await readRowResults(AutoSamplerSettingService.saveCalibrationAutoSampler(samplerBody(sent, keys)), 'listOrResults'));
    setSaving(false);
    setBusy(false);
    if (outcome.ok) {
      setRows(sent.map((r) => ({ ...r, position_description: r.position_description.toUpperCase() })));
      editor.finish();
      notify('success', outcome.text);
    } else notify('error', outcome.text);
  };

  return (
    <CalibrationFrame
      keys={keys}
      title="Auto Sampler Calibration"
      subtitle="Configure absolute encoder positions and calibration settings"
      busy={busy || reset.running}
      spinnerTitle="Processing Request..."
      spinnerMessage="Please wait while we save your configuration"
    >
      <SamplerEncoderCard rows={rows} editor={editor} canEdit={canEdit} saving={saving} onEdit={() => void startEdit()} onSave={() => void save()} onReset={reset.show} />
      <ResetDialog
        reset={reset}
        texts={{
          lead: 'Are you sure to reset',
          term: 'Absolute Encoder',
          tail: 'settings? This action cannot be undone and will reset all coordinate positions.',
          warning: 'Warning: This will permanently delete all current encoder settings!',
        }}
      />
    </CalibrationFrame>
  );
}
