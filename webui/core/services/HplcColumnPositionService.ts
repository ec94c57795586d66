// HPLC column positions, barcodes, column switching and its history (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export const HplcColumnPositionService = {
  getHPLCColumnTypes<T = Row>(factoryId: QueryArg, companyId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getallloccolumnhplcposition${query([['factory_id', factoryId], ['company_id', companyId]])}`);
  },
  deleteHplcColumnPerPosition(body: Row): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/resetbarcodeloccolumnsingle', body);
  },
  generateBarcodeImage<T = unknown>(body: Row): Answer<Envelope<T>> {
    return main.post('/manufacture/master/barcodehplccolumns', body);
  },
  getChangesHistory<T = Row>(factoryId: QueryArg, companyId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getloccolumnhplcfillinghistories${query([['factory_id', factoryId], ['company_id', companyId]])}`, { params: toPageParams(paging) });
  },
  getSwitchBarcodeColumn<T = Row>(companyId: QueryArg, columnTypeName: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/gethplccolumntypemapping${query([['company_id', companyId], ['hplc_type_name', columnTypeName], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  saveHplcColumnPosition(body: Row): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/saveloccolumnhplcposition', body);
  },
  saveToChangesHistory(body: Row): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/postloccolumnhplcfillinghistories', body);
  },
  switchHplcColumns(body: Row): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/updateloccolumnhplcfilling', body);
  },
};
