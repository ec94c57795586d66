// The layout the add and detail screens share: the product block, then five tabs (the group's
// rows, the pre-cleaning block and three post-cleaning phases) with Back, Next and the submit.
import { useCallback, useMemo, useState } from 'react';
import { Box, Button, Card, CardContent, Tab, Tabs } from '@mui/material';
import { PickListDialog } from '../../../core/form/PickListDialog.tsx';
import type { Row } from '../../../core/services/envelope.ts';
import type { GroupRow } from '../../../core/services/TemplateProcessService.ts';
import { notify } from '../../../core/ui/notify.tsx';
import { solventPicker, type SolventRow } from '../../../domain/template/pickers.tsx';
import { addSolventLine, BLOCKS, canSubmit, phaseTotals, removeSolventLine, setLineRatio, setLineSolvent, withVolumes, type BlockFields, type BlockId } from './cleaning.ts';
import { CleaningTab } from './CleaningTab.tsx';
import { productChosen, type GroupForm } from './groupForm.ts';
import { removeRow, reorder, updateRow, withCopies, type RowAddress } from './groupRows.ts';
import { ProductBlock, type ProductFields } from './ProductBlock.tsx';
import { AddTemplateDialog, RowInfoDialog, type ScreenMode } from './TemplateDialogs.tsx';
import { TemplateRowsTab } from './TemplateRowsTab.tsx';

export type GroupUpdate = (change: (form: GroupForm) => GroupForm) => void;

export interface GroupScreenProps {
  mode: ScreenMode;
  form: GroupForm;
  /** Stable: every change of the screen goes through it. */
  update: GroupUpdate;
  editable: boolean;
  companyId: string;
  /** Empty on the add screen. */
  groupTemplateId: string;
  onSubmit(): void;
}

/** The solvent row the picker is choosing for. */
type Target = { block: BlockId; step: number } | null;

const LAST_TAB = BLOCKS.length;

function tabLabels(mode: ScreenMode): string[] {
  return ['Template Process', mode === 'add' ? 'Pre Cleaning HPLC Preparation' : 'Pre-Cleaning Prep', 'Post-Cleaning Prep Phase 1', 'Post-Cleaning Prep Phase 2', 'Post-Cleaning Prep Phase 3'];
}

function pickerTexts(target: NonNullable<Target>) {
  const pre = target.block === 'pre';
  return {
    subtitle: pre ? `Pre-Cleaning • Step ${target.step}` : `Post-Cleaning • ${target.block.toUpperCase()} • Step ${target.step}`,
    setting: pre ? `PRE-CLEANING - STEP ${target.step}` : `POST-CLEANING - ${target.block} - STEP ${target.step}`,
  };
}

