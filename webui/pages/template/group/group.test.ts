import { describe, expect, it } from 'vitest';
import type { GroupRow } from '../../../core/services/TemplateProcessService.ts';
import { addSolventLine, canSubmit, cleaningVolumes, phaseTotals, removeSolventLine, setLineRatio, newBlocks, type SolventLine } from './cleaning.ts';
import { editGroupBody, groupBody, newGroupForm, readGroup } from './groupForm.ts';
import { removeRow, reorder, rowKey, updateRow, vialCount, withCopies } from './groupRows.ts';
import { pairLeads, queueBody, runOrder, shownWeight, withPairWeight, EMPTY_QUEUE } from './queueing.ts';

const row = (template: string, sample: string, order: number, more: Partial<GroupRow> = {}): GroupRow => ({
  template_id: template,
  sample_id: sample,
  group_order_num: order,
  purpose_of_injection: '',
  total_injection: '',
  ...more,
});
const addresses = (rows: GroupRow[]) => rows.map((r) => `${r.group_order_num}:${r.sample_id}`);

describe('copies of a chosen template', () => {
  const two = [row('TA', 'TA-1', 1), row('TA', 'TA-2', 2)];
  it.each<[string, unknown, string[]]>([
    ['sample_total 3 after two rows', '3', ['3:T-1', '4:T-2', '5:T-3']],
    ['empty', '', ['3:T-1']],
    ['0', 0, ['3:T-1']],
    ['not a number', 'three', ['3:T-1']],
    ['fractional: the whole part', '2.7', ['3:T-1', '4:T-2']],
    ['negative: at least one', '-2', ['3:T-1']],
  ])('%s', (_, total, added) => {
    const rows = withCopies(two, { template_id: 'T', sample_total: total, solution_analysis_type: 'SAMPLE' });
    expect(addresses(rows.slice(2))).toEqual(added);
    expect(rows.slice(2).every((r) => r.solution_analysis_type === 'SAMPLE')).toBe(true);
  });

  it('every copy is drawn by a key of its own', () => {
    const rows = withCopies([], { template_id: 'T', sample_total: 3 });
    expect(new Set(rows.map(rowKey)).size).toBe(3);
    expect(vialCount(' 4 ')).toBe(4);
  });
});

describe('order, delete and edits by order, template and sample', () => {
  const rows = [row('T', 'T-1', 1), row('T', 'T-2', 2), row('U', 'U-1', 3)];

  it.each<[string, number, number, string[]]>([
    ['row 3 to the top', 2, 0, ['1:U-1', '2:T-1', '3:T-2']],
    ['row 1 to the bottom', 0, 2, ['1:T-2', '2:U-1', '3:T-1']],
  ])('%s renumbers 1..n', (_, from, to, order) => {
    expect(addresses(reorder(rows, from, to))).toEqual(order);
  });

  it('a drop in place changes nothing', () => {
    expect(reorder(rows, 1, 1)).toBe(rows);
  });

  it('a drop keeps each row its key', () => {
    const keyedRows = withCopies([], { template_id: 'T', sample_total: 3 });
    const moved = reorder(keyedRows, 2, 0);
    expect(moved.map(rowKey)).toEqual([keyedRows[2], keyedRows[0], keyedRows[1]].map(rowKey));
  });

  it('delete removes only the addressed row and renumbers the rest', () => {
    // Two rows of one template and sample: the order tells them apart.
    const shared = [row('T', 'T-1', 1), row('T', 'T-1', 2), row('U', 'U-1', 3)];
    expect(addresses(removeRow(shared, shared[0]!))).toEqual(['1:T-1', '2:U-1']);
  });

  it('a purpose typed in one row of a shared pair stays in that row', () => {
    const shared = [row('T', 'T-1', 1), row('T', 'T-1', 2)];
    const next = updateRow(shared, shared[1]!, { purpose_of_injection: 'ANALYZE' });
    expect(next.map((r) => r.purpose_of_injection)).toEqual(['', 'ANALYZE']);
    expect(next[0]).toBe(shared[0]);
  });
});

const line = (step: number, ratio: string, more: Partial<SolventLine> = {}): SolventLine => ({
  step_no: step,
  cleaning_type: 'pre',
  phase_type: '',
  solvent_classification_id: 'SC1',
  solvent_classification_name: 'ORGANIC',
  solvent_id: 'SV1',
  solvent_name: 'METHANOL',
  solvent_volume_ratio: ratio,
  solvent_volume_ml: '0.000',
  ...more,
});
const volumes = (lines: SolventLine[]) => lines.map((l) => l.solvent_volume_ml);

