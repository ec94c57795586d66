// QC templates, group templates and their pick lists (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export const TemplateProcessService = {
  getAnaysisType<T = Row>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/getanalysistype');
  },
  getSampleOrigin<T = Row>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/getsampleorigin');
  },
  getSolutuionAnalysisType<T = Row>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/getsolutionanalysistype');
  },
  getProductUnit<T = Row>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/getproductunit');
  },
  getTemplateProcessByID<T = Row>(companyId: QueryArg, templateId: QueryArg, sampleId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/gettemplateprocessbyid${query([['company_id', companyId], ['template_id', templateId], ['sample_id', sampleId]])}`);
  },
  editTemplateProcess(body: Row): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/edittemplateprocess', body);
  },
  getTemplateProcess<T = Row>(companyId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/gettemplateprocess${query([['company_id', companyId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
};
