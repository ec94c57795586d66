// Accounts: the remote /manufacture/auth/ family (users, roles, links, password change) and, on the
// local main backend, this computer's device id and installed factory.
import type { RequestOptions } from '../http/encryptingClient.ts';
import { LONG_TIMEOUT, MAIN_BACKEND_URL, REMOTE_ACCOUNT_URL } from '../http/serviceUrls.ts';
import { SessionKey } from '../session/keys.ts';
import { sessionStore } from '../session/sessionStore.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const remote = serviceClient(REMOTE_ACCOUNT_URL);
const local = serviceClient(MAIN_BACKEND_URL, LONG_TIMEOUT);

export interface LocalDeviceId {
  device_id?: string;
}

export interface LocalFactory {
  factory_id?: string;
  [field: string]: unknown;
}

export interface ChangePasswordRequest {
  user_id: string;
  user_password: string;
  updated_by: string;
}

// ---- administration: roles, permission modules, users and their links to companies ----

/** The administration calls say who asks: the session token, bare, as the access-list call sends it. */
function asSignedIn(): RequestOptions {
  return { headers: { Authorization: sessionStore.getItem(SessionKey.accessToken) ?? '' } };
}

/** A paged read of the family: its fixed keys in order, then `page` and `limit`. */
function getPaged<T>(path: string, entries: readonly (readonly [string, QueryArg])[], paging?: Paging): Answer<T> {
  return remote.get(`${path}${query(entries)}`, { ...asSignedIn(), params: toPageParams(paging) });
}

const AUTH = '/manufacture/auth';

export interface Role {
  role_id: string;
  role_name: string;
  /** "Y": users of the role work in a chosen factory. */
  need_check_factory: string;
}

/** One permission id granted to a role, or kept as a record of its own. */
export interface PermissionModule {
  module_name: string;
}

/** `data` of `getRoleByID`. */
export interface RoleDetail {
  role: Role;
  role_module: PermissionModule[];
}

/** A create sends no `role_id` and `module_details` as an empty text; an edit sends the role's modules. */
export interface SaveRoleRequest {
  role_id?: string;
  role_name: string;
  need_check_factory: string;
  module_details: PermissionModule[] | '';
  user_id: string;
}

export interface SaveModuleRequest {
  module_name: string;
  user_id: string;
}

export interface UserFactory {
  factory_id: string;
  factory_name: string;
}

export interface User {
  user_id: string;
  user_fullname: string;
  username: string;
  nip: string;
  email: string;
  phone_number: string;
  company_id: string;
  company_name: string;
  role_id: string;
  /** "Y" or "N". */
  is_active: string;
  user_factory?: UserFactory[];
}

/** A user of a company: one factory, sometimes a list of them. */
export interface CompanyUser extends Omit<User, 'user_factory'> {
  role_name?: string;
  factory_id: string;
  factory_name: string;
  factories?: UserFactory[];
}

/** A role that may be given to a company's users. */
export interface ClientRole {
  role_id: string;
  role_name: string;
}

/** The status switch; the company lists send their company. */
export interface UserStatusRequest {
  company_id?: string;
  user_id: string;
  updated_by: string;
}

interface UserFields {
  user_fullname: string;
  username: string;
  nip: string;
  email: string;
  phone_number: string;
  role_id: string;
}

export interface RegisterUserRequest extends UserFields {
  company_id: string;
  /** The operator. */
  user_id: string;
  is_active: 'Y';
  user_password: string;
}

export interface EditUserRequest extends UserFields {
  user_id: string;
  is_active: string;
  company_id: string;
  company_name: string;
  factory_details: UserFactory[];
  updated_by: string;
}

export interface AddUserCompanyRequest extends UserFields {
  company_id: string;
  factory_id: string;
  user_password: string;
  /** The operator. */
  user_id: string;
}

export interface EditUserCompanyRequest extends UserFields {
  company_id: string;
  user_id: string;
  is_active: string;
  company_name: string;
  factory_id: string;
  updated_by: string;
}

/** The generated password comes at the top level of the answer. */
export interface GeneratedPasswordEnvelope extends Partial<Envelope<unknown>> {
  generated_password?: string;
}

/** `user_password` is the operator's own current password. */
export interface ResetPasswordRequest {
  user_id: string;
  user_password: string;
  updated_by: string;
}

/** Success is `error.code` 200 with `error.status` not true; `data` is the temporary password. */
export interface ResetPasswordEnvelope {
  data: string;
  error: { code: number; message: string; status?: boolean };
}

