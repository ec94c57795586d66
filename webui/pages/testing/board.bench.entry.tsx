// The level board with a large generated board in edit mode, for the drag benchmark.
import { useCallback, useState } from 'react';
import { mountEntry } from '../../core/testing/mountEntry.tsx';
import type { GroupSpot } from '../../core/dnd/moveBetween.ts';
import { moveOnBoard, type BoardLevel } from './board.ts';
import { LevelBoard } from './LevelBoard.tsx';

const params = new URLSearchParams(location.hash.slice(1));
const levels = Number(params.get('levels') ?? 50);
const items = Number(params.get('items') ?? 20);

const board: BoardLevel[] = Array.from({ length: levels }, (_, l) => ({
  key: `level-${l}`,
  name: `Level ${l + 1} - Generated`,
  description: 'Generated level',
  items: Array.from({ length: items }, (_, i) => ({
    key: `item-${l}-${i}`,
    name: `${i + 1}. Step ${l + 1}.${i + 1}`,
    instruction_id: `INST-${l}-${i}`,
    process_type_id: 'PROC-GEN',
    process_type_name: 'Generated',
    description: 'Generated instruction',
    before: i > 0 ? [`INST-${l}-${i - 1}`] : [],
    after: i < items - 1 ? [`INST-${l}-${i + 1}`] : [],
  })),
}));

function Bench() {
  const [b, setB] = useState<readonly BoardLevel[]>(board);
  const onMove = useCallback((from: GroupSpot, to: GroupSpot) => setB((x) => moveOnBoard(x, from, to)), []);
  const none = useCallback(() => undefined, []);
  return <LevelBoard board={b} editing onMove={onMove} onAddItem={none} onDeleteLevel={none} onDeleteItem={none} onOpen={none} />;
}

mountEntry(<Bench />);
