// Every route of the interface. Plain data (no imports) so the build can read it to write one
// HTML shell per route; `page` names the module under webui/pages that draws it.
// Dynamic segments are written in brackets, as the HTML shells are named.

export type RouteClass = 'public' | 'firstLogin' | 'protected';

export interface RouteDef {
  /** Route path; "/" is the entry page, dynamic segments as "[name]". */
  path: string;
  /** Module under webui/pages, without extension, exporting the page as default;
   * absent while the screen is not built yet (the route then shows only its path). */
  page?: string;
  /** Drawn inside the application frame (side menu). */
  framed: boolean;
}

export const routeTable: RouteDef[] = [
  // Shell: landing, home, factory choice, forbidden
  { path: '/', page: 'index/LandingPage', framed: true },
  { path: '/homepage', page: 'homepage/HomePage', framed: true },
  { path: '/factory_setting', page: 'factory_setting/FactorySettingPage', framed: true },
  { path: '/403', page: '403/ForbiddenPage', framed: true },
  // Sign-in, password recovery and first-login steps
  { path: '/login', page: 'login/LoginPage', framed: false },
  { path: '/forgotPassword', page: 'forgotPassword/ForgotPasswordPage', framed: false },
  { path: '/sendOTP', page: 'sendOTP/SendOtpPage', framed: false },
  { path: '/authenticationChangePassword', page: 'authenticationChangePassword/ChangePasswordPage', framed: false },
  { path: '/termsConditions', page: 'termsConditions/TermsPage', framed: false },
  // Trial runs, monitors and histories
  { path: '/factory_classification/[factoryClassificationID]/module/trial', page: 'module/trial/ModuleTrialListPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/trial/add', page: 'module/trial/ModuleTrialAddPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/trial/[trialID]', page: 'module/trial/ModuleTrialMonitorPage', framed: true },
  { path: '/factory/[factoryID]/module/trial', page: 'module/trial/ModuleTrialListPage', framed: true },
  { path: '/factory/[factoryID]/module/trial/add', page: 'module/trial/ModuleTrialAddPage', framed: true },
  { path: '/factory/[factoryID]/module/trial/[trialID]', page: 'module/trial/ModuleTrialMonitorPage', framed: true },
  { path: '/factory/[factoryID]/instruction_arduino/trial', framed: true },
  { path: '/factory/[factoryID]/instruction_arduino/simulation', framed: true },
  { path: '/factory/[factoryID]/formula/[formulaID]/trial', framed: true },
  { path: '/factory/[factoryID]/instruction_arduino/trial/history', framed: true },
  { path: '/factory/[factoryID]/instruction_arduino/trial/history/[trialID]', framed: true },
  { path: '/factory/[factoryID]/instruction_arduino/trial/history/[trialID]/[processNumber]', framed: true },
  { path: '/factory/[factoryID]/instruction_arduino/trial/history/[trialID]/indexOld', framed: true },
  { path: '/factory/[factoryID]/formula/[formulaID]/trial/history', framed: true },
  { path: '/factory/[factoryID]/formula/[formulaID]/trial/history/[trialID]', framed: true },
  { path: '/factory/[factoryID]/formula/[formulaID]/trial/history/[trialID]/log', framed: true },
  // Instructions, modules, groups and levels
  { path: '/factory/[factoryID]/instruction_arduino', page: 'instruction_arduino/InstructionListPage', framed: true },
  { path: '/factory/[factoryID]/instruction_arduino/add', page: 'instruction_arduino/InstructionAddPage', framed: true },
  { path: '/factory/[factoryID]/instruction_arduino/[arduinoInstructionID]', page: 'instruction_arduino/InstructionDetailPage', framed: true },
  { path: '/factory/[factoryID]/instruction_arduino/[arduinoInstructionID]/detail/[arduinoInstructionDetailID]', page: 'instruction_arduino/InstructionStepPage', framed: true },
  { path: '/factory/[factoryID]/instruction_arduino/group', framed: true },
  { path: '/factory/[factoryID]/instruction_arduino/group/add', framed: true },
  { path: '/factory/[factoryID]/instruction_arduino/group/[groupID]', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module', page: 'module/ModuleListPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/add', page: 'module/ModuleAddPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/[moduleID]', page: 'module/ModuleDetailPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/[moduleID]/detail/[detailID]', page: 'module/StepDetailPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/group', page: 'module/group/GroupListPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/group/add', page: 'module/group/GroupAddPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/group/[groupID]', page: 'module/group/GroupDetailPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/group/mapping/add', page: 'module/group/MappingAddPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/group/mapping/[mappingID]', page: 'module/group/MappingDetailPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/level_setting', page: 'module/level_setting/LevelSettingPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/group/[groupID]/level_setting', page: 'module/level_setting/LevelSettingPage', framed: true },
  { path: '/factory/[factoryID]/module', page: 'module/ModuleListPage', framed: true },
  { path: '/factory/[factoryID]/module/add', page: 'module/ModuleAddPage', framed: true },
  { path: '/factory/[factoryID]/module/[moduleID]', page: 'module/ModuleDetailPage', framed: true },
  { path: '/factory/[factoryID]/module/[moduleID]/detail/[detailID]', page: 'module/StepDetailPage', framed: true },
  { path: '/factory/[factoryID]/module/group', page: 'module/group/GroupListPage', framed: true },
  { path: '/factory/[factoryID]/module/group/add', page: 'module/group/GroupAddPage', framed: true },
  { path: '/factory/[factoryID]/module/group/[groupID]', page: 'module/group/GroupDetailPage', framed: true },
  { path: '/factory/[factoryID]/module/group/mapping/add', page: 'module/group/MappingAddPage', framed: true },
  { path: '/factory/[factoryID]/module/group/mapping/[mappingID]', page: 'module/group/MappingDetailPage', framed: true },
  { path: '/factory/[factoryID]/module/level_setting', page: 'module/level_setting/LevelSettingPage', framed: true },
  { path: '/factory/[factoryID]/module/group/[groupID]/level_setting', page: 'module/level_setting/LevelSettingPage', framed: true },
  // Formulas, procedures and dispenser filling
  { path: '/factory/[factoryID]/formula', page: 'formula/FormulaListPage', framed: true },
  { path: '/factory/[factoryID]/formula/add', page: 'formula/FormulaAddPage', framed: true },
  { path: '/factory/[factoryID]/formula/generate', page: 'formula/FormulaGeneratePage', framed: true },
  { path: '/factory/[factoryID]/formula/[formulaID]', page: 'formula/FormulaDetailPage', framed: true },
  { path: '/factory/[factoryID]/formula/[formulaID]/composition', page: 'formula/FormulaCompositionPage', framed: true },
  { path: '/factory/[factoryID]/formula/[formulaID]/procedure', page: 'formula/procedure/ProcedureListPage', framed: true },
  { path: '/factory/[factoryID]/formula/[formulaID]/procedure/add', page: 'formula/procedure/ProcedureAddPage', framed: true },
  { path: '/factory/[factoryID]/formula/[formulaID]/procedure/[procedureID]', page: 'formula/procedure/ProcedureDetailPage', framed: true },
  { path: '/factory/[factoryID]/formula/filling', framed: true },
  { path: '/factory/[factoryID]/formula/[formulaID]/procedure/[procedureID]/composition', page: 'formula/procedure/composition/ProcedureCompositionPage', framed: true },
  { path: '/factory/[factoryID]/formula/[formulaID]/procedure/[procedureID]/composition/add', page: 'formula/procedure/composition/ProcedureCompositionAddPage', framed: true },
  // QC monitoring queue and analysis history
  { path: '/monitoring_queue', page: 'monitoring_queue/MonitoringQueuePage', framed: true },
  { path: '/monitoring_queue/[analysisID]', page: 'monitoring_queue/LiveAnalysisPage', framed: true },
  { path: '/analysis', page: 'analysis/AnalysisListPage', framed: true },
  { path: '/analysis/[analysisID]', page: 'analysis/AnalysisDetailPage', framed: true },
  { path: '/analysis/[analysisID]/sample', page: 'analysis/AnalysisSamplePage', framed: true },
  { path: '/analysis/[analysisID]/template/[templateID]', page: 'analysis/AnalysisTemplatePage', framed: true },
  // QC templates, group templates and equation labels
  { path: '/template', page: 'template/TemplateListPage', framed: true },
  { path: '/template/add', page: 'template/TemplateWizardPage', framed: true },
  { path: '/template/[templateID]', page: 'template/TemplateEditorPage', framed: true },
  { path: '/template/[templateID]/test_equation', page: 'template/TestEquationPage', framed: true },
  { path: '/template/group', page: 'template/group/GroupListPage', framed: true },
  { path: '/template/group/add', page: 'template/group/GroupAddPage', framed: true },
  { path: '/template/group/[groupID]', page: 'template/group/GroupDetailPage', framed: true },
  { path: '/label', page: 'label/LabelListPage', framed: true },
  { path: '/label/add', page: 'label/AddLabelPage', framed: true },
  { path: '/label/[labelID]', page: 'label/LabelDetailPage', framed: true },
  // Instrument settings and set-up pages
  { path: '/factory_classification/[factoryClassificationID]/dissolution_setting', page: 'dissolution_setting/DissolutionSettingsPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/dissolution_setting/add', page: 'dissolution_setting/DissolutionAddPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/dissolution_setting/edit', page: 'dissolution_setting/DissolutionEditPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/hplc_setting', page: 'hplc_setting/HplcSettingsPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/hplc_setting/add', page: 'hplc_setting/HplcAddPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/hplc_setting/edit', page: 'hplc_setting/HplcEditPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/hplc_preparation', page: 'hplc_preparation/HplcPreparationPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/hplc_preparation/add', page: 'hplc_preparation/HplcPreparationAddPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/hplc_preparation/edit', page: 'hplc_preparation/HplcPreparationEditPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/autosampler_setting', page: 'autosampler_setting/AutoSamplerSettingsPage', framed: true },
  { path: '/template/dissolution_setting', framed: true },
  { path: '/template/hplc_setting', framed: true },
  { path: '/template/preparation_setting', framed: true },
  { path: '/template/preparation_setting/solvent_buffer_filling_details', framed: true },
  { path: '/template/vial_sampler_filling', framed: true },
  { path: '/template/dissolution_setting/dissolution_filling_details', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/dissolution_setting/mapping_sensor', page: 'dissolution_setting/mapping_sensor/MappingSensorListPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/dissolution_setting/mapping_sensor/add', page: 'dissolution_setting/mapping_sensor/MappingSensorAddPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/hplc_preparation/mapping_sensor', page: 'hplc_preparation/mapping_sensor/MappingSensorListPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/hplc_preparation/mapping_sensor/add', page: 'hplc_preparation/mapping_sensor/MappingSensorAddPage', framed: true },
  // Factories, classifications, compartments and calibration
  { path: '/factory', page: 'factory/FactoryListPage', framed: true },
  { path: '/factory/[factoryID]', page: 'factory/FactoryHubPage', framed: true },
  { path: '/factory/[factoryID]/print', page: 'print/PrintPage', framed: true },
  { path: '/factory/[factoryID]/[machineArduinoID]', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/compartment/add', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/compartment/[compartmentID]', framed: true },
  { path: '/factory/[factoryID]/compartment/[compartmentID]', framed: true },
  { path: '/factory/[factoryID]/compartment/add', page: 'compartment/FactoryCompartmentAddPage', framed: true },
  { path: '/factory/[factoryID]/ingredient', page: 'ingredient/IngredientPage', framed: true },
  { path: '/factory/[factoryID]/hplc_calibration', framed: true },
  { path: '/factory/[factoryID]/autosampler_calibration', framed: true },
  { path: '/factory/[factoryID]/dissolution_calibration', framed: true },
  { path: '/factory/[factoryID]/hplc_preparation_calibration', framed: true },
  { path: '/factory_classification', page: 'factory_classification/ClassificationListPage', framed: true },
  { path: '/factory_classification/add', page: 'factory_classification/ClassificationCreatePage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]', page: 'factory_classification/ClassificationHubPage', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/process_type', page: 'process_type/classification/ProcessTypePage', framed: true },
  // Arduino hardware catalogue
  { path: '/factory_classification/[factoryClassificationID]/process_type/machine_arduino/[machineArduinoID]', page: 'process_type/classification/MachineArduinoDetailPage', framed: true },
  { path: '/arduino', page: 'arduino/ArduinoListPage', framed: true },
  { path: '/arduino/add', page: 'arduino/ArduinoAddPage', framed: true },
  { path: '/arduino/[arduinoID]', page: 'arduino/ArduinoDetailPage', framed: true },
  { path: '/component_arduino', page: 'component_arduino/ComponentListPage', framed: true },
  { path: '/component_arduino/add', page: 'component_arduino/ComponentAddPage', framed: true },
  { path: '/component_arduino/[CompoonentTypeID]', page: 'component_arduino/ComponentDetailPage', framed: true },
  { path: '/group_arduino', page: 'group_arduino/GroupListPage', framed: true },
  { path: '/group_arduino/add', page: 'group_arduino/GroupAddPage', framed: true },
  { path: '/group_arduino/[groupArduinoID]', page: 'group_arduino/GroupDetailPage', framed: true },
  { path: '/indicator', page: 'indicator/IndicatorPage', framed: true },
  { path: '/error_code', page: 'error_code/ErrorCodePage', framed: true },
  { path: '/process_type', page: 'process_type/ProcessTypeListPage', framed: true },
  // Lab reference data
  { path: '/service', page: 'service/ServicePage', framed: true },
  { path: '/hplc_instruction', page: 'hplc_instruction/HplcInstructionListPage', framed: true },
  { path: '/hplc_instruction/add', page: 'hplc_instruction/HplcInstructionAddPage', framed: true },
  { path: '/hplc_instruction/[hplcInstructionID]', page: 'hplc_instruction/HplcInstructionDetailPage', framed: true },
  { path: '/hplc_column', page: 'hplc_column/HplcColumnListPage', framed: true },
  { path: '/hplc_column/add', page: 'hplc_column/HplcColumnAddPage', framed: true },
  { path: '/hplc_column/[hplcColumnID]', page: 'hplc_column/HplcColumnDetailPage', framed: true },
  { path: '/solvent', page: 'solvent/SolventListPage', framed: true },
  { path: '/solvent/add', page: 'solvent/SolventAddPage', framed: true },
  { path: '/solvent/[solventID]', page: 'solvent/SolventDetailPage', framed: true },
  { path: '/solvent_classification', page: 'solvent_classification/SolventClassificationPage', framed: true },
  { path: '/machine', page: 'machine/MachineListPage', framed: true },
  { path: '/machine/add', page: 'machine/MachineAddPage', framed: true },
  { path: '/machine/[machineID]', page: 'machine/MachineDetailPage', framed: true },
  { path: '/machine/position', page: 'machine/position/MachinePositionPage', framed: true },
  { path: '/machine_type', page: 'machine_type/MachineTypePage', framed: true },
  // Companies, users, roles and products
  { path: '/holder', page: 'holder/HolderPage', framed: true },
  { path: '/testing', page: 'testing/TestingPage', framed: true },
  { path: '/company', page: 'company/CompanyListPage', framed: true },
  { path: '/company/[companyID]', page: 'company/CompanyDetailPage', framed: true },
  { path: '/user', page: 'user/UserListPage', framed: true },
  { path: '/user/add', page: 'user/UserAddPage', framed: true },
  { path: '/user/[userID]', page: 'user/UserDetailPage', framed: true },
  { path: '/role', page: 'role/RoleListPage', framed: true },
  { path: '/role/[roleID]', page: 'role/RoleDetailPage', framed: true },
  { path: '/module', page: 'module/PermissionModuleListPage', framed: true },
  { path: '/company/[companyID]/product', page: 'company/product/ProductListPage', framed: true },
  { path: '/company/[companyID]/product/add', page: 'company/product/ProductAddPage', framed: true },
  { path: '/company/[companyID]/product/[productID]', page: 'company/product/ProductDetailPage', framed: true },
  { path: '/company/[companyID]/user', page: 'company/user/CompanyUserListPage', framed: true },
  { path: '/company/[companyID]/user/add', page: 'company/user/CompanyUserAddPage', framed: true },
  { path: '/company/[companyID]/user/[userID]', page: 'company/user/CompanyUserDetailPage', framed: true },
];

/** "/factory/[factoryID]/module" -> "/factory/:factoryID/module" */
export function toRouterPath(path: string): string {
  return path.replace(/\[([^\]]+)\]/g, ':$1');
}

/** File the build writes for a route: "/" -> "index.html", "/login" -> "login.html". */
export function shellFileName(path: string): string {
  return path === '/' ? 'index.html' : `${path.replace(/^\//, '')}.html`;
}
