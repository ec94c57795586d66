// The level board of the level screens: levels read from the service as cards, dragged and
// inserted on screen, and written back as `datas`. Ids and names follow the level-card scheme; the
// drag keys are the board's own, since a group may hold the same module twice on one level.
import { insertLevelAfter, levelCard, levelItemId, type LevelCard, type LevelItem } from '../../../core/board/levels.ts';
import type { SavedModuleLevel } from '../../../core/services/InstructionModuleService.ts';
import { fieldText } from '../../../core/ui/displayText.ts';

export type BoardKind = 'classification' | 'group';

export interface BoardItemData {
  /** Unique on the board: two equal members of a group share their item id. */
  key: string;
  /** `default_step_no` as it was read (a group board saves it back unchanged). */
  step: string | number;
  instruction_id: string;
  process_type_id: string;
  process_type_name: string;
}

export type BoardItem = LevelItem<BoardItemData>;
export type BoardLevel = LevelCard<BoardItemData> & { key: string };

function asRecord(v: unknown): Record<string, unknown> | null {
  return v !== null && typeof v === 'object' && !Array.isArray(v) ? (v as Record<string, unknown>) : null;
}

const isRecord = (v: Record<string, unknown> | null): v is Record<string, unknown> => v !== null;
const stepOf = (v: unknown): string | number => (typeof v === 'number' && Number.isFinite(v) ? v : fieldText(v));
const levelNumber = (v: unknown, position: number): string | number => (fieldText(v).trim() === '' ? position : stepOf(v));

let added = 0;

/**
 * The board of a level read. A level without a number takes its position; one without `items`
 * has none; entries that are not records are left out.
 */
export function buildBoard(data: unknown): BoardLevel[] {
  let serial = 0;
  const levels = (Array.isArray(data) ? data : []).map(asRecord).filter(isRecord);
  return levels.map((level, k) => {
    const number = levelNumber(level.level, k + 1);
    const items = (Array.isArray(level.items) ? level.items : []).map(asRecord).filter(isRecord);
    const card = levelCard(
      number,
      fieldText(level.module_name),
      items.map((item) => {
        const step = stepOf(item.default_step_no);
        return {
          step,
          name: fieldText(item.module_name),
          data: {
            key: `${levelItemId(number, step)}#${serial++}`,
            step,
            instruction_id: fieldText(item.instruction_id),
            process_type_id: fieldText(item.process_type_id),
            process_type_name: fieldText(item.process_type_name),
          },
        };
      }),
    );
    return { ...card, key: `level#${k}` };
  });
}

/** An empty level after the one at `index`; every level is then named by its position. */
export function insertLevel(board: readonly BoardLevel[], index: number): BoardLevel[] {
  return insertLevelAfter(board, index).map((c) => ('key' in c ? (c as BoardLevel) : { ...c, key: `level+${++added}` }));
}

/** The name saved for an item: its shown name without the leading number, the dot and the space after it. */
export function savedName(shown: string): string {
  return shown.replace(/^\d*\.\s*/, '');
}

/**
 * What a save sends: each level at its position from 1 with its items in order. The classification
 * board numbers every item from 1 across the levels (as text); a group board keeps each item's number.
 */
export function datasOf(board: readonly BoardLevel[], kind: BoardKind): SavedModuleLevel[] {
  let counter = 1;
  return board.map((level, k) => ({
    level: k + 1,
    items: level.items.map((item) => ({
      default_step_no: kind === 'classification' ? String(counter++) : item.data.step,
      module_name: savedName(item.name),
      instruction_id: item.data.instruction_id,
    })),
  }));
}

export function boardTotals(board: readonly BoardLevel[]): { levels: number; instructions: number } {
  return { levels: board.length, instructions: board.reduce((n, l) => n + l.items.length, 0) };
}
