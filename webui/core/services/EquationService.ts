// Equation syntax check, equations, test evaluation (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, MessageEnvelope, Row } from './envelope.ts';
import { type QueryArg, query } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export const EquationService = {
  getEquationByID<T = Row>(companyId: QueryArg, templateId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getequationbyid${query([['company_id', companyId], ['template_id', templateId]])}`);
  },
  checkEquationSyntax<T = unknown>(body: Row): Answer<Envelope<T>> {
    return main.post('/manufacture/master/checkequationsyntax', body);
  },
  saveEquation(body: Row): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/saveequation', body);
  },
};