export const AccountService = {
  getLocalDeviceId(): Answer<Envelope<LocalDeviceId>> {
    return local.get('/manufacture/master/getlocaldeviceid');
  },
  getLocalFactory(): Answer<ListEnvelope<LocalFactory>> {
    return local.get('/manufacture/master/getlocalfactory');
  },
  /** `accessToken`, when given, goes along as `Authorization` (bare token), as the access-list call does. */
  changePassword(body: ChangePasswordRequest, accessToken?: string): Answer<Envelope<unknown>> {
    return remote.post('/manufacture/auth/changepassword', body, {
      headers: accessToken ? { 'Content-Type': 'application/json', Authorization: accessToken } : { 'Content-Type': 'application/json' },
    });
  },

  getRoles<T = Role>(roleId: QueryArg, roleName: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return getPaged(`${AUTH}/getroles`, [['current_role_id', roleId], ['current_role_name', roleName], ['keyword', keyword]], paging);
  },
  getRoleByID(roleId: QueryArg): Answer<Envelope<RoleDetail>> {
    return remote.get(`${AUTH}/getrolebyid${query([['role_id', roleId]])}`, asSignedIn());
  },
  saveRole(body: SaveRoleRequest): Answer<MessageEnvelope> {
    return remote.post(`${AUTH}/saverole`, body, asSignedIn());
  },
  deleteRole(body: { role_id: string }): Answer<MessageEnvelope> {
    return remote.post(`${AUTH}/deleterole`, body, asSignedIn());
  },
  getModules<T = PermissionModule>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return getPaged(`${AUTH}/getmodules`, [['keyword', keyword]], paging);
  },
  saveModule(body: SaveModuleRequest): Answer<MessageEnvelope> {
    return remote.post(`${AUTH}/savemodule`, body, asSignedIn());
  },
  deleteModule(body: PermissionModule): Answer<MessageEnvelope> {
    return remote.post(`${AUTH}/deletemodule`, body, asSignedIn());
  },

  /** An empty company id lists the users of every company. */
  getUsers<T = User>(companyId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return getPaged(`${AUTH}/getusers`, [['company_id', companyId], ['keyword', keyword]], paging);
  },
  getUserByID<T = User>(userId: QueryArg): Answer<Envelope<T>> {
    return remote.get(`${AUTH}/getuserbyid${query([['user_id', userId]])}`, asSignedIn());
  },
  registerUser(body: RegisterUserRequest): Answer<MessageEnvelope> {
    return remote.post(`${AUTH}/registration`, body, asSignedIn());
  },
  editUser(body: EditUserRequest): Answer<MessageEnvelope> {
    return remote.post(`${AUTH}/edituser`, body, asSignedIn());
  },

  getUserCompany<T = CompanyUser>(companyId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return getPaged(`${AUTH}/getusercompany`, [['company_id', companyId], ['keyword', keyword]], paging);
  },
  /** The roles arrive as a list in `data`, or under `data.roles`, `roles` or `data.rows` (read them with a shape). */
  getClientRoles<T = ClientRole>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return getPaged(`${AUTH}/getclientroles`, [['keyword', keyword]], paging);
  },
  activateUserCompany(body: UserStatusRequest): Answer<MessageEnvelope> {
    return remote.post(`${AUTH}/activateusercompany`, body, asSignedIn());
  },
  deactivateUserCompany(body: UserStatusRequest): Answer<MessageEnvelope> {
    return remote.post(`${AUTH}/deactivateusercompany`, body, asSignedIn());
  },
  getUserCompanyByUserID<T = CompanyUser>(companyId: QueryArg, userId: QueryArg): Answer<Envelope<T>> {
    return remote.get(`${AUTH}/getusercompanybyuserid${query([['company_id', companyId], ['user_id', userId]])}`, asSignedIn());
  },
  /** The company's factories that still take users (the service leaves out those with 3). */
  getFactoryLimited<T = UserFactory>(companyId: QueryArg): Answer<ListEnvelope<T>> {
    return remote.get(`${AUTH}/getfactorylimited${query([['company_id', companyId]])}`, asSignedIn());
  },
  addUserCompany(body: AddUserCompanyRequest): Answer<MessageEnvelope> {
    return remote.post(`${AUTH}/addusercompany`, body, asSignedIn());
  },
  editUserCompany(body: EditUserCompanyRequest): Answer<MessageEnvelope> {
    return remote.post(`${AUTH}/editusercompany`, body, asSignedIn());
  },
  generateRandomizePassword(): Answer<GeneratedPasswordEnvelope> {
    return remote.get(`${AUTH}/generaterandomizepassword`, asSignedIn());
  },
  /** Resets a user's password to a temporary one; the operator proves who they are with their own. */
  generatePassword(body: ResetPasswordRequest): Answer<ResetPasswordEnvelope> {
    return remote.post(`${AUTH}/generatepassword`, body, asSignedIn());
  },
};