describe('cleaning volumes', () => {
  it.each<[string, unknown[], unknown, string[] | null]>([
    ['800 with ratios 1, 1, 2', ['1', '1', '2'], '800', ['200.000', '200.000', '400.000']],
    ['three zero ratios share evenly', ['0', '0', '0'], '800', ['266.667', '266.667', '266.667']],
    ['a ratio that is not a number counts as 0', ['abc', '1'], '500', ['0.000', '500.000']],
    ['no total: volumes stay', ['1', '1'], '', null],
    ['a total of 0: volumes stay', ['1', '1'], '0', null],
    ['no rows', [], '800', null],
  ])('%s', (_, ratios, total, expected) => {
    expect(cleaningVolumes(ratios, total)).toEqual(expected);
  });

  it('a block is worked out alone; the other blocks keep their volumes', () => {
    const post = line(1, '1', { cleaning_type: 'post', phase_type: 'PHASE1', solvent_volume_ml: '50.000' });
    const lines = [line(1, '1'), line(2, '1'), post];
    const next = setLineRatio(lines, 'pre', 2, '3', '800');
    expect(volumes(next)).toEqual(['200.000', '600.000', '50.000']);
    expect(next[2]).toBe(post);
  });

  it('"Add Solvent" appends the next step with ratio 1 and splits the block', () => {
    const next = addSolventLine([line(1, '1')], 'pre', '800');
    expect(next.map((l) => [l.step_no, l.solvent_volume_ratio, l.solvent_volume_ml])).toEqual([
      [1, '1', '400.000'],
      [2, '1', '400.000'],
    ]);
    expect(addSolventLine([], 'PHASE2', '')[0]).toMatchObject({ step_no: 1, cleaning_type: 'post', phase_type: 'PHASE2', solvent_volume_ml: '0.000' });
  });

  it('"Delete" renumbers the block in its order and splits it again', () => {
    const next = removeSolventLine([line(1, '1'), line(2, '1'), line(3, '2')], 'pre', 1, '900');
    expect(next.map((l) => [l.step_no, l.solvent_volume_ml])).toEqual([
      [1, '300.000'],
      [2, '600.000'],
    ]);
  });

  it('the summary adds the phases with 2 decimals', () => {
    const blocks = newBlocks();
    blocks.PHASE1.total_volume_ml = '100';
    blocks.PHASE2.total_volume_ml = '200';
    blocks.PHASE3.total_volume_ml = '50.5';
    expect(phaseTotals(blocks)).toEqual({ phases: { PHASE1: '100 ml', PHASE2: '200 ml', PHASE3: '50.5 ml' }, all: '350.50 ml' });
    blocks.PHASE3.total_volume_ml = '';
    expect(phaseTotals(blocks).phases.PHASE3).toBe('0 ml');
  });
});

describe('submit gate', () => {
  it.each<[string, number, SolventLine[], boolean]>([
    ['rows and complete cleaning rows', 2, [line(1, '1')], true],
    ['no cleaning rows at all', 1, [], true],
    ['no group row', 0, [line(1, '1')], false],
    ['a cleaning row without a solvent', 2, [line(1, '1'), line(2, '1', { solvent_id: '', solvent_name: '' })], false],
    ['a cleaning row without a classification name', 2, [line(1, '1', { solvent_classification_name: ' ' })], false],
  ])('%s', (_, rows, lines, allowed) => {
    expect(canSubmit(rows, lines)).toBe(allowed);
  });
});

