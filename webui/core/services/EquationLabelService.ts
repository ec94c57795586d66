// Equation labels and their pickers (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** An equation label: one column of the backend's database. */
export interface EquationLabel {
  label_id: string;
  label_name: string;
  database_name: string;
  table_name: string;
  column_name: string;
}

export interface SaveLabelRequest {
  label_name: string;
  database_name: string;
  table_name: string;
  column_name: string;
  user_id: string;
  /** Only when updating. */
  label_id?: string;
}

export const EquationLabelService = {
  getEquationLabels<T = Row>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getequationlabels${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  getLabelByID<T = EquationLabel>(labelId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getequationlabelbyid${query([['label_id', labelId]])}`);
  },
  getDatabases<T = { database_name: string }>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/getdatabases?');
  },
  getTables<T = { table_name: string }>(databaseName: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/gettables${query([['database_name', databaseName]])}`);
  },
  getTableColumns<T = { column_name: string }>(databaseName: QueryArg, tableName: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/gettablecolumns${query([['database_name', databaseName], ['table_name', tableName]])}`);
  },
  saveEquationLabels(body: SaveLabelRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/saveequationlabels', body);
  },
  deleteLabel(body: { label_id: string }): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deleteequationlabel', body);
  },
};
