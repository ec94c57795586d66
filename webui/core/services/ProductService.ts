// Products and product ingredients (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export const ProductService = {
  getProduct<T = Row>(companyId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getproducts${query([['company_id', companyId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  getProductIngredientByID<T = Row>(productId: QueryArg, companyId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getproductingredientbyid${query([['product_id', productId], ['company_id', companyId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
};
