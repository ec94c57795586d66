// The backend's catalogue the label fields pick from: databases, then the tables of the chosen
// database, then the columns of the chosen table.
import { useCallback, useEffect, useRef, useState } from 'react';
import type { ReadNotices } from '../../core/notices/texts.ts';
import { readList, type ListEnvelope } from '../../core/services/envelope.ts';
import { EquationLabelService } from '../../core/services/EquationLabelService.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { notify } from '../../core/ui/notify.tsx';
import type { AxiosResponse } from 'axios';

function notices(subject: string, success: boolean): ReadNotices {
  return {
    success: success ? `Success get ${subject}` : undefined,
    serverError: `Server error: Failed to get ${subject}`,
    networkError: `Network error: Failed to get ${subject}`,
    notFoundCase: false,
  };
}

/** Which answers toast: the create screen all, the detail screen only the databases' failures. */
export type CatalogueToasts = 'all' | 'databaseErrors';

type Level = 'databases' | 'tables' | 'columns';
const FIELD: Record<Level, string> = { databases: 'database_name', tables: 'table_name', columns: 'column_name' };

export interface Catalogue {
  databases: string[];
  tables: string[];
  columns: string[];
  loadTables(database: string): void;
  loadColumns(database: string, table: string): void;
  /** Empties the table and column lists. */
  clear(level?: 'tables' | 'columns'): void;
}

export function useCatalogue(toasts: CatalogueToasts): Catalogue {
  const [lists, setLists] = useState<Record<Level, string[]>>({ databases: [], tables: [], columns: [] });
  // Each level keeps only its newest answer.
  const tickets = useRef<Record<Level, number>>({ databases: 0, tables: 0, columns: 0 });

  const read = useCallback(
    async (level: Level, call: () => Promise<AxiosResponse<ListEnvelope<Record<string, unknown>>>>) => {
      const ticket = ++tickets.current[level];
      const texts = toasts === 'all' ? notices(level, true) : level === 'databases' ? notices(level, false) : {};
      let pending: Promise<AxiosResponse<ListEnvelope<Record<string, unknown>>>>;
      try {
        pending = call();
      } catch (error) {
        pending = Promise.reject(error);
      }
      const result = await readList<Record<string, unknown>>(pending, texts);
      if (ticket !== tickets.current[level]) return;
      if (result.notice) notify(result.notice.kind, result.notice.text);
      const values = [...new Set(result.rows.map((r) => displayText(r?.[FIELD[level]], '')).filter((v) => v !== ''))];
      setLists((l) => ({ ...l, [level]: values }));
    },
    [toasts],
  );

  useEffect(() => {
    void read('databases', () => EquationLabelService.getDatabases());
  }, [read]);

  const clear = useCallback((level?: 'tables' | 'columns') => {
    if (level !== 'columns') tickets.current.tables++;
    tickets.current.columns++;
    setLists((l) => ({ ...l, tables: level === 'columns' ? l.tables : [], columns: [] }));
  }, []);

  return {
    ...lists,
    loadTables: (database) => {
      clear();
      if (database) void read('tables', () => EquationLabelService.getTables(database));
    },
    loadColumns: (database, table) => {
      clear('columns');
      if (database && table) void read('columns', () => EquationLabelService.getTableColumns(database, table));
    },
    clear,
  };
}
