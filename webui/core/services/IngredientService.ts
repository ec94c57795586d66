// Ingredient units, formula ingredients, additional weights (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import type { FormulaCompositionAnswer } from './FormulaService.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** One top-up of a dispenser, weights in the ingredient's unit. */
export interface AdditionalWeight {
  weight_before: number | string;
  weight_after: number | string;
  additional_weight: number | string;
  created_by: string;
  created_at: string;
  /** "ONGOING" while the dispenser is filled, "SUCCESS" once finished. */
  status: string;
}

export interface AddAdditionalWeightRequest {
  factory_id: string;
  ingredient_sku: string;
  /** As typed. */
  additional_weight: string;
  ingredients_unit: string;
  user_id: string;
}

export interface FinishAdditionalWeightRequest {
  factory_id: string;
  ingredient_sku: string;
  user_id: string;
}

export const IngredientService = {
  getIngredientUnits<T = Row>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getingredientsmunit${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  /** A formula's composition lines with its weight per unit and batch figures. */
  getIngredientsForFormulaComposition<T = FormulaCompositionAnswer>(factoryId: QueryArg, formulaId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getingredientforformula${query([['factory_id', factoryId], ['formula_id', formulaId]])}`);
  },
  /** The top-ups of one factory ingredient, the one under way ("ONGOING") among them. */
  getHistoryAdditionalWeight<T = AdditionalWeight>(factoryId: QueryArg, ingredientSku: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/gethistoryadditionalweights${query([['factory_id', factoryId], ['ingredient_sku', ingredientSku]])}`, { params: toPageParams(paging) });
  },
  addAdditionalWeight(body: AddAdditionalWeightRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/addadditionalweight', body);
  },
  finishAdditionalWeight(body: FinishAdditionalWeightRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/finishadditionalweight', body);
  },
};
