// /factory/[factoryID]/formula/generate: variants of a formula whose ingredient weights differ
// from the base formula's, shown beside it and created as new formulas. The additional
// percentage of the ingredients that may vary is edited here; an edit makes the shown
// generation obsolete, so it is emptied.
import { useEffect, useRef, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Card, CardContent, Stack, TextField, Typography } from '@mui/material';
import AutoModeIcon from '@mui/icons-material/AutoMode';
import EditIcon from '@mui/icons-material/Edit';
import { ChoiceInput, NumberInput, RecordDialog, useChoices, useDependentChoices, useOneRead, useRecordDialog } from '../../core/form/index.ts';
import { RowAction } from '../../core/list/index.ts';
import { runWrite, type OneNotices, type ReadNotices, type WriteNotices } from '../../core/notices/index.ts';
import {
  FormulaService,
  type AutoGenerateAnswer,
  type Formula,
  type FormulaCompositionLine,
  type GeneratedIngredient,
} from '../../core/services/FormulaService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ConfirmDialog, useConfirm } from '../../core/ui/confirm.tsx';
import { fieldText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import type { Column } from '../../core/ui/PagedTable.tsx';
import { StaticTable } from '../../core/ui/StaticTable.tsx';
import { formulaPaths, useFormulaContext } from './context.ts';
import { FormulaHeader } from './FormulaHeader.tsx';
import { differsFromBase, generatedColumns, generationOf, isFixedType } from './formulaRules.ts';

const FORMULAS: ReadNotices = { success: 'Success get data formula', serverError: 'Failed to get data formula', networkError: 'Failed to get data formula', notFoundCase: false };
const LINES: ReadNotices = {
  success: 'Success get data formula composition',
  serverError: 'Failed to get formula composition',
  networkError: 'Failed to get formula composition',
  notFoundCase: false,
};
const GENERATE: OneNotices = {
  success: 'Success get data auto generate formula',
  serverError: 'Failed to get data auto generate formula',
  networkError: 'Failed to get data auto generate formula',
};
const EDIT: WriteNotices = { serverError: 'Failed to edit formula composition', networkError: 'Failed to edit formula composition', failureFrom: 'data' };
const CREATE: WriteNotices = { serverError: 'Failed to create formulas', networkError: 'Failed to create formulas', failureFrom: 'data' };

const ingredient = (r: { ingredient_sku?: unknown; ingredients_name?: unknown }) => `${fieldText(r.ingredient_sku)} - ${fieldText(r.ingredients_name)}`;
const withUnit = (value: unknown, unit: unknown) => `${fieldText(value)} ${fieldText(unit)}`;
const BOLD_GREEN = { fontWeight: 700, color: 'success.main' } as const;

export default function FormulaGeneratePage() {
  const navigate = useNavigate();
  const ctx = useFormulaContext();
  const paths = formulaPaths(ctx);
  const [chosen, setChosen] = useState(() => sessionStore.getItem(HandOverKey.formulaId) ?? '');
  // The formula of the generation asked for, and of the one shown.
  const target = useRef('');
  const [generatedFor, setGeneratedFor] = useState('');

  const formulas = useChoices<Formula>({ load: () => FormulaService.getAllFormula<Formula>(ctx.factoryId, '', { page: 0, limit: 0 }), notices: FORMULAS });
  const lines = useDependentChoices<FormulaCompositionLine>({
    load: (id) => FormulaService.getFormulaComposition<FormulaCompositionLine>(ctx.factoryId, id, { page: 0, limit: 0 }),
    notices: LINES,
  });
  const generation = useOneRead<AutoGenerateAnswer>({
    load: () => FormulaService.getAutoGenerateFormula(ctx.factoryId, target.current, ctx.userId),
    notices: GENERATE,
    autoLoad: false,
    accept: (v) => generationOf(v) !== null,
  });
  const generated = generationOf(generation.value);
  const rows = generated?.rows ?? [];
  const columns = generatedColumns(rows);
  // Variants can be created only from a generation of the formula now chosen.
  const generateId = generated && generatedFor === chosen ? generated.generateId : '';

  const choose = (id: string) => {
    setChosen(id);
    lines.choose(id);
  };
  // A formula handed over by another screen is the first choice.
  const [handedOver] = useState(chosen);
  const { choose: chooseLines } = lines;
  useEffect(() => {
    if (handedOver) chooseLines(handedOver);
  }, [handedOver, chooseLines]);

  const generate = () => {
    target.current = chosen;
    setGeneratedFor(chosen);
    generation.reload();
  };

  const edit = useRecordDialog<{ additional_pct: string }, FormulaCompositionLine>({
    empty: { additional_pct: '' },
    toForm: (line) => ({ additional_pct: fieldText(line.additional_pct) }),
    canSubmit: (v) => v.additional_pct.trim() !== '' && v.additional_pct !== '-',
    confirm: (v) => ({
      title: 'You are about to update',
      values: [{ label: 'Additional Percentage:', value: v.additional_pct }],
      question: 'Are you sure?',
      actionLabel: 'YES',
      cancelLabel: 'NO',
    }),
    save: (v, line) =>
      FormulaService.editFormulaComposition({
        factory_id: ctx.factoryId,
        formula_id: chosen,
        ingredient_sku: fieldText(line?.ingredient_sku),
        ingredients_name: fieldText(line?.ingredients_name),
        weight: line?.weight ?? '',
        unit_name: fieldText(line?.unit_name),
        substantial_type: fieldText(line?.substantial_type),
        additional_pct: v.additional_pct,
        action: 'EDIT GENERATE',
        updated_by: ctx.userId,
      }),
    notices: EDIT,
    onSaved: () => {
      lines.choose(chosen);
      // The shown generation no longer follows the formula.
      generation.clear();
      setGeneratedFor('');
    },
  });

  const create = useConfirm();
  const askCreate = () => {
    const count = columns.length;
    const formulaId = chosen;
    const id = generateId;
    create.ask({
      title: 'Create Formulas',
      content: (
        <Typography>
          {'You are about to '}
          <Box component="span" sx={{ fontWeight: 700 }}>{`CREATE ${count} FORMULAS`}</Box>
          {' from Auto Generated'}
          <br />
          {'FORMULA ID: '}
          <Box component="span" sx={{ fontWeight: 700 }}>
            {formulaId}
          </Box>
        </Typography>
      ),
      question: 'Are you sure?',
      actionLabel: 'YES',
      cancelLabel: 'NO',
      onConfirm: async () => {
        const result = await runWrite(
          () => FormulaService.createFormulasFromAutoGenerate({ factory_id: ctx.factoryId, formula_id: formulaId, generate_id: id, user_id: ctx.userId }),
          CREATE,
        );
        if (!result.ok) return false;
        void navigate(paths.list);
        return undefined;
      },
    });
  };

  const lineColumns: Column<FormulaCompositionLine>[] = [
    { id: 'ingredient', label: 'Ingredient', render: ingredient },
    { id: 'weight', label: 'Weight', render: (l) => withUnit(l.weight, l.unit_name) },
    { id: 'type', label: 'Substantial Type', render: (l) => fieldText(l.substantial_type) },
    { id: 'pct', label: 'Additional Percentage', render: (l) => `${fieldText(l.additional_pct)} %` },
    {
      id: 'action',
      label: 'Action',
      render: (l) => (
        <RowAction label="Edit Additional Percentage" icon={<EditIcon />} disabled={isFixedType(l.substantial_type)} onClick={() => edit.openFor(l)} />
      ),
    },
  ];
  const generatedTable: Column<GeneratedIngredient>[] = [
    { id: 'ingredient', label: 'Ingredient', render: ingredient },
    { id: 'type', label: 'Substantial Type', render: (r) => fieldText(r.substantial_type) },
    { id: 'base', label: 'Based Formula', render: (r) => withUnit(r.weight, r.unit_name) },
    ...columns.map(
      (c): Column<GeneratedIngredient> => ({
        id: c.key,
        label: c.label,
        render: (r) =>
          differsFromBase(r, c.key) ? (
            <Box component="span" sx={BOLD_GREEN}>
              {withUnit(r[c.key], r.unit_name)}
            </Box>
          ) : (
            withUnit(r[c.key], r.unit_name)
          ),
      }),
    ),
  ];
  const line = edit.row;

  return (
    <Box>
      <FormulaHeader ctx={ctx} title="AUTO GENERATE FORMULA" />
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Stack direction="row" spacing={2} sx={{ alignItems: 'center' }}>
            <Box sx={{ flexGrow: 1 }}>
              <ChoiceInput<Formula>
                field={{ value: chosen, onChange: choose }}
                label="Formula"
                options={formulas.options}
                loading={formulas.loading}
                optionKey={(f) => f.formula_id}
                optionLabel={(f) => `${fieldText(f.formula_id)} - ${fieldText(f.formula_name)}`}
                shown={chosen}
              />
            </Box>
            <Button variant="contained" startIcon={<AutoModeIcon />} disabled={!chosen} onClick={generate}>
              Generate
            </Button>
          </Stack>
        </CardContent>
      </Card>
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Typography variant="h6" sx={{ mb: 2 }}>
            Formula Composition
          </Typography>
          <StaticTable columns={lineColumns} rows={lines.options} rowKey={(l, i) => `${fieldText(l.ingredient_sku)}-${i}`} empty={{ title: 'No Formula Composition' }} />
        </CardContent>
      </Card>
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Typography variant="h6" sx={{ mb: 2 }}>
            Auto Generate Formula
          </Typography>
          <StaticTable columns={generatedTable} rows={rows} rowKey={(r, i) => `${fieldText(r.ingredient_sku)}-${i}`} empty={{ title: 'No Generated Formula' }} />
          <Box sx={{ display: 'flex', justifyContent: 'flex-end', mt: 2 }}>
            <Button variant="contained" disabled={!generateId} onClick={askCreate}>
              Create Formulas
            </Button>
          </Box>
        </CardContent>
      </Card>
      <RecordDialog dialog={edit} title="EDIT ADDITIONAL PERCENTAGE" submitLabel="Submit">
        <TextField label="Ingredient" value={line ? ingredient(line) : ''} slotProps={{ htmlInput: { readOnly: true } }} fullWidth />
        <TextField
          label="Weight"
          value={line ? `${fieldText(line.weight)} - ${fieldText(line.unit_name)}` : ''}
          slotProps={{ htmlInput: { readOnly: true } }}
          fullWidth
        />
        <TextField label="Substantial Type" value={fieldText(line?.substantial_type)} slotProps={{ htmlInput: { readOnly: true } }} fullWidth />
        <NumberInput field={edit.form.field('additional_pct')} label="± Additional Percentage" unit="%" signed />
      </RecordDialog>
      <ConfirmDialog controller={create} />
      <ModalSpinner open={formulas.loading || lines.loading || generation.loading || edit.saving} title="Loading Formula..." />
    </Box>
  );
}
