// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { buildGetUrl } from '../http/encryptingClient.ts';
import { DEVICE_CORE_URL, MAIN_BACKEND_URL, REMOTE_ACCOUNT_URL } from '../http/serviceUrls.ts';

interface Call {
  verb: 'get' | 'post';
  url: string;
  body?: unknown;
  options?: { params?: Record<string, unknown>; headers?: Record<string, string> };
}
interface FakeClient {
  baseURL: string;
  timeout: number;
  calls: Call[];
}

const made = vi.hoisted(() => [] as FakeClient[]);
vi.mock('./clients.ts', () => ({
  serviceClient(baseURL: string, timeout = 100_000) {
    const c: FakeClient = { baseURL, timeout, calls: [] };
    made.push(c);
    const answer = Promise.resolve({ data: { data: [], error: { code: 0, message: '' } } });
    return {
      get: (url: string, options?: Call['options']) => (c.calls.push({ verb: 'get', url, options }), answer),
      post: (url: string, body?: unknown, options?: Call['options']) => (c.calls.push({ verb: 'post', url, body, options }), answer),
    };
  },
}));

// Load each module on its own so its clients are known.
async function load<T>(importer: () => Promise<T>): Promise<{ mod: T; clients: FakeClient[] }> {
  const before = made.length;
  const mod = await importer();
  return { mod, clients: made.slice(before) };
}

const auth = await load(() => import('./AuthService.ts'));
const account = await load(() => import('./AccountService.ts'));
const precheck = await load(() => import('./PrecheckService.ts'));
const solvent = await load(() => import('./SolventService.ts'));
const formula = await load(() => import('./FormulaService.ts'));
const company = await load(() => import('./CompanyService.ts'));
const machine = await load(() => import('./MachineService.ts'));
const dissolution = await load(() => import('./DissolutionSettingService.ts'));
const qc = await load(() => import('./QcService.ts'));
const module_ = await load(() => import('./InstructionModuleService.ts'));
const arduino = await load(() => import('./InstructionArduinoService.ts'));
const column = await load(() => import('./HplcColumnPositionService.ts'));
const queue = await load(() => import('./MonitoringQueueService.ts'));
const templates = await load(() => import('./TemplateProcessService.ts'));
const equation = await load(() => import('./EquationService.ts'));
const labels = await load(() => import('./EquationLabelService.ts'));

const lastCall = (clients: FakeClient[]) => {
  const all = clients.flatMap((c) => c.calls.map((call) => ({ ...call, client: c })));
  return all[all.length - 1];
};

describe('clients and time-outs', () => {
  it.each([
    ['AuthService', auth.clients, [[REMOTE_ACCOUNT_URL, 1_000_000]]],
    ['AccountService', account.clients, [[REMOTE_ACCOUNT_URL, 100_000], [MAIN_BACKEND_URL, 1_000_000]]],
    ['PrecheckService', precheck.clients, [[MAIN_BACKEND_URL, 1_000_000]]],
    ['SolventService', solvent.clients, [[MAIN_BACKEND_URL, 100_000]]],
    ['QcService', qc.clients, [[MAIN_BACKEND_URL, 100_000], [DEVICE_CORE_URL, 100_000], ['http://127.0.0.1:8613', 100_000]]],
  ])('%s', (_name, clients, expected) => {
    expect(clients.map((c) => [c.baseURL, c.timeout])).toEqual(expected);
  });
});

const paging = { page: 2, limit: 25 };
const pageParams = { page: 3, limit: 25 };

