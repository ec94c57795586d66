// Equation syntax check, equations, test evaluation (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** One variable of a formula bound to a label and a solution type, or to a typed constant. */
export interface VariableMapping {
  variable: string;
  variable_description: string;
  label_id: string;
  label_name: string;
  solution_analysis_type: string;
  variable_value: string;
}

export interface EquationRecord {
  equation_id: string;
  equation: string;
  template_id: string;
  company_id: string;
  created_at: string;
  created_by: string;
  updated_at: string;
  updated_by: string;
}

/** `getEquationByID`: the template's equation and its mappings. */
export interface EquationAnswer {
  equation?: Partial<EquationRecord> | null;
  variable_mappings?: VariableMapping[] | null;
}

/** `checkEquationSyntax`: the variables found, or suggestions on failure (a list or a text). */
export interface SyntaxCheckAnswer {
  variables?: (Row & { name?: string })[];
  suggestions?: string[] | string;
}

export interface SaveEquationRequest {
  equation_id: string;
  company_id: string;
  template_ids: string[];
  equation: string;
  variable_mappings: VariableMapping[];
  user_id: string;
}

export interface CountEquationRequest {
  equation_id: string;
  company_id: string;
  template_id: string;
  equation: string;
  variable_mappings: VariableMapping[];
  user_id: string;
}

export interface CountEquationAnswer {
  result?: number | string | null;
}

/** A test evaluation of the history. */
export interface CountHistoryRow {
  calculated_at: string;
  result: number | string | null;
  equation: string;
  variable_mappings: VariableMapping[] | null;
}

export const EquationService = {
  getEquationByID<T = EquationAnswer>(companyId: QueryArg, templateId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getequationbyid${query([['company_id', companyId], ['template_id', templateId]])}`);
  },
  checkEquationSyntax<T = SyntaxCheckAnswer>(body: { equation: string }): Answer<Envelope<T>> {
    return main.post('/manufacture/master/checkequationsyntax', body);
  },
  saveEquation(body: SaveEquationRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/saveequation', body);
  },
  countEquation(body: CountEquationRequest): Answer<Envelope<CountEquationAnswer>> {
    return main.post('/manufacture/master/countequation', body);
  },
  getHistoryCountEquation<T = CountHistoryRow>(companyId: QueryArg, templateId: QueryArg, equationId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/gethistorycountequation${query([['company_id', companyId], ['template_id', templateId], ['equation_id', equationId]])}`, { params: toPageParams(paging) });
  },
};