describe('the stored group', () => {
  const stored = {
    templates: [
      { template_id: 'TP1', sample_id: 'TP1-1', group_order_num: '1', product_id: 'PRD1', product_name: 'PCT', analysis_type: 'DISSOLUTION', sample_origin_process: 'FINISHED PRODUCT', active_substance: 'RM1', ingredient_name: 'PARACETAMOL', cleanse_dissolution_vessels_yn: true },
      { template_id: 'TP1', sample_id: 'TP1-1', group_order_num: '2' },
    ],
    pre_cleaning_hplc: { total_volume_ml: '800', details: [{ step_no: 1, solvent_id: 'SV1', solvent_volume_ratio: 1 }] },
    post_cleaning_hplc: { PHASE1: { total_volume_ml: 300, details: [{ step_no: 1 }, { step_no: 2 }] }, PHASE2: 'broken' },
  };

  it('takes the product block from the first row and marks each block\'s rows', () => {
    const form = readGroup(stored)!;
    expect(form).toMatchObject({ product_id: 'PRD1', sample_origin: 'FINISHED PRODUCT', active_substance_name: 'PARACETAMOL', cleanse_dissolution_vessels_yn: true });
    expect(form.rows.map((r) => r.group_order_num)).toEqual([1, 2]);
    expect(form.blocks.PHASE1.total_volume_ml).toBe('300');
    expect(form.blocks.PHASE2).toEqual({ sonication_runtime_min: '', total_volume_ml: '', interval_time_sonification_on: '', interval_time_sonification_off: '', cleaning_runtime: '' });
    expect(form.lines.map((l) => [l.cleaning_type, l.phase_type, l.step_no])).toEqual([
      ['pre', '', 1],
      ['post', 'PHASE1', 1],
      ['post', 'PHASE1', 2],
    ]);
  });

  it.each<[string, unknown]>([
    ['no data', null],
    ['templates missing', { pre_cleaning_hplc: {} }],
    ['templates not a list', { templates: 'TP1' }],
  ])('%s: nothing to show', (_, data) => {
    expect(readGroup(data)).toBeNull();
  });

  it('an empty list of rows still reads, with an empty product block', () => {
    expect(readGroup({ templates: [null, 3] })).toMatchObject({ product_id: '', rows: [] });
  });
});

describe('save bodies', () => {
  const form = {
    ...newGroupForm(),
    product_id: 'PRD1',
    product_name: 'PCT',
    analysis_type: 'ASSAY',
    sample_origin: 'FINISHED PRODUCT',
    active_substance: 'RM1',
    cleanse_dissolution_vessels_yn: true,
    rows: withCopies([], { template_id: 'T', sample_total: 1 }),
    lines: [line(2, '3'), line(1, '1.5'), line(1, '2', { cleaning_type: 'post', phase_type: 'PHASE3' })],
  };
  const ids = { companyId: 'CMP1', userId: 'U1' };

  it('each block carries its rows sorted by step, ratios as numbers', () => {
    const body = groupBody(form, ids);
    expect(body.pre_cleaning_hplc.details.map((d) => [d.step_no, d.solvent_volume_ratio])).toEqual([
      [1, 1.5],
      [2, 3],
    ]);
    expect(body.post_cleaning_hplc.PHASE3.details).toHaveLength(1);
    expect(body.post_cleaning_hplc.PHASE1).toMatchObject({ total_volume_ml: '800', sonication_runtime_min: '20', details: [] });
    expect(body).not.toHaveProperty('cleanse_dissolution_vessels_yn');
    expect(JSON.parse(JSON.stringify(body.list_template))).toEqual([{ template_id: 'T', sample_id: 'T-1', group_order_num: 1, purpose_of_injection: '', total_injection: '', sample_total: 1 }]);
  });

  it('the edit body adds the group id and the cleanse flag', () => {
    expect(editGroupBody(form, { ...ids, groupTemplateId: 'GT1' })).toMatchObject({ group_template_id: 'GT1', cleanse_dissolution_vessels_yn: true, company_id: 'CMP1', user_id: 'U1' });
  });
});

describe('queueing', () => {
  const rows = runOrder([row('T', 'T-1', 2), row('U', 'U-1', 3), row('T', 'T-1', 1)]);

  it('rows run by their order, each weight empty until typed', () => {
    expect(addresses(rows)).toEqual(['1:T-1', '2:T-1', '3:U-1']);
    expect(rows.map((r) => r.actual_weight)).toEqual(['', '', '']);
    expect(pairLeads(rows)).toEqual([true, false, true]);
  });

  it('120 typed in the first row of a pair shows "120 MG" in the second', () => {
    const next = withPairWeight(rows, 0, '120');
    expect(next.map((r) => r.actual_weight)).toEqual(['120', '120', '']);
    expect(shownWeight(next[1]!.actual_weight)).toBe('120 MG');
    expect(shownWeight(next[2]!.actual_weight)).toBe('- MG');
    expect(next[2]).toBe(rows[2]);
  });

  it('the request goes out as the dialog holds it: no factory, batch upper-cased', () => {
    const body = queueBody({ ...EMPTY_QUEUE, batch_number: 'bn-01a' }, withPairWeight(rows, 2, '5.5'), { companyId: 'CMP1', userId: 'U1', groupTemplateId: 'GT1' });
    expect(body).toMatchObject({ factory_id: '', factory_classification_id: '', analysis_purpose: '', batch_number: 'BN-01A', group_template_id: 'GT1' });
    expect(body.list_actual_weight.map((r) => r.actual_weight)).toEqual(['', '', '5.5']);
  });
});
