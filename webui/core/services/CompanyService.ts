// Companies, substantial types, company ingredients (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export interface Company {
  company_id: string;
  company_name: string;
  company_address: string;
  /** The contact person and their phone. */
  company_cp_name: string;
  company_cp_phone: string;
}

/** A create sends no `company_id`; `user_id` is the signed-in user. */
export interface SaveCompanyRequest {
  company_id?: string;
  company_name: string;
  company_address: string;
  company_cp_name: string;
  company_cp_phone: string;
  user_id: string;
}

/** An ingredient of a company's master list, keyed by the company and its SKU. */
export interface CompanyIngredient {
  company_id?: string;
  ingredient_sku: string;
  ingredient_name: string;
  ingredients_unit: string;
  substantial_type: string;
}

export type SaveCompanyIngredientRequest =
  | { company_id: string; ingredient_sku: string; ingredient_name: string; ingredients_unit: string; substantial_type: string; action: 'ADD'; user_id: string }
  | { company_id: string; new_ingredient_sku: string; old_ingredient_sku: string; ingredient_name: string; substantial_type: string; ingredients_unit: string; action: 'EDIT'; user_id: string };

/** A company ingredient a factory may stock. */
export interface CompanyIngredientChoice {
  ingredient_sku: string;
  ingredient_name: string;
  substantial_type: string;
  ingredients_unit: string;
}

export interface SubstantialType {
  substantial_type: string;
}

export const CompanyService = {
  /** Arguments: keyword, paging, user id (keyword and user id empty by default). */
  getCompanies<T = Row>(keyword: QueryArg = '', paging?: Paging, userId: QueryArg = ''): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getcompanies${query([['keyword', keyword], ['user_id', userId]])}`, { params: toPageParams(paging) });
  },
  getCompanyByID<T = Company>(companyId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getcompanybyid${query([['company_id', companyId]])}`);
  },
  saveCompany(body: SaveCompanyRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savecompany', body);
  },
  deleteCompany(body: { company_id: string; company_name: string }): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletecompany', body);
  },
  getCompanyIngredients<T = CompanyIngredient>(keyword: QueryArg, companyId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getcompanyingredients${query([['keyword', keyword], ['company_id', companyId]])}`, { params: toPageParams(paging) });
  },
  saveCompanyIngredient(body: SaveCompanyIngredientRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savecompanyingredient', body);
  },
  deleteCompanyIngredient(body: { company_id: string; ingredient_sku: string }): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletecompanyingredient', body);
  },
  getCompanyIngredientsForFactoryIngredient<T = CompanyIngredientChoice>(factoryId: QueryArg, companyId: QueryArg, substantialType: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getcompanyingredientsforfactoryingredient${query([['factory_id', factoryId], ['company_id', companyId], ['substantial_type', substantialType]])}`);
  },
  getSubstantialType<T = SubstantialType>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/getsubstantialtypes');
  },
};
