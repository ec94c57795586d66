// Local-storage keys shared by more than one screen. Keys used by a single screen live with it.

/** Written at sign-in; read by the gate, the frame and most pages. */
export const SessionKey = {
  accessToken: 'access_token',
  tokenExpiry: 'token_expiry',
  userId: 'UserID',
  userRole: 'UserRole',
  companyId: 'CompanyID',
  username: 'Username',
  listFactory: 'ListFactory',
  assignedFactory: 'assigned_factory',
  loginResponseData: 'loginResponseData',
  currentUserData: 'currentUserData',
  accessList: 'access_list',
  deviceId: 'device_id',
} as const;

/** The factory the user works in and its classification. */
export const FactoryKey = {
  factoryId: 'FactoryID',
  factoryName: 'FactoryName',
  classificationId: 'FactoryClassificationID',
  classificationName: 'FactoryClassificationName',
} as const;

/** Ids a list page hands to the page it opens. */
export const HandOverKey = {
  componentId: 'ComponentID',
  instructionId: 'InstructionID',
  groupId: 'GroupID',
  mappingId: 'MappingID',
  instructionArduinoDetailId: 'InstructionArduinoDetailID',
  formulaId: 'FormulaID',
  processTypeId: 'ProcessTypeID',
  processTypeName: 'ProcessTypeName',
  machineId: 'MachineID',
  masterId: 'MasterID',
  templateId: 'TemplateID',
  sampleId: 'SampleID',
  groupTemplateId: 'GroupTemplateID',
  equationId: 'EquationID',
  trialId: 'TrialID',
  processNumber: 'ProcessNumber',
  analysisId: 'AnalysisID',
  groupOrderNum: 'GroupOrderNum',
  compartmentName: 'CompartmentName',
  machineArduinoId: 'MachineArduinoID',
  solventId: 'SolventID',
  roleId: 'RoleID',
  productId: 'ProductID',
  userDetailId: 'UserDetailID',
  /** A settings page's container position, read by its sensor-mapping pages. */
  positionId: 'PositionID',
  procedureId: 'ProcedureID',
  ingredientId: 'IngredientID',
  ingredientSku: 'IngredientSKU',
} as const;

type ValueOf<T> = T[keyof T];
export type SessionKeyName = ValueOf<typeof SessionKey>;
export type FactoryKeyName = ValueOf<typeof FactoryKey>;
export type HandOverKeyName = ValueOf<typeof HandOverKey>;
/** Any key a page may pass to sessionStore; screen-owned keys are plain strings. */
export type StorageKey = SessionKeyName | FactoryKeyName | HandOverKeyName | (string & {});

/** `currentUserData`: the first-login flags the gate reads. */
export interface CurrentUserData {
  user_id: string;
  username: string;
  user_role: string;
  company_id: string;
  /** "Y" while a password change is pending. */
  change_password_yn: string;
  /** "N" while the terms are not accepted. */
  terms_conditions_yn: string;
}

/** An element of `ListFactory`, `allowed_factory` and `assigned_factory`. */
export interface FactoryChoice {
  factory_id: string;
  factory_name: string;
  classification_id: string;
  classification_name: string;
}
