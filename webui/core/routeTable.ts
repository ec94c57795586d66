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
  { path: '/factory/[factoryID]/instruction_arduino', framed: true },
  { path: '/factory/[factoryID]/instruction_arduino/add', framed: true },
  { path: '/factory/[factoryID]/instruction_arduino/[arduinoInstructionID]', framed: true },
  { path: '/factory/[factoryID]/instruction_arduino/[arduinoInstructionID]/detail/[arduinoInstructionDetailID]', framed: true },
  { path: '/factory/[factoryID]/instruction_arduino/group', framed: true },
  { path: '/factory/[factoryID]/instruction_arduino/group/add', framed: true },
  { path: '/factory/[factoryID]/instruction_arduino/group/[groupID]', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/add', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/[moduleID]', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/[moduleID]/detail/[detailID]', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/group', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/group/add', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/group/[groupID]', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/group/mapping/add', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/group/mapping/[mappingID]', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/level_setting', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/module/group/[groupID]/level_setting', framed: true },
  { path: '/factory/[factoryID]/module', framed: true },
  { path: '/factory/[factoryID]/module/add', framed: true },
  { path: '/factory/[factoryID]/module/[moduleID]', framed: true },
  { path: '/factory/[factoryID]/module/[moduleID]/detail/[detailID]', framed: true },
  { path: '/factory/[factoryID]/module/group', framed: true },
  { path: '/factory/[factoryID]/module/group/add', framed: true },
  { path: '/factory/[factoryID]/module/group/[groupID]', framed: true },
  { path: '/factory/[factoryID]/module/group/mapping/add', framed: true },
  { path: '/factory/[factoryID]/module/group/mapping/[mappingID]', framed: true },
  { path: '/factory/[factoryID]/module/level_setting', framed: true },
  { path: '/factory/[factoryID]/module/group/[groupID]/level_setting', framed: true },
  // Formulas, procedures and dispenser filling
  { path: '/factory/[factoryID]/formula', framed: true },
  { path: '/factory/[factoryID]/formula/add', framed: true },
  { path: '/factory/[factoryID]/formula/generate', framed: true },
  { path: '/factory/[factoryID]/formula/[formulaID]', framed: true },
  { path: '/factory/[factoryID]/formula/[formulaID]/composition', framed: true },
  { path: '/factory/[factoryID]/formula/[formulaID]/procedure', framed: true },
  { path: '/factory/[factoryID]/formula/[formulaID]/procedure/add', framed: true },
  { path: '/factory/[factoryID]/formula/[formulaID]/procedure/[procedureID]', framed: true },
  { path: '/factory/[factoryID]/formula/filling', framed: true },
  { path: '/factory/[factoryID]/formula/[formulaID]/procedure/[procedureID]/composition', framed: true },
  { path: '/factory/[factoryID]/formula/[formulaID]/procedure/[procedureID]/composition/add', framed: true },
  // QC monitoring queue and analysis history
  { path: '/monitoring_queue', page: 'monitoring_queue/MonitoringQueuePage', framed: true },
  { path: '/monitoring_queue/[analysisID]', framed: true },
  { path: '/analysis', framed: true },
  { path: '/analysis/[analysisID]', framed: true },
  { path: '/analysis/[analysisID]/sample', framed: true },
  { path: '/analysis/[analysisID]/template/[templateID]', page: 'analysis/AnalysisTemplatePage', framed: true },
  // QC templates, group templates and equation labels
  { path: '/template', page: 'template/TemplateListPage', framed: true },
  { path: '/template/add', page: 'template/TemplateWizardPage', framed: true },
  { path: '/template/[templateID]', page: 'template/TemplateEditorPage', framed: true },
  { path: '/template/[templateID]/test_equation', page: 'template/TestEquationPage', framed: true },
  { path: '/template/group', framed: true },
  { path: '/template/group/add', framed: true },
  { path: '/template/group/[groupID]', framed: true },
  { path: '/label', page: 'label/LabelListPage', framed: true },
  { path: '/label/add', page: 'label/AddLabelPage', framed: true },
  { path: '/label/[labelID]', page: 'label/LabelDetailPage', framed: true },
  // Instrument settings and set-up pages
  { path: '/factory_classification/[factoryClassificationID]/dissolution_setting', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/dissolution_setting/add', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/dissolution_setting/edit', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/hplc_setting', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/hplc_setting/add', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/hplc_setting/edit', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/hplc_preparation', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/hplc_preparation/add', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/hplc_preparation/edit', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/autosampler_setting', framed: true },
  { path: '/template/dissolution_setting', framed: true },
  { path: '/template/hplc_setting', framed: true },
  { path: '/template/preparation_setting', framed: true },
  { path: '/template/preparation_setting/solvent_buffer_filling_details', framed: true },
  { path: '/template/vial_sampler_filling', framed: true },
  { path: '/template/dissolution_setting/dissolution_filling_details', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/dissolution_setting/mapping_sensor', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/dissolution_setting/mapping_sensor/add', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/hplc_preparation/mapping_sensor', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/hplc_preparation/mapping_sensor/add', framed: true },
  // Factories, classifications, compartments and calibration
  { path: '/factory', framed: true },
  { path: '/factory/[factoryID]', framed: true },
  { path: '/factory/[factoryID]/print', framed: true },
  { path: '/factory/[factoryID]/[machineArduinoID]', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/compartment/add', framed: true },
  { path: '/factory_classification/[factoryClassificationID]/compartment/[compartmentID]', framed: true },
  { path: '/factory/[factoryID]/compartment/[compartmentID]', framed: true },
  { path: '/factory/[factoryID]/compartment/add', framed: true },
  { path: '/factory/[factoryID]/ingredient', framed: true },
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
  { path: '/arduino', framed: true },
  { path: '/arduino/add', framed: true },
  { path: '/arduino/[arduinoID]', framed: true },
  { path: '/component_arduino', framed: true },
  { path: '/component_arduino/add', framed: true },
  { path: '/component_arduino/[CompoonentTypeID]', framed: true },
  { path: '/group_arduino', framed: true },
  { path: '/group_arduino/add', framed: true },
  { path: '/group_arduino/[groupArduinoID]', framed: true },
  { path: '/indicator', framed: true },
  { path: '/error_code', framed: true },
  { path: '/process_type', framed: true },
  // Lab reference data
  { path: '/service', framed: true },
  { path: '/hplc_instruction', framed: true },
  { path: '/hplc_instruction/add', framed: true },
  { path: '/hplc_instruction/[hplcInstructionID]', framed: true },
  { path: '/hplc_column', framed: true },
  { path: '/hplc_column/add', framed: true },
  { path: '/hplc_column/[hplcColumnID]', framed: true },
  { path: '/solvent', page: 'solvent/SolventListPage', framed: true },
  { path: '/solvent/add', page: 'solvent/SolventAddPage', framed: true },
  { path: '/solvent/[solventID]', page: 'solvent/SolventDetailPage', framed: true },
  { path: '/solvent_classification', page: 'solvent_classification/SolventClassificationPage', framed: true },
  { path: '/machine', framed: true },
  { path: '/machine/add', framed: true },
  { path: '/machine/[machineID]', framed: true },
  { path: '/machine/position', framed: true },
  { path: '/machine_type', framed: true },
  // Companies, users, roles and products
  { path: '/holder', framed: true },
  { path: '/testing', framed: true },
  { path: '/company', framed: true },
  { path: '/company/[companyID]', framed: true },
  { path: '/user', framed: true },
  { path: '/user/add', framed: true },
  { path: '/user/[userID]', framed: true },
  { path: '/role', framed: true },
  { path: '/role/[roleID]', framed: true },
  { path: '/module', framed: true },
  { path: '/company/[companyID]/product', framed: true },
  { path: '/company/[companyID]/product/add', framed: true },
  { path: '/company/[companyID]/product/[productID]', framed: true },
  { path: '/company/[companyID]/user', framed: true },
  { path: '/company/[companyID]/user/add', framed: true },
  { path: '/company/[companyID]/user/[userID]', framed: true },
];

/** "/factory/[factoryID]/module" -> "/factory/:factoryID/module" */
export function toRouterPath(path: string): string {
  return path.replace(/\[([^\]]+)\]/g, ':$1');
}

/** File the build writes for a route: "/" -> "index.html", "/login" -> "login.html". */
export function shellFileName(path: string): string {
  return path === '/' ? 'index.html' : `${path.replace(/^\//, '')}.html`;
}
