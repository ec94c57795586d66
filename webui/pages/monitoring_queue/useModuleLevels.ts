// The module levels of the working classification, as cards of the instruction-modules tab.
import { useCallback, useState } from 'react';
import { levelCard, type LevelCard } from '../../core/board/levels.ts';
import { readOne } from '../../core/services/envelope.ts';
import { InstructionModuleService } from '../../core/services/InstructionModuleService.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { notify } from '../../core/ui/notify.tsx';
import { useLatestRead } from '../../core/ui/useLatestRead.ts';
import { type DetailRow, detailRows, field } from './detailRows.ts';

export type LevelCards = LevelCard<DetailRow>[];

const TEXTS = {
  success: 'Success get data Instruction Module',
  serverError: 'Failed to load data',
  networkError: 'Failed to get data Instruction Module',
};

/** Module levels (`level`, `module_name`, `items`) as cards; entries that are not records are skipped. */
export function levelCards(data: unknown): LevelCards {
  return detailRows(data).map((level) =>
    levelCard(
      field(level, 'level'),
      field(level, 'module_name'),
      detailRows(level.items).map((item) => ({ step: field(item, 'default_step_no'), name: field(item, 'module_name'), data: item })),
    ),
  );
}

export interface ModuleLevels {
  cards: LevelCards;
  setCards(cards: LevelCards): void;
  loading: boolean;
  load(classificationId: string): void;
  clear(): void;
}

export function useModuleLevels(): ModuleLevels {
  const [cards, setCards] = useState<LevelCards>([]);
  const [loading, setLoading] = useState(false);
  const latest = useLatestRead();
  const read = useCallback(
    async (classificationId: string) => {
      const ticket = latest.begin();
      setLoading(true);
      let call;
      try {
        call = InstructionModuleService.getModuleLevel(classificationId);
      } catch (error) {
        call = Promise.reject(error);
      }
      const result = await readOne<unknown>(call, TEXTS);
      if (!latest.isCurrent(ticket)) return;
      setLoading(false);
      setCards(result.ok ? levelCards(result.value) : []);
      if (result.notice) notify(result.notice.kind, result.notice.text);
    },
    [latest],
  );
  const load = useDebouncedAction(read);
  return {
    cards,
    setCards,
    loading,
    load,
    clear: () => {
      load.cancel();
      latest.begin();
      setLoading(false);
      setCards([]);
    },
  };
}
