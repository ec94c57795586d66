// HPLC column types and their pick lists (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** The ten fields a column type is saved with; the sizes travel as typed. */
export interface HplcColumnFields {
  hplc_column_name: string;
  hplc_column_usp: string;
  hplc_column_code: string;
  hplc_column_catalog: string;
  hplc_column_length: string | number;
  hplc_column_diameter: string | number;
  hplc_column_inner_diameter: string | number;
  hplc_column_chemistry_type: string;
  hplc_column_brand_name: string;
  hplc_column_description: string;
}

export interface HplcColumn extends HplcColumnFields {
  hplc_column_id: string;
}

export interface SaveHplcColumnRequest extends HplcColumnFields {
  user_id: string;
  /** A change also names the column type and the company. */
  hplc_column_id?: string;
  company_id?: string;
}

export const HplcColumnService = {
  getHplcColumn<T = Row>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/gethplccolumns${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  getHplcColumnByID<T = HplcColumn>(columnId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/gethplccolumnbyid${query([['hplc_column_id', columnId]])}`);
  },
  saveHplcColumn(body: SaveHplcColumnRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savehplccolumn', body);
  },
  deleteHplcColumn(body: { hplc_column_id: string }): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletehplccolumn', body);
  },
  // The four pick lists carry no filter: which rows they hold is the service's choice.
  getUsp<T = Row>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/gethplccolumnusp?');
  },
  getCode<T = Row>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/gethplccolumncode?');
  },
  getChemistryType<T = Row>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/gethplccolumnchemistrytype?');
  },
  getBrandName<T = Row>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/gethplccolumnbrandname?');
  },
};
