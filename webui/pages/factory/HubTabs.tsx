// The factory hub's tabs: classification steps, modules, compartments, ingredients, formulas. Each
// tab holds its own list and reports its calls for the hub's one spinner.
import { useNavigate } from 'react-router-dom';
import { Box, Button, Chip, Stack, Typography } from '@mui/material';
import DeleteIcon from '@mui/icons-material/Delete';
import SettingsIcon from '@mui/icons-material/Settings';
import SyncIcon from '@mui/icons-material/Sync';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm, type PermissionId } from '../../core/access/permissions.ts';
import { actionsCol, col, ListTable, RowAction, useDeleteConfirm, useListController, ValueChip, type WriteNotices } from '../../core/list/index.ts';
import { readNotices, runWrite } from '../../core/notices/index.ts';
import { FactoryService, type ClassificationProcessRow, type FactoryCompartmentRow, type FactoryIngredientRow } from '../../core/services/FactoryService.ts';
import { FormulaService } from '../../core/services/FormulaService.ts';
import { InstructionModuleService } from '../../core/services/InstructionModuleService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ConfirmDialog, useConfirm } from '../../core/ui/confirm.tsx';
import { displayText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { useBusyReport } from '../../core/ui/useBusyReport.ts';
import { ModuleCards, moduleKey, type ModuleCardRow } from '../../domain/module/ModuleCards.tsx';
import { factoryCalibrationRoute } from '../../domain/process_type/stepRoutes.ts';
import { formulaDeletable, remainingWeightText } from './factoryRules.ts';
import { instructionStatusColor } from '../../domain/instruction/status.ts';

export interface TabProps {
  factoryId: string;
  classificationId: string;
  term(text: string): string;
  onBusy(busy: boolean): void;
}

const base = (factoryId: string) => `/factory/${encodeURIComponent(factoryId)}`;

function TabTitle({ title, children }: { title: string; children?: React.ReactNode }) {
  return (
    <Stack direction="row" spacing={1} sx={{ alignItems: 'center', flexWrap: 'wrap', mb: 2 }}>
      <Typography variant="h6" sx={{ flexGrow: 1 }}>
        {title}
      </Typography>
      {children}
    </Stack>
  );
}

function tabNotices(kind: string, notFound = `${kind} not found`) {
  return readNotices(kind, {
    success: `Success get data ${kind}`,
    serverError: `Server error: Failed to get data for ${kind}`,
    networkError: `Network error: Failed to get data for ${kind}`,
    notFound,
    notFoundAsError: true,
  });
}

export function ProcessTab({ factoryId, classificationId, term, onBusy }: TabProps) {
  const navigate = useNavigate();
  const kind = term('Factory Classification Details');
  // Every step: a sixth step needs its calibration page too.
  const list = useListController<ClassificationProcessRow>({
    load: () => FactoryService.getClassificationFactoryDetails(classificationId, { page: 0, limit: 0 }),
    notices: tabNotices(kind),
    pageSizes: PageSizes.fiveOnly,
  });
  useBusyReport(onBusy, list.loading);
  const open = (row: ClassificationProcessRow) => {
    sessionStore.setItem(HandOverKey.processTypeId, displayText(row.process_type_id, ''));
    sessionStore.setItem(HandOverKey.processTypeName, displayText(row.process_type_name, ''));
    const to = factoryCalibrationRoute(displayText(row.process_type_name, ''));
    if (to) void navigate(`${base(factoryId)}/${to}`);
  };
  return (
    <Box>
      <TabTitle title={`${term('Factory Classification')} Details`} />
      <ListTable
        list={list}
        pager={false}
        rowKey={(r) => `${displayText(r.step_no)}-${displayText(r.process_type_id)}`}
        columns={[
          col<ClassificationProcessRow>('step_no', 'Step No', (v) => <Chip size="small" label={`Step ${displayText(v)}`} />),
          col<ClassificationProcessRow>('process_type_id', 'Process Type', (v, r) => (
            <Box>
              <Typography variant="body2">{displayText(v)}</Typography>
              <Typography variant="caption" color="text.secondary">
                {displayText(r.process_type_name)}
              </Typography>
            </Box>
          )),
          actionsCol<ClassificationProcessRow>((r) => (
            <Button size="small" variant="outlined" startIcon={<SettingsIcon />} onClick={() => open(r)}>
              Process Type Settings
            </Button>
          )),
        ]}
        empty={{ title: `No ${kind}`, noneLine: 'Data not found. Configure process details to continue.' }}
      />
    </Box>
  );
}

const MODULE_LINKS: { label: string; to: string; access: PermissionId }[] = [
  { label: 'Groups', to: 'module/group', access: Perm.SETTING_FC_GROUPMODULE },
  { label: 'Level Settings', to: 'module/level_setting', access: Perm.VIEW_FC_MODULE_LEVELSETTING },
  { label: 'Trial', to: 'module/trial', access: Perm.VIEW_FC_MODULE_TRIAL },
  { label: 'See all module', to: 'module', access: Perm.SETTING_FC_MODULE },
];

export function ModulesTab({ factoryId, classificationId, term, onBusy }: TabProps) {
  const navigate = useNavigate();
  const list = useListController<ModuleCardRow>({
    load: () => InstructionModuleService.getInstructionModules<ModuleCardRow>(classificationId, '', { page: 0, limit: 5 }),
    notices: readNotices('module', { notFound: 'module not found', notFoundAsError: true }),
    pageSizes: PageSizes.fiveOnly,
  });
  useBusyReport(onBusy, list.loading);
  const view = (m: ModuleCardRow) => {
    sessionStore.setItem(HandOverKey.instructionId, moduleKey(m));
    void navigate(`${base(factoryId)}/module/${encodeURIComponent(moduleKey(m))}`);
  };
  return (
    <Box>
      <TabTitle title="Instruction Modules">
        {MODULE_LINKS.filter((l) => hasAccess(l.access)).map((l) => (
          <Button key={l.label} variant="outlined" onClick={() => void navigate(`${base(factoryId)}/${l.to}`)}>
            {l.label}
          </Button>
        ))}
      </TabTitle>
      <ModuleCards
        modules={list.rows}
        empty={{ title: 'No Modules Configured', line: `Add instruction modules to enhance your ${term('Factory Classification')} capabilities` }}
        actions={(m) => <RowAction label="View Details" icon={<VisibilityIcon />} access={Perm.SETTING_FC_MODULE} onClick={() => view(m)} />}
      />
    </Box>
  );
}

export function CompartmentsTab({ factoryId, classificationId, term, onBusy }: TabProps) {
  const navigate = useNavigate();
  const confirm = useConfirm();
  const kind = term('Factory Compartment');
  const list = useListController<FactoryCompartmentRow>({
    load: (q) => FactoryService.getCompartmentByFactory(factoryId, { page: q.page, limit: q.limit }),
    notices: tabNotices(kind),
    pageSizes: PageSizes.fives,
  });
  useBusyReport(onBusy, list.loading || confirm.busy);
  const classificationName = sessionStore.getItem('FactoryClassificationName') ?? '';
  const view = (r: FactoryCompartmentRow) => {
    sessionStore.setItem(HandOverKey.compartmentName, displayText(r.factory_compartment_name, ''));
    void navigate(`${base(factoryId)}/compartment/${encodeURIComponent(displayText(r.factory_compartment_name, ''))}`);
  };
  const sync = () =>
    confirm.ask({
      title: 'Sync Compartment',
      intro: 'You are about to sync compartment data',
      content: (
        <Box>
          <Typography>All existing factory compartment data will be deleted.</Typography>
          <Typography>{`It will be replaced with data from Factory Classification: ${classificationId} - ${classificationName}`}</Typography>
        </Box>
      ),
      question: 'Are you sure?',
      actionLabel: 'Yes',
      cancelLabel: 'No',
      onConfirm: async () => {
        const result = await runWrite(() => FactoryService.syncFactoryCompartment({ factory_id: factoryId, factory_classification_id: classificationId }), {
          success: 'Compartment synced successfully',
          serverError: 'Failed to sync factory compartment',
          networkError: 'Failed to sync factory compartment',
          failureFrom: 'none',
        });
        if (result.ok) list.reloadFirstPage();
      },
    });
  return (
    <Box>
      <TabTitle title={term('Factory Compartments')}>
        {hasAccess(Perm.SETTING_FACTORY) && (
          <Button variant="contained" startIcon={<SyncIcon />} onClick={sync}>
            Sync from Classification
          </Button>
        )}
      </TabTitle>
      <ListTable
        list={list}
        rowKey={(r) => displayText(r.factory_compartment_name)}
        columns={[
          col<FactoryCompartmentRow>('factory_compartment_name', 'Compartment'),
          actionsCol<FactoryCompartmentRow>((r) => <RowAction label="View Compartment" icon={<VisibilityIcon />} onClick={() => view(r)} />, { access: Perm.SETTING_FACTORY }),
        ]}
        empty={{ title: 'No Compartments Found', noneLine: 'Try syncing from classification.' }}
      />
      <ConfirmDialog controller={confirm} />
    </Box>
  );
}

export function IngredientsTab({ factoryId, term, onBusy }: TabProps) {
  const navigate = useNavigate();
  const list = useListController<FactoryIngredientRow>({
    load: (q) => FactoryService.getFactoryIngredients<FactoryIngredientRow>(factoryId, { page: q.page, limit: q.limit }),
    notices: readNotices('factory ingredients', {
      success: `Success get data ${term('Factory Ingredients')}`,
      serverError: 'Failed to get data factory ingredients',
      networkError: 'Failed to get data factory ingredients',
      notFound: `${term('Factory Ingredient')} not found`,
      notFoundAsError: true,
    }),
    pageSizes: PageSizes.fromOne,
    initialLimit: 5,
  });
  useBusyReport(onBusy, list.loading);
  const seeAll = () => {
    // The ingredient page reads the company of the factory shown.
    const company = sessionStore.getItem('CompanyID');
    if (company !== null) sessionStore.setItem('CompanyID', company);
    void navigate(`${base(factoryId)}/ingredient`);
  };
  return (
    <Box>
      <TabTitle title={term('Factory Ingredients')}>
        {hasAccess(Perm.FILL_FACTORYINGREDIENT) && (
          <Button variant="outlined" onClick={() => void navigate(`${base(factoryId)}/formula/filling`)}>
            Filling
          </Button>
        )}
        <Button variant="contained" onClick={seeAll}>
          See All
        </Button>
      </TabTitle>
      <ListTable
        list={list}
        rowKey={(r) => displayText(r.ingredient_sku)}
        columns={[
          col<FactoryIngredientRow>('ingredient_name', 'Ingredient'),
          col<FactoryIngredientRow>('ingredient_sku', 'Ingredient SKU'),
          col<FactoryIngredientRow>('substantial_type', 'Substantial Type'),
          col<FactoryIngredientRow>('machine_name', 'Machine'),
          col<FactoryIngredientRow>('remaining_weight', 'Remaining Weight', (v, r) => remainingWeightText(v, r.ingredients_unit)),
        ]}
        empty={{ title: 'No Ingredients Found', noneLine: `No ingredients available for this ${term('Factory')}.` }}
      />
    </Box>
  );
}

interface FormulaRow {
  formula_id: string;
  formula_name: string;
  expected_result: string | number;
  pack_name: string;
  weight_per_unit: string | number;
  weight_unit_name: string;
  formula_status: string;
}

const DELETE_FORMULA: WriteNotices = {
  success: 'Success delete data formula',
  serverError: 'Failed to delete data formula',
  networkError: 'Failed to delete data formula',
  failureFrom: 'data',
};

export function FormulasTab({ factoryId, onBusy }: TabProps) {
  const navigate = useNavigate();
  const list = useListController<FormulaRow>({
    load: (q) => FormulaService.getAllFormula<FormulaRow>(factoryId, '', { page: q.page, limit: q.limit }),
    notices: readNotices('Formula', { serverError: 'Failed to get data Formula', networkError: 'Failed to get data Formula', notFound: 'Formula not found', notFoundAsError: true }),
    pageSizes: PageSizes.fives,
  });
  const del = useDeleteConfirm<FormulaRow>({
    list,
    call: (r) => FormulaService.deleteFormula({ factory_id: factoryId, formula_id: r.formula_id }),
    notices: DELETE_FORMULA,
    texts: (r) => ({
      kind: 'formula',
      title: 'Delete Formula',
      intro: 'You are about to delete this data:',
      values: [{ label: 'Formula: ', value: r.formula_name }],
      question: 'Are you sure to delete this data?',
      actionLabel: 'Yes',
      cancelLabel: 'No',
    }),
  });
  useBusyReport(onBusy, list.loading || list.saving);
  const to = (path: string) => void navigate(`${base(factoryId)}/${path}`);
  const view = (r: FormulaRow) => {
    sessionStore.setItem(HandOverKey.formulaId, displayText(r.formula_id, ''));
    to(`formula/${encodeURIComponent(displayText(r.formula_id, ''))}`);
  };
  const setting = hasAccess(Perm.SETTING_FACTORY);
  return (
    <Box>
      <TabTitle title="Formulas">
        {setting && (
          <Button variant="contained" onClick={() => to('formula/add')}>
            Add
          </Button>
        )}
        <Button variant="outlined" onClick={() => to('formula/generate')}>
          Generate
        </Button>
        {setting && (
          <Button variant="outlined" onClick={() => to('formula')}>
            See All
          </Button>
        )}
      </TabTitle>
      <ListTable
        list={list}
        rowKey={(r) => displayText(r.formula_id)}
        columns={[
          col<FormulaRow>('formula_id', 'Formula ID', (v) => <ValueChip value={v} />),
          col<FormulaRow>('formula_name', 'Formula Name'),
          col<FormulaRow>('expected_result', 'Expected Result', (v, r) => `${displayText(v)} ${displayText(r.pack_name, '')}`.trim()),
          col<FormulaRow>('weight_per_unit', 'Weight per Unit', (v, r) => `${displayText(v)} ${displayText(r.weight_unit_name, '')}`.trim()),
          col<FormulaRow>('formula_status', 'Formula Status', (v) => <Chip size="small" color={instructionStatusColor(v)} label={displayText(v)} />),
          actionsCol<FormulaRow>(
            (r) => (
              <>
                <RowAction label="View Formula" icon={<VisibilityIcon />} onClick={() => view(r)} />
                <RowAction label="Delete Formula" icon={<DeleteIcon />} color="error" disabled={!formulaDeletable(r.formula_status)} onClick={() => del.ask(r)} />
              </>
            ),
            { access: Perm.SETTING_FACTORY },
          ),
        ]}
        empty={{ title: 'No Formulas Found', noneLine: 'Add or generate new formulas to get started.' }}
      />
      <ConfirmDialog controller={del.confirm} />
    </Box>
  );
}
