// The template's test equation in the editor: its formula, the mapping table, the syntax check
// and the save. Saved apart from the template.
import { useCallback, useEffect, useRef, useState } from 'react';
import { runWrite } from '../../core/notices/runWrite.ts';
import type { WriteNotices } from '../../core/notices/texts.ts';
import { readOne, type OneTexts } from '../../core/services/envelope.ts';
import { EquationService, type EquationAnswer, type SyntaxCheckAnswer, type VariableMapping } from '../../core/services/EquationService.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { notify } from '../../core/ui/notify.tsx';
import { useLatestRead } from '../../core/ui/useLatestRead.ts';
import { text } from './body.ts';
import { mappingsFromCheck, storedMappings, suggestionsText, withMapping } from './equation.ts';

export const EQUATION_NOTICES: OneTexts = {
  success: 'Success get equation details',
  serverError: 'Server error: Failed to get equation details',
  networkError: 'Network error: Failed to get equation details',
};

const SYNTAX_FAILED = 'Server error: Failed to check equation syntax';

const SAVE_NOTICES: WriteNotices = {
  success: 'Success save equation',
  successFrom: 'none',
  serverError: 'Server error: Failed to save equation',
  networkError: 'Network error: Failed to save equation',
  failureFrom: 'error',
};

export interface EquationIds {
  companyId: string;
  templateId: string;
  userId: string;
}

/** The formula, its id and its mappings out of a `getEquationByID` answer. */
export function readEquation(value: EquationAnswer | null | undefined): { id: string; formula: string; mappings: VariableMapping[] } {
  const equation = value?.equation && typeof value.equation === 'object' ? value.equation : {};
  return { id: text(equation.equation_id), formula: text(equation.equation), mappings: storedMappings(value?.variable_mappings) };
}

export function useEquation(ids: EquationIds) {
  const [formula, setFormulaState] = useState('');
  const [equationId, setEquationId] = useState('');
  const [mappings, setMappings] = useState<VariableMapping[]>([]);
  const [busy, setBusy] = useState(false);
  const latest = useLatestRead();
  const idsRef = useRef(ids);
  idsRef.current = ids;

  const read = useCallback(
    async (quiet = false) => {
      const ticket = latest.begin();
      const { companyId, templateId } = idsRef.current;
      const result = await readOne<EquationAnswer>(EquationService.getEquationByID(companyId, templateId), quiet ? {} : EQUATION_NOTICES);
      if (!latest.isCurrent(ticket)) return;
      if (result.notice) notify(result.notice.kind, result.notice.text);
      if (!result.ok) return;
      const loaded = readEquation(result.value);
      setEquationId(loaded.id);
      if (!quiet) {
        setFormulaState(loaded.formula);
        setMappings(loaded.mappings);
      }
    },
    [latest],
  );
  const load = useDebouncedAction(read);
  useEffect(() => {
    if (ids.templateId) load();
  }, [ids.templateId, load]);

  const check = useDebouncedAction(async (equation: string) => {
    setBusy(true);
    const result = await readOne<SyntaxCheckAnswer>(EquationService.checkEquationSyntax({ equation }), { success: 'Success check equation syntax' });
    if (!latest.isMounted()) return;
    setBusy(false);
    const found = result.ok ? mappingsFromCheck(result.value?.variables) : null;
    if (found) {
      setMappings(found);
      notify('success', 'Success check equation syntax');
      return;
    }
    if (!result.ok && result.reason === 'network') {
      notify('error', SYNTAX_FAILED);
      return;
    }
    setMappings([]);
    const data = !result.ok && result.data && typeof result.data === 'object' ? (result.data as SyntaxCheckAnswer) : {};
    notify('error', suggestionsText(data.suggestions) || SYNTAX_FAILED);
  });

  const save = useDebouncedAction(async (equation: string, rows: VariableMapping[], id: string) => {
    const { companyId, templateId, userId } = idsRef.current;
    setBusy(true);
    const result = await runWrite(
      () => EquationService.saveEquation({ equation_id: id, company_id: companyId, template_ids: [templateId], equation, variable_mappings: rows, user_id: userId }),
      SAVE_NOTICES,
    );
    if (!latest.isMounted()) return;
    setBusy(false);
    // A first save makes the equation's id; the test page needs it.
    if (result.ok && !id) void read(true);
  });

  return {
    formula,
    equationId,
    mappings,
    busy,
    /** Leading and trailing blanks are removed as typed. */
    setFormula: (value: string) => setFormulaState(value.trim()),
    check: () => check(formula),
    save: (templateEquationId: string) => save(formula, mappings, templateEquationId || equationId),
    saveMapping: (edited: VariableMapping) => setMappings((rows) => withMapping(rows, edited)),
  };
}

export type EquationController = ReturnType<typeof useEquation>;
