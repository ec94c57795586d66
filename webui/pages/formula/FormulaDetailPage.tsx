// /factory/[factoryID]/formula/[formulaID]: one formula's figures and status, the first
// lines of its composition and its procedures; procedures are deleted here, the formula
// duplicated, and the formula trial opened.
import { useEffect, type ReactNode } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Button, Card, CardContent, Grid, Stack, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import ContentCopyIcon from '@mui/icons-material/ContentCopy';
import DeleteIcon from '@mui/icons-material/Delete';
import PlayArrowIcon from '@mui/icons-material/PlayArrow';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { RecordDialog, TextInput, useOneRead, useRecordDialog } from '../../core/form/index.ts';
import { ListTable, readNotices, RowAction, useListController } from '../../core/list/index.ts';
import type { OneNotices, WriteNotices } from '../../core/notices/index.ts';
import { FormulaProcedureService, type FormulaProcedure } from '../../core/services/FormulaProcedureService.ts';
import { FormulaService, type Formula, type FormulaCompositionLine } from '../../core/services/FormulaService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ConfirmDialog } from '../../core/ui/confirm.tsx';
import { fieldText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import type { Column } from '../../core/ui/PagedTable.tsx';
import { PageSizes } from '../../core/ui/paging.ts';
import { formulaPaths, useFormulaContext } from './context.ts';
import { FormulaStatusChip } from './FormulaChip.tsx';
import { FormulaHeader } from './FormulaHeader.tsx';
import { stepText } from './procedure/procedureRules.ts';
import { useProcedureDelete } from './procedure/useProcedureDelete.tsx';

const FORMULA: OneNotices = { success: 'Success get formula details', serverError: 'Failed to get formula details', networkError: 'Failed to get formula details' };
const COMPOSITIONS = readNotices('formula composition', { notFound: 'Formula Composition not found', serverError: 'Failed to get formula composition', networkError: 'Failed to get formula composition' });
const PROCEDURES = readNotices('formula procedure', { notFound: 'Formula Procedure not found', serverError: 'Failed to get formula procedure', networkError: 'Failed to get formula procedure' });
const DUPLICATE: WriteNotices = { serverError: 'Failed to get duplicate factory', networkError: 'Failed to get duplicate factory', failureFrom: 'data' };

const withUnit = (value: unknown, unit: unknown) => `${fieldText(value)} ${fieldText(unit)}`;

/** The figures card's label and value pairs. */
function formulaFigures(f: Formula | null): [string, string][] {
  const v = (value: unknown, unit?: string) => (unit === undefined ? fieldText(value) : withUnit(value, unit));
  const w = fieldText(f?.weight_unit_name);
  return [
    ['Formula ID', v(f?.formula_id)],
    ['Formula Name', v(f?.formula_name)],
    ['Expected Result', withUnit(f?.expected_result, f?.pack_name)],
    ['Weight per Unit', v(f?.weight_per_unit, w)],
    ['Relative Standard Deviation', v(f?.weight_rsd, '%')],
    ['Expected Min Weight', v(f?.min_weight, w)],
    ['Expected Max Weight', v(f?.max_weight, w)],
    ['Expected Min Hardness', v(f?.min_hardness, 'KP')],
    ['Expected Max Hardness', v(f?.max_hardness, 'KP')],
    ['Expected Min Thickness', v(f?.min_thickness, 'mm')],
    ['Expected Max Thickness', v(f?.max_thickness, 'mm')],
    ['Expected Min Friability', v(f?.min_friability, '%')],
    ['Expected Max Friability', v(f?.max_friability, '%')],
    ['Expected Min Disintegration Time', v(f?.min_disintegration_time, 's')],
    ['Expected Max Disintegration Time', v(f?.max_disintegration_time, 's')],
    ['Total Procedure', v(f?.total_procedure)],
  ];
}

function TableCard({ title, actions, children }: { title: string; actions: ReactNode; children: ReactNode }) {
  return (
    <Card sx={{ mb: 3 }}>
      <CardContent>
        <Stack direction="row" spacing={1} sx={{ alignItems: 'center', mb: 2 }}>
          <Typography variant="h6" sx={{ flexGrow: 1 }}>
            {title}
          </Typography>
          {actions}
        </Stack>
        {children}
      </CardContent>
    </Card>
  );
}

export default function FormulaDetailPage() {
  const navigate = useNavigate();
  const ctx = useFormulaContext();
  const paths = formulaPaths(ctx);
  useEffect(() => {
    sessionStore.removeItem(HandOverKey.procedureId);
    sessionStore.removeItem(HandOverKey.ingredientId);
  }, []);

  // Read in this order: the formula, its first compositions, its first procedures.
  const formula = useOneRead<Formula>({ load: () => FormulaService.getFormulaByID<Formula>(ctx.factoryId, ctx.formulaId), notices: FORMULA });
  const compositions = useListController<FormulaCompositionLine>({
    load: (q) => FormulaService.getFormulaComposition<FormulaCompositionLine>(ctx.factoryId, ctx.formulaId, { page: q.page, limit: q.limit }),
    notices: COMPOSITIONS,
    pageSizes: PageSizes.fives,
  });
  const procedures = useListController<FormulaProcedure>({
    load: (q) => FormulaProcedureService.getFormulaProcedures<FormulaProcedure>(ctx.factoryId, ctx.formulaId, '', '', { page: q.page, limit: q.limit }),
    notices: PROCEDURES,
    pageSizes: PageSizes.fives,
  });
  const del = useProcedureDelete(procedures, ctx);

  const duplicate = useRecordDialog<{ name: string }>({
    empty: { name: '' },
    canSubmit: (v) => v.name.trim() !== '',
    confirm: (v) => ({
      title: 'DUPLICATE FORMULA',
      intro: 'You are about to duplicate this formula',
      content: (
        <Box sx={{ fontWeight: 700 }}>
          <Typography sx={{ fontWeight: 700 }}>{`Factory: ${ctx.factoryId}`}</Typography>
          <Typography sx={{ fontWeight: 700 }}>{`Formula Name: ${v.name}`}</Typography>
        </Box>
      ),
      question: 'Are you sure?',
      actionLabel: 'Yes',
      cancelLabel: 'No',
    }),
    save: (v) => FormulaService.duplicateFormula({ factory_id: ctx.factoryId, formula_id: ctx.formulaId, new_formula_name: v.name, user_id: ctx.userId }),
    notices: DUPLICATE,
    keepConfirmOnFailure: true,
    onSaved: () => void navigate(paths.list),
  });

  const record = formula.value;
  const status = record?.formula_status;
  const openProcedure = (row: FormulaProcedure) => {
    const id = fieldText(row.procedure_id);
    sessionStore.setItem(HandOverKey.procedureId, id);
    void navigate(paths.procedure(id));
  };

  const compositionColumns: Column<FormulaCompositionLine>[] = [
    { id: 'sku', label: 'Ingredient SKU', render: (l) => fieldText(l.ingredient_sku) },
    { id: 'name', label: 'Ingredient Name', render: (l) => fieldText(l.ingredients_name) },
    { id: 'type', label: 'Substantial Type', render: (l) => fieldText(l.substantial_type) },
    { id: 'weight', label: 'Weight', render: (l) => withUnit(l.weight, l.unit_name) },
    { id: 'pct', label: 'Additional Percentage', render: (l) => fieldText(l.additional_pct) },
    { id: 'update', label: 'Last Update', render: (l) => `${fieldText(l.updated_by)} - ${fieldText(l.updated_at)}` },
  ];
  const procedureColumns: Column<FormulaProcedure>[] = [
    { id: 'id', label: 'Procedure ID', render: (p) => fieldText(p.procedure_id) },
    { id: 'step', label: 'Step No', render: stepText },
    { id: 'type', label: 'Process Type', render: (p) => fieldText(p.process_type_name) },
    { id: 'text', label: 'Description', render: (p) => fieldText(p.text_in_print) },
    { id: 'holder', label: 'Holder', render: (p) => fieldText(p.holder_name) },
    { id: 'machine', label: 'Machine', render: (p) => fieldText(p.machine_name) },
    { id: 'manual', label: 'Manual Y/N', render: (p) => fieldText(p.manual_yn) },
    {
      id: 'action',
      label: 'Action',
      render: (p) => (
        <>
          <RowAction label="Open Procedure" icon={<VisibilityIcon />} onClick={() => openProcedure(p)} />
          <RowAction label="Delete Procedure" icon={<DeleteIcon />} color="error" onClick={() => del.ask(p)} />
        </>
      ),
    },
  ];

  return (
    <Box>
      <FormulaHeader
        ctx={ctx}
        title="FORMULA DETAILS"
        actions={
          <>
            {record && status !== 'FINAL' && (
              <Button variant="contained" color="inherit" startIcon={<PlayArrowIcon />} onClick={() => void navigate(paths.trial)}>
                TRIAL
              </Button>
            )}
            <Button variant="contained" color="inherit" startIcon={<ContentCopyIcon />} onClick={duplicate.openNew}>
              DUPLICATE
            </Button>
            {record && <FormulaStatusChip status={status} prefix="STATUS: " onHeader />}
          </>
        }
      />
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Grid container spacing={2}>
            {formulaFigures(record).map(([label, value]) => (
              <Grid key={label} size={{ xs: 12, sm: 6, md: 4 }}>
                <Typography variant="caption" color="text.secondary">
                  {label}
                </Typography>
                <Typography>{value.trim() || '-'}</Typography>
              </Grid>
            ))}
          </Grid>
        </CardContent>
      </Card>
      <TableCard title="Formula Compositions" actions={<Button onClick={() => void navigate(paths.composition)}>See All</Button>}>
        <ListTable list={compositions} columns={compositionColumns} rowKey={(l) => fieldText(l.ingredient_sku)} empty={{ title: 'No Formula Compositions' }} />
      </TableCard>
      <TableCard
        title="Formula Procedures"
        actions={
          <>
            <Button variant="contained" startIcon={<AddIcon />} onClick={() => void navigate(paths.procedureAdd)}>
              Add
            </Button>
            <Button onClick={() => void navigate(paths.procedures)}>See All</Button>
          </>
        }
      >
        <ListTable list={procedures} columns={procedureColumns} rowKey={(p) => fieldText(p.procedure_id)} empty={{ title: 'No Formula Procedures' }} />
      </TableCard>
      <RecordDialog dialog={duplicate} title={`DUPLICATE FORMULA - ${ctx.formulaId}`} submitLabel="Submit">
        <TextInput field={duplicate.form.field('name')} label="Formula Name" upperCase />
      </RecordDialog>
      <ConfirmDialog controller={del.confirm} />
      <ModalSpinner
        open={formula.loading || compositions.loading || procedures.loading || procedures.saving || duplicate.saving}
        title="Loading Formula..."
      />
    </Box>
  );
}
