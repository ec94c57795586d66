// `/template/[templateID]/test_equation`: typed values for the equation's variables, evaluated by
// the main backend, with the history of those test evaluations.
import { useCallback, useEffect, useState } from 'react';
import { Alert, Box, Button, Card, CardContent, Chip, Dialog, DialogActions, DialogContent, DialogTitle, Stack, TextField, Typography } from '@mui/material';
import CalculateIcon from '@mui/icons-material/Calculate';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { BackButton } from '../../core/form/BackButton.tsx';
import { actionsCol, col } from '../../core/list/columns.tsx';
import { ListTable } from '../../core/list/ListTable.tsx';
import { RowAction } from '../../core/list/RowAction.tsx';
import { useListController } from '../../core/list/useListController.ts';
import type { ReadNotices } from '../../core/notices/texts.ts';
import { readOne, type OneTexts } from '../../core/services/envelope.ts';
import { EquationService, type CountEquationAnswer, type CountHistoryRow, type EquationAnswer, type VariableMapping } from '../../core/services/EquationService.ts';
import { HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { notify } from '../../core/ui/notify.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { PageSizes } from '../../core/ui/paging.ts';
import { useLatestRead } from '../../core/ui/useLatestRead.ts';
import { storedMappings } from '../../domain/template/equation.ts';
import { EQUATION_NOTICES, readEquation } from '../../domain/template/useEquation.ts';
import { formatResult } from './resultFormat.ts';

const COUNT_NOTICES: OneTexts = {
  success: 'Success count equation',
  serverError: 'Server error: Failed to count equation',
  networkError: 'Network error: Failed to count equation',
};

const HISTORY_NOTICES: ReadNotices = {
  success: 'Success get equation history',
  serverError: 'Server error: Failed to get equation history',
  networkError: 'Network error: Failed to get equation history',
  notFound: 'Equation history not found',
};

export default function TestEquationPage() {
  const granted = usePageGuard(Perm.VIEW_QCTEMPLATE);
  return granted ? <TestEquation /> : null;
}

function TestEquation() {
  const crumbs = useBreadcrumbs(1);
  const [ids] = useState(() => ({
    companyId: sessionStore.getItem(SessionKey.companyId) ?? '',
    userId: sessionStore.getItem(SessionKey.userId) ?? '',
    templateId: sessionStore.getItem(HandOverKey.templateId) ?? '',
    equationId: sessionStore.getItem(HandOverKey.equationId) ?? '',
  }));
  const [formula, setFormula] = useState('');
  const [inputs, setInputs] = useState<VariableMapping[]>([]);
  const [result, setResult] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const [details, setDetails] = useState<CountHistoryRow | null>(null);
  const latest = useLatestRead();

  const history = useListController<CountHistoryRow>({
    load: ({ page, limit }) => EquationService.getHistoryCountEquation<CountHistoryRow>(ids.companyId, ids.templateId, ids.equationId, { page, limit }),
    notices: HISTORY_NOTICES,
    pageSizes: PageSizes.fives,
    autoLoad: ids.equationId !== '',
  });

  const loadEquation = useDebouncedAction(
    useCallback(async () => {
      const ticket = latest.begin();
      const answer = await readOne<EquationAnswer>(EquationService.getEquationByID(ids.companyId, ids.templateId), EQUATION_NOTICES);
      if (!latest.isCurrent(ticket)) return;
      if (answer.notice) notify(answer.notice.kind, answer.notice.text);
      if (!answer.ok) return;
      const loaded = readEquation(answer.value);
      setFormula(loaded.formula);
      setInputs(loaded.mappings);
    }, [ids, latest]),
  );
  useEffect(() => loadEquation(), [loadEquation]);

  const calculate = useDebouncedAction(async (mappings: VariableMapping[]) => {
    setBusy(true);
    const answer = await readOne<CountEquationAnswer>(
      EquationService.countEquation({ equation_id: ids.equationId, company_id: ids.companyId, template_id: ids.templateId, equation: formula, variable_mappings: mappings, user_id: ids.userId }),
      COUNT_NOTICES,
    );
    if (!latest.isMounted()) return;
    setBusy(false);
    // An answer without a result says nothing about the equation.
    const value = answer.ok && answer.value && typeof answer.value === 'object' && 'result' in answer.value ? answer.value.result : undefined;
    if (answer.ok && value === undefined) {
      notify('error', COUNT_NOTICES.serverError);
      return;
    }
    if (answer.notice) notify(answer.notice.kind, answer.notice.text);
    if (!answer.ok) return;
    setResult(formatResult(value));
    history.reload();
  });

  const setValue = (variable: string, value: string) => setInputs((rows) => rows.map((r) => (r.variable === variable ? { ...r, variable_value: value } : r)));

  const columns = [
    col<CountHistoryRow>('calculated_at', 'Calculation Time'),
    col<CountHistoryRow>('result', 'Result', (v) => <Chip size="small" color="primary" label={formatResult(v)} />),
    actionsCol<CountHistoryRow>((r) => <RowAction label="View Calculation Details" icon={<VisibilityIcon />} onClick={() => setDetails(r)} />),
  ];

  return (
    <Box>
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        <BackButton label="Back to Template Details" to={`/template/${encodeURIComponent(ids.templateId)}`} />
        {crumbs.trail}
      </Stack>
      <PageHeader title="Test Calculate Equation" description="Test and validate equation calculations with variable inputs" />
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Typography variant="h6" sx={{ mb: 1 }}>
            Equation Calculator
          </Typography>
          <Typography sx={{ mb: 2 }}>
            <b>Equation:</b> {formula || 'No equation available'}
          </Typography>
          <Typography variant="subtitle1" sx={{ fontWeight: 700, mb: 1 }}>
            Variable Inputs
          </Typography>
          {inputs.length === 0 ? (
            <Alert severity="info">No variable mappings available for this equation.</Alert>
          ) : (
            <Stack spacing={2}>
              {inputs.map((m) => (
                <Stack key={m.variable} direction="row" spacing={2} sx={{ alignItems: 'center' }}>
                  <Chip label={m.variable} color="secondary" variant="outlined" />
                  <TextField
                    fullWidth
                    label={`${m.variable_description} (${m.variable})`}
                    value={m.variable_value}
                    onChange={(e) => setValue(m.variable, e.target.value)}
                  />
                </Stack>
              ))}
            </Stack>
          )}
          <Box sx={{ mt: 2 }}>
            <Button variant="contained" startIcon={<CalculateIcon />} disabled={inputs.length === 0 || busy} onClick={() => calculate(inputs)}>
              Calculate Equation
            </Button>
          </Box>
          {result !== null && (
            <Alert severity="success" sx={{ mt: 2 }}>
              <Typography variant="subtitle2">Calculation Result</Typography>
              <Typography variant="h5" data-testid="calculation-result">
                {result}
              </Typography>
            </Alert>
          )}
        </CardContent>
      </Card>
      <Card>
        <CardContent>
          <Typography variant="h6" sx={{ mb: 2 }}>
            Calculation History
          </Typography>
          <ListTable
            list={history}
            columns={columns}
            rowKey={(r) => `${displayText(r.calculated_at)}-${displayText(r.result)}`}
            empty={{ title: 'No calculation history found', noneLine: 'Perform calculations to see history' }}
          />
        </CardContent>
      </Card>
      <CalculationDetails row={details} onClose={() => setDetails(null)} />
      <ModalSpinner open={busy || history.loading} title="Processing..." message="Please wait while we calculate" />
      {crumbs.backdrop}
    </Box>
  );
}

function CalculationDetails({ row, onClose }: { row: CountHistoryRow | null; onClose(): void }) {
  const used = storedMappings(row?.variable_mappings);
  const hasResult = row !== null && row.result !== null && row.result !== undefined && row.result !== '';
  return (
    <Dialog open={row !== null} onClose={onClose} maxWidth="sm" fullWidth>
      <DialogTitle>Calculation Details</DialogTitle>
      <DialogContent>
        <Typography sx={{ mb: 2 }}>{`Equation: ${displayText(row?.equation, '')}`}</Typography>
        <Typography variant="subtitle2" sx={{ mb: 1 }}>
          Variable Values Used:
        </Typography>
        {used.length === 0 ? (
          <Typography variant="body2" color="text.secondary">
            No variable data available for this calculation.
          </Typography>
        ) : (
          <Stack spacing={1.5}>
            {used.map((m) => (
              <TextField key={m.variable} fullWidth size="small" label={`${m.variable_description} (${m.variable})`} value={m.variable_value} disabled />
            ))}
          </Stack>
        )}
        {hasResult && (
          <Box sx={{ mt: 2 }}>
            <Typography variant="subtitle2">Calculation Result</Typography>
            <Typography variant="h6">{formatResult(row.result)}</Typography>
          </Box>
        )}
      </DialogContent>
      <DialogActions>
        <Button onClick={onClose}>Close</Button>
      </DialogActions>
    </Dialog>
  );
}