export function GroupScreen({ mode, form, update, editable, companyId, groupTemplateId, onSubmit }: GroupScreenProps) {
  const [tab, setTab] = useState(0);
  const [adding, setAdding] = useState(false);
  const [viewed, setViewed] = useState<GroupRow | null>(null);
  const [target, setTarget] = useState<Target>(null);

  const onProduct = useCallback((patch: Partial<ProductFields>) => update((f) => ({ ...f, ...patch })), [update]);
  const onAddTemplate = useCallback(
    (template: Row) => {
      update((f) => ({ ...f, rows: withCopies(f.rows, template) }));
      setAdding(false);
    },
    [update],
  );
  const onPurpose = useCallback((at: RowAddress, v: string) => update((f) => ({ ...f, rows: updateRow(f.rows, at, { purpose_of_injection: v }) })), [update]);
  const onInjections = useCallback((at: RowAddress, v: string) => update((f) => ({ ...f, rows: updateRow(f.rows, at, { total_injection: v }) })), [update]);
  const onDelete = useCallback((at: RowAddress) => update((f) => ({ ...f, rows: removeRow(f.rows, at) })), [update]);
  const onMove = useCallback((from: number, to: number) => update((f) => ({ ...f, rows: reorder(f.rows, from, to) })), [update]);
  const onOpenAdd = useCallback(() => setAdding(true), []);

  const onField = useCallback(
    (block: BlockId, key: keyof BlockFields, value: string) =>
      update((f) => ({
        ...f,
        blocks: { ...f.blocks, [block]: { ...f.blocks[block], [key]: value } },
        lines: key === 'total_volume_ml' ? withVolumes(f.lines, block, value) : f.lines,
      })),
    [update],
  );
  const onAddLine = useCallback((block: BlockId) => update((f) => ({ ...f, lines: addSolventLine(f.lines, block, f.blocks[block].total_volume_ml) })), [update]);
  const onRatio = useCallback((block: BlockId, step: number, ratio: string) => update((f) => ({ ...f, lines: setLineRatio(f.lines, block, step, ratio, f.blocks[block].total_volume_ml) })), [update]);
  const onDeleteLine = useCallback((block: BlockId, step: number) => update((f) => ({ ...f, lines: removeSolventLine(f.lines, block, step, f.blocks[block].total_volume_ml) })), [update]);
  const onChooseLine = useCallback((block: BlockId, step: number) => setTarget({ block, step }), []);
  const pickSolvent = (row: SolventRow) => {
    if (!target) return;
    const { block, step } = target;
    const solvent = {
      solvent_classification_id: String(row.solvent_classification_id ?? ''),
      solvent_classification_name: String(row.solvent_classification_name ?? ''),
      solvent_id: String(row.solvent_id ?? ''),
      solvent_name: String(row.solvent_name ?? ''),
    };
    update((f) => ({ ...f, lines: setLineSolvent(f.lines, block, step, solvent) }));
    setTarget(null);
    notify('success', `Solvent ${solvent.solvent_name} selected`);
  };

  const product: ProductFields = useMemo(
    () => ({
      product_id: form.product_id,
      product_name: form.product_name,
      analysis_type: form.analysis_type,
      sample_origin: form.sample_origin,
      active_substance: form.active_substance,
      active_substance_name: form.active_substance_name,
      cleanse_dissolution_vessels_yn: form.cleanse_dissolution_vessels_yn,
    }),
    [form.product_id, form.product_name, form.analysis_type, form.sample_origin, form.active_substance, form.active_substance_name, form.cleanse_dissolution_vessels_yn],
  );
  const totals = useMemo(() => phaseTotals(form.blocks), [form.blocks]);
  const filter = {
    companyId,
    productId: form.product_id,
    analysisType: form.analysis_type,
    sampleOrigin: form.sample_origin,
    activeSubstance: form.active_substance,
    groupTemplateId,
  };
  const block = tab > 0 ? BLOCKS[tab - 1]! : null;
  const picker = target ? pickerTexts(target) : null;

  return (
    <>
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <ProductBlock mode={mode} fields={product} editable={editable} companyId={companyId} onChange={onProduct} />
        </CardContent>
      </Card>
      <Card>
        <Tabs value={tab} onChange={(_, v: number) => setTab(v)} variant="scrollable" sx={{ borderBottom: 1, borderColor: 'divider', px: 2 }}>
          {tabLabels(mode).map((label, i) => (
            <Tab key={label} value={i} label={label} />
          ))}
        </Tabs>
        <CardContent>
          {block === null ? (
            <TemplateRowsTab
              mode={mode}
              rows={form.rows}
              editable={editable}
              canAdd={editable && productChosen(form)}
              onAdd={onOpenAdd}
              onView={setViewed}
              onPurpose={onPurpose}
              onInjections={onInjections}
              onDelete={onDelete}
              onMove={onMove}
            />
          ) : (
            <CleaningTab
              key={block}
              mode={mode}
              block={block}
              fields={form.blocks[block]}
              lines={form.lines}
              editable={editable}
              totals={block === 'pre' ? undefined : totals}
              onField={onField}
              onAddLine={onAddLine}
              onRatio={onRatio}
              onDeleteLine={onDeleteLine}
              onChooseLine={onChooseLine}
            />
          )}
          <Box sx={{ display: 'flex', gap: 1, mt: 3 }}>
            <Box sx={{ flexGrow: 1 }} />
            {tab > 0 && (
              <Button variant="outlined" onClick={() => setTab(tab - 1)}>
                Back
              </Button>
            )}
            {tab < LAST_TAB && (
              <Button variant="contained" onClick={() => setTab(tab + 1)}>
                Next
              </Button>
            )}
            {tab === LAST_TAB && editable && (
              <Button variant="contained" color="success" onClick={onSubmit} disabled={!canSubmit(form.rows.length, form.lines)}>
                Submit Group Template
              </Button>
            )}
          </Box>
        </CardContent>
      </Card>
      <AddTemplateDialog open={adding} mode={mode} filter={filter} onCancel={() => setAdding(false)} onAdd={onAddTemplate} />
      <RowInfoDialog mode={mode} row={viewed} companyId={companyId} analysisType={form.analysis_type} onClose={() => setViewed(null)} />
      <PickListDialog<SolventRow>
        {...solventPicker()}
        subtitle={picker?.subtitle}
        searchLabel={undefined}
        intro={picker && `Setting solvent for: ${picker.setting}`}
        empty={{ title: 'No solvents found', clearLabel: 'Clear Search' }}
        footer={(list) => `${list.rows.length} of ${list.total} solvents shown`}
        open={target !== null}
        onCancel={() => setTarget(null)}
        choose={{ label: 'Select', header: 'Action', onChoose: pickSolvent }}
      />
    </>
  );
}
