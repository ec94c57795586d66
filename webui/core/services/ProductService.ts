// Products and product ingredients (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export interface Product {
  company_id?: string;
  product_id: string;
  product_sku: string;
  product_name: string;
}

/** A row of a product's ingredient list: the company ingredient's fields. */
export interface ProductIngredient {
  product_id?: string;
  company_id?: string;
  ingredient_sku: string;
  ingredient_name: string;
  ingredients_unit?: string;
  substantial_type?: string;
}

/** A create sends the SKU and name only; an edit also the whole ingredient list. */
export type SaveProductRequest =
  | { company_id: string; product_name: string; product_sku: string; user_id: string }
  | { company_id: string; product_id: string; product_sku: string; product_name: string; product_ingredient: ProductIngredient[]; user_id: string };

export const ProductService = {
  getProductByID<T = Product>(productId: QueryArg, companyId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getproductbyid${query([['product_id', productId], ['company_id', companyId]])}`);
  },
  saveProduct(body: SaveProductRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/saveproduct', body);
  },
  deleteProduct(body: { company_id: string; product_id: string }): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deleteproduct', body);
  },
  getProduct<T = Row>(companyId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getproducts${query([['company_id', companyId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  getProductIngredientByID<T = Row>(productId: QueryArg, companyId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getproductingredientbyid${query([['product_id', productId], ['company_id', companyId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
};
