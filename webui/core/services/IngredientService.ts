// Ingredient units, formula ingredients, additional weights (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, Row } from './envelope.ts';
import type { FormulaCompositionAnswer } from './FormulaService.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export const IngredientService = {
  getIngredientUnits<T = Row>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getingredientsmunit${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  /** A formula's composition lines with its weight per unit and batch figures. */
  getIngredientsForFormulaComposition<T = FormulaCompositionAnswer>(factoryId: QueryArg, formulaId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getingredientforformula${query([['factory_id', factoryId], ['formula_id', formulaId]])}`);
  },
};