describe('requests of the methods', () => {
  it.each<[string, { clients: FakeClient[] }, () => unknown, string, Partial<Call>]>([
    ['getSolvent begins with an empty entry', solvent, () => solvent.mod.SolventService.getSolvent('a b', paging), MAIN_BACKEND_URL,
      { verb: 'get', url: '/manufacture/master/getsolvent?&keyword=a+b', options: { params: pageParams } }],
    ['getSolventClassification too', solvent, () => solvent.mod.SolventService.getSolventClassification('', undefined), MAIN_BACKEND_URL,
      { url: '/manufacture/master/getsolventclassification?&keyword=', options: { params: { page: 1, limit: 10 } } }],
    ['getSolventByID has no paging', solvent, () => solvent.mod.SolventService.getSolventByID('SV001'), MAIN_BACKEND_URL,
      { url: '/manufacture/master/getsolventbyid?solvent_id=SV001', options: undefined }],
    ['getAllFormula spells factoryid', formula, () => formula.mod.FormulaService.getAllFormula('FA1', 'k', paging), MAIN_BACKEND_URL,
      { url: '/manufacture/master/getformulas?factoryid=FA1&keyword=k', options: { params: pageParams } }],
    ['getCompanies: keyword, paging, user id', company, () => company.mod.CompanyService.getCompanies('x', paging, 'U1'), MAIN_BACKEND_URL,
      { url: '/manufacture/master/getcompanies?keyword=x&user_id=U1', options: { params: pageParams } }],
    ['getCompanies defaults', company, () => company.mod.CompanyService.getCompanies(), MAIN_BACKEND_URL,
      { url: '/manufacture/master/getcompanies?keyword=&user_id=' }],
    ['getMachinesForModuleTesting keeps five keys in order', machine,
      () => machine.mod.MachineService.getMachinesForModuleTesting('FC1', 'kw', 'PT00024', 'Y', 'ADMIN', { page: 0, limit: 0 }), MAIN_BACKEND_URL,
      { url: '/manufacture/master/getmachinesformoduletesting?factory_classification_id=FC1&keyword=kw&process_type_id=PT00024&check_active=Y&role=ADMIN',
        options: { params: { page: 1, limit: 0 } } }],
    ['getDissolutionContainerPosition', dissolution, () => dissolution.mod.DissolutionSettingService.getDissolutionContainerPosition('FC1', 'DS1', '', paging), MAIN_BACKEND_URL,
      { url: '/manufacture/master/dissolutioncontainerposition?factory_classification_id=FC1&master_id=DS1&keyword=' }],
    ['a keyword with "&" and "=" stays one value', solvent, () => solvent.mod.SolventService.getSolvent('a&b=c', undefined), MAIN_BACKEND_URL,
      { url: '/manufacture/master/getsolvent?&keyword=a%26b%3Dc' }],
    ['startModuleTesting goes to the device core', qc, () => qc.mod.QcService.startModuleTesting({
      factory_classification_id: 'FC1', trial_id: 'T1', formula_id: 'D1-M1', machine_id: 'M1', device_id: 'D1', user_id: 'U1' }), DEVICE_CORE_URL,
      { verb: 'post', url: '/manufacture/ostrikqc/startmachinemoduletesting' }],
    ['getModuleTestingByID', module_, () => module_.mod.InstructionModuleService.getModuleTestingByID('FC1', 'T1', 'CLIENT_ADMIN'), MAIN_BACKEND_URL,
      { url: '/manufacture/master/getmoduletestingbyid?factory_classification_id=FC1&trial_id=T1&role=CLIENT_ADMIN' }],
    ['getActiveModuleTesting: classification, role, keyword, paging', module_,
      () => module_.mod.InstructionModuleService.getActiveModuleTesting('FC1', 'ADMIN', 'TR 1', paging), MAIN_BACKEND_URL,
      { url: '/manufacture/master/getactivemoduletesting?factory_classification_id=FC1&role=ADMIN&keyword=TR+1', options: { params: pageParams } }],
    ['getInstructionModuleByMachine reads every module', module_,
      () => module_.mod.InstructionModuleService.getInstructionModuleByMachine('FC1', 'MT00004', { page: 0, limit: 0 }), MAIN_BACKEND_URL,
      { url: '/manufacture/master/getinstructionmodulesbymachine?factory_classification_id=FC1&machine_type_id=MT00004', options: { params: { page: 1, limit: 0 } } }],
    ['getTrialInstructionByHeaderID', arduino, () => arduino.mod.InstructionArduinoService.getTrialInstructionByHeaderID('H,1'), MAIN_BACKEND_URL,
      { url: '/manufacture/master/gettrialinstructionbyheaderid?header_id=H%2C1' }],
    ['getListTrialFormulaByID', formula, () => formula.mod.FormulaService.getListTrialFormulaByID('H,2'), MAIN_BACKEND_URL,
      { url: '/manufacture/master/gettrialformulabyheaderid?header_id=H%2C2' }],
    ['getStatusArduino on the device core', arduino, () => arduino.mod.InstructionArduinoService.getStatusArduino('FC1'), DEVICE_CORE_URL,
      { url: '/manufacture/server/core/main/getstatusarduino?factory_classification_id=FC1' }],
    ['restartArduino has no body', arduino, () => arduino.mod.InstructionArduinoService.restartArduino(), DEVICE_CORE_URL,
      { verb: 'post', url: '/restartthread', body: undefined }],
    ['getSwitchBarcodeColumn', column, () => column.mod.HplcColumnPositionService.getSwitchBarcodeColumn('C1', 'C18 x', 'k', paging), MAIN_BACKEND_URL,
      { url: '/manufacture/master/gethplccolumntypemapping?company_id=C1&hplc_type_name=C18+x&keyword=k' }],
    ['sendOtp', auth, () => auth.mod.AuthService.sendOtp('a+b@x.id'), REMOTE_ACCOUNT_URL,
      { url: '/auth/sendotp?email=a%2Bb%40x.id' }],
    ['getAccessList sends the bare token', auth, () => auth.mod.AuthService.getAccessList('tok.en'), REMOTE_ACCOUNT_URL,
      { url: '/auth/getuseraccesslist', options: { headers: { Authorization: 'tok.en' } } }],
    ['getLocalDeviceId on the local client', account, () => account.mod.AccountService.getLocalDeviceId(), MAIN_BACKEND_URL,
      { url: '/manufacture/master/getlocaldeviceid' }],
    ['getMonitoringQueue: company, keyword, sort, then paging', queue, () => queue.mod.MonitoringQueueService.getMonitoringQueue('CMP1', 'PCT A', 'DESC', paging), MAIN_BACKEND_URL,
      { url: '/manufacture/master/getmonitoringqueue?company_id=CMP1&keyword=PCT+A&sort=DESC', options: { params: pageParams } }],
    ['getPrecheckForAnalysis keeps its five keys in order', precheck, () => precheck.mod.PrecheckService.getPrecheckForAnalysis({
      user_id: 'U1', analysis_id: 'AN1', factory_id: 'FA1', factory_classification_id: 'C1', company_id: 'CMP1' }), MAIN_BACKEND_URL,
      { url: '/manufacture/master/getprecheckforanalysis?company_id=CMP1&factory_classification_id=C1&factory_id=FA1&analysis_id=AN1&user_id=U1' }],
    ['deleteTemplateProcess posts company and template', templates, () => templates.mod.TemplateProcessService.deleteTemplateProcess({ company_id: 'CMP1', template_id: 'TP1' }), MAIN_BACKEND_URL,
      { verb: 'post', url: '/manufacture/master/deletetemplateprocess', body: { company_id: 'CMP1', template_id: 'TP1' } }],
    ['getHistoryCountEquation: company, template, equation, then paging', equation, () => equation.mod.EquationService.getHistoryCountEquation('CMP1', 'TP1', 'EQ1', paging), MAIN_BACKEND_URL,
      { url: '/manufacture/master/gethistorycountequation?company_id=CMP1&template_id=TP1&equation_id=EQ1', options: { params: pageParams } }],
    ['countEquation posts its body', equation, () => equation.mod.EquationService.countEquation({ equation_id: 'EQ1', company_id: 'CMP1', template_id: 'TP1', equation: 'A', variable_mappings: [], user_id: 'U1' }), MAIN_BACKEND_URL,
      { verb: 'post', url: '/manufacture/master/countequation' }],
    ['getDatabases keeps its bare question mark', labels, () => labels.mod.EquationLabelService.getDatabases(), MAIN_BACKEND_URL,
      { url: '/manufacture/master/getdatabases?', options: undefined }],
    ['getTableColumns: database, then table', labels, () => labels.mod.EquationLabelService.getTableColumns('qc db', 'a&b'), MAIN_BACKEND_URL,
      { url: '/manufacture/master/gettablecolumns?database_name=qc+db&table_name=a%26b' }],
    ['getLabelByID', labels, () => labels.mod.EquationLabelService.getLabelByID('EL00001'), MAIN_BACKEND_URL,
      { url: '/manufacture/master/getequationlabelbyid?label_id=EL00001' }],
    ['deleteLabel posts the id', labels, () => labels.mod.EquationLabelService.deleteLabel({ label_id: 'EL00001' }), MAIN_BACKEND_URL,
      { verb: 'post', url: '/manufacture/master/deleteequationlabel', body: { label_id: 'EL00001' } }],
  ])('%s', async (_name, owner, call, base, expected) => {
    await call();
    const got = lastCall(owner.clients);
    expect(got.client.baseURL).toBe(base);
    expect(got).toMatchObject({ verb: 'get', ...expected });
    if ('options' in expected && expected.options === undefined) expect(got.options).toBeUndefined();
  });

  it('a paged read reaches the wire with the fixed keys first and page/limit last', async () => {
    await formula.mod.FormulaService.getAllFormula('FA1', 'a b', { page: 0, limit: 10 });
    const got = lastCall(formula.clients);
    expect(buildGetUrl(got.url, got.options?.params as Record<string, string>)).toBe(
      '/manufacture/master/getformulas?factoryid=FA1&keyword=a+b&page=1&limit=10',
    );
  });
});
