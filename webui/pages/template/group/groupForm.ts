// A group template as its screens hold it, the stored group read into it, and the two save bodies.
import type { Row } from '../../../core/services/envelope.ts';
import type { CleaningPhase, GroupRow, GroupTemplateBody, GroupTemplateEditBody } from '../../../core/services/TemplateProcessService.ts';
import { num } from '../../../domain/template/calculations.ts';
import { text } from '../../../domain/template/body.ts';
import { cleaningBodies, emptyBlock, newBlocks, PHASES, type BlockFields, type Blocks, type SolventLine } from './cleaning.ts';
import { keyed } from './groupRows.ts';

export interface GroupForm {
  product_id: string;
  product_name: string;
  analysis_type: string;
  sample_origin: string;
  active_substance: string;
  active_substance_name: string;
  cleanse_dissolution_vessels_yn: boolean;
  rows: GroupRow[];
  blocks: Blocks;
  /** Every cleaning block's solvent rows in one list. */
  lines: SolventLine[];
}

export function newGroupForm(): GroupForm {
  return {
    product_id: '',
    product_name: '',
    analysis_type: '',
    sample_origin: '',
    active_substance: '',
    active_substance_name: '',
    cleanse_dissolution_vessels_yn: false,
    rows: [],
    blocks: newBlocks(),
    lines: [],
  };
}

/** The detail screen before its group is read (or when the answer held none): nothing to show. */
export function emptyGroupForm(): GroupForm {
  return { ...newGroupForm(), blocks: { pre: emptyBlock(), PHASE1: emptyBlock(), PHASE2: emptyBlock(), PHASE3: emptyBlock() } };
}

/** Product, analysis type, sample origin and active substance: what the fitting templates are read by. */
export function productChosen(form: Pick<GroupForm, 'product_id' | 'analysis_type' | 'sample_origin' | 'active_substance'>): boolean {
  return [form.product_id, form.analysis_type, form.sample_origin, form.active_substance].every((v) => v.trim() !== '');
}

const record = (value: unknown): Row => (value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as Row) : {});

const FLAG_ON = new Set(['true', 'y', 'yes', '1']);
const flag = (value: unknown) => value === true || value === 1 || (typeof value === 'string' && FLAG_ON.has(value.trim().toLowerCase()));

function blockFields(value: Row): BlockFields {
  const fields = emptyBlock();
  for (const key of Object.keys(fields) as (keyof BlockFields)[]) fields[key] = text(value[key]);
  return fields;
}

function linesOf(value: Row, phase: '' | CleaningPhase): SolventLine[] {
  const details = Array.isArray(value.details) ? value.details.map(record) : [];
  return details.map((d, i) => ({
    step_no: num(d.step_no) || i + 1,
    cleaning_type: phase === '' ? 'pre' : 'post',
    phase_type: phase,
    solvent_classification_id: text(d.solvent_classification_id),
    solvent_classification_name: text(d.solvent_classification_name),
    solvent_id: text(d.solvent_id),
    solvent_name: text(d.solvent_name),
    solvent_volume_ratio: text(d.solvent_volume_ratio),
    solvent_volume_ml: text(d.solvent_volume_ml),
  }));
}

/**
 * The stored group as the screen holds it: the product block from the first row, the rows in the
 * order received, each block with its rows (a missing block or phase empty). Null when the answer
 * carries no list of rows, so the screen has nothing it could edit or queue.
 */
export function readGroup(data: unknown): GroupForm | null {
  const stored = record(data);
  if (!Array.isArray(stored.templates)) return null;
  const rows = stored.templates.filter((r): r is Row => r !== null && typeof r === 'object' && !Array.isArray(r));
  const first = rows[0] ?? {};
  const pre = record(stored.pre_cleaning_hplc);
  const post = record(stored.post_cleaning_hplc);
  const blocks = { pre: blockFields(pre) } as Blocks;
  const lines = linesOf(pre, '');
  for (const phase of PHASES) {
    blocks[phase] = blockFields(record(post[phase]));
    lines.push(...linesOf(record(post[phase]), phase));
  }
  return {
    product_id: text(first.product_id),
    product_name: text(first.product_name),
    analysis_type: text(first.analysis_type),
    sample_origin: text(first.sample_origin_process) || text(first.sample_origin),
    active_substance: text(first.active_substance),
    active_substance_name: text(first.active_substance_name) || text(first.ingredient_name),
    cleanse_dissolution_vessels_yn: flag(first.cleanse_dissolution_vessels_yn),
    rows: rows.map((r) =>
      keyed({
        ...r,
        template_id: text(r.template_id),
        sample_id: text(r.sample_id),
        group_order_num: num(r.group_order_num),
        purpose_of_injection: text(r.purpose_of_injection),
        total_injection: text(r.total_injection),
      }),
    ),
    blocks,
    lines,
  };
}

export interface SaveIds {
  companyId: string;
  userId: string;
}

/** The body of `addGroupTemplateProcess`; each block's `details` are its rows sorted by step. */
export function groupBody(form: GroupForm, ids: SaveIds): GroupTemplateBody {
  return {
    company_id: ids.companyId,
    product_id: form.product_id,
    product_name: form.product_name,
    analysis_type: form.analysis_type,
    sample_origin: form.sample_origin,
    active_substance: form.active_substance,
    list_template: form.rows,
    ...cleaningBodies(form.blocks, form.lines),
    user_id: ids.userId,
  };
}

/** The body of `editGroupTemplateProcess`: the add body with the group's id and its cleanse flag. */
export function editGroupBody(form: GroupForm, ids: SaveIds & { groupTemplateId: string }): GroupTemplateEditBody {
  return { ...groupBody(form, ids), group_template_id: ids.groupTemplateId, cleanse_dissolution_vessels_yn: form.cleanse_dissolution_vessels_yn };
}
