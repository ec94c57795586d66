// Factories, factories of a company, compartments, factory ingredients, factory duplication (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** A compartment of a classification. */
export interface FcCompartmentRow {
  factory_compartment_name: string;
}

export interface DeleteFcCompartmentRequest {
  factory_classification_id: string;
  factory_compartment_name: string;
}

/** A regulation of a compartment Arduino: a value (pin, default) or a range (limitation). */
export interface CompartmentValueEntry {
  indicator_key: string;
  indicator_value: string | number;
  indicator_unit?: string;
}

export interface CompartmentRangeEntry {
  indicator_key: string;
  indicator_min: string | number;
  indicator_max: string | number;
  indicator_unit?: string;
}

/** A sensor Arduino of a compartment with its regulations (`sub_component_type` is the name). */
export interface CompartmentArduino {
  arduino_id: string;
  mac_address: string;
  component_type_id: string;
  component_type_name: string;
  sub_component_type_id: string;
  sub_component_type: string;
  regulation_pin: CompartmentValueEntry[];
  regulation_default: CompartmentValueEntry[];
  regulation_limitation: CompartmentRangeEntry[];
}

export interface CompartmentProcessType {
  process_type_id: string;
  process_type_name: string;
}

/** The compartment detail answers carry their lists beside `error`, not in `data`. */
export interface CompartmentDetailEnvelope extends Envelope<unknown> {
  compartment_process_types?: CompartmentProcessType[];
  compartment_arduinos?: CompartmentArduino[];
}

/** Process types go as {id, name} when the compartment is created, as {id} when it is changed. */
export interface SaveFcCompartmentRequest {
  factory_classification_id: string;
  compartment_name: string;
  process_type_details: CompartmentProcessType[] | { process_type_id: string }[];
  arduino_details: CompartmentArduino[];
  user_id: string;
}

export interface SaveFactoryCompartmentRegulationRequest {
  factory_id: string;
  factory_classification_id: string;
  compartment_name: string;
  arduino_details: CompartmentArduino[];
  user_id: string;
}

export interface SaveFactoryCreateRequest {
  factory_name: string;
  company_id: string;
  classification_id: string;
  start_opr_date: string;
  end_opr_date: string;
  user_id: string;
}

export interface SaveFactoryEditRequest {
  factory_id: string;
  factory_name: string;
  classification_id: string;
  company_id: string;
  user_id: string;
}

export interface FactoryDetails {
  factory_id: string;
  company_id: string;
  company_name: string;
  classification_id: string;
  classification_name: string;
}

/** A step of the factory's classification. */
export interface ClassificationProcessRow {
  step_no: number | string;
  process_type_id: string;
  process_type_name: string;
  master_id: string;
}

export interface FactoryCompartmentRow {
  factory_compartment_name: string;
}

export interface FactoryIngredientRow {
  factory_id?: string;
  ingredient_sku: string;
  ingredient_name: string;
  ingredients_unit: string;
  substantial_type: string;
  machine_id: string;
  machine_name: string;
  machine_capacity: number | string;
  machine_capacity_unit: string;
  remaining_weight: number | string;
  min_additional_weight?: number | string;
  max_additional_weight?: number | string;
}

export interface SaveFactoryIngredientRequest {
  factory_id: string;
  ingredient_name: string;
  ingredient_sku: string;
  substantial_type: string;
  machine_id: string;
  ingredients_unit: string;
  action: 'ADD' | 'EDIT';
  user_id: string;
}

export const FactoryService = {
  getFactoryClassification<T = { classification_id: string; classification_name: string }>(): Answer<ListEnvelope<T>> {
    return main.get('/manufacture/master/getfactoryclassification');
  },
  saveFactory(body: SaveFactoryCreateRequest | SaveFactoryEditRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savefactory', body);
  },
  getFactoryDetails<T = FactoryDetails>(factoryId: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getfactorydetails${query([['factory_id', factoryId]])}`);
  },
  duplicateFactory(body: { factory_id: string; new_factory_name: string; user_id: string }): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/duplicatefactory', body);
  },
  getClassificationFactoryDetails<T = ClassificationProcessRow>(classificationId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getclassificationfactorydetails${query([['classification_id', classificationId]])}`, { params: toPageParams(paging) });
  },
  getCompartmentByFactory<T = FactoryCompartmentRow>(factoryId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getcompartmentbyfactory${query([['factory_id', factoryId]])}`, { params: toPageParams(paging) });
  },
  syncFactoryCompartment(body: { factory_id: string; factory_classification_id: string }): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/synccompartmentfromfc', body);
  },
  saveFactoryIngredient(body: SaveFactoryIngredientRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savefactoryingredient', body);
  },
  deleteFactoryIngredients(body: { factory_id: string; ingredient_sku: string }): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletefactoryingredient', body);
  },
  getCompartmentByFC<T = FcCompartmentRow>(classificationId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getcompartmentbyfc${query([['factory_classification_id', classificationId]])}`, { params: toPageParams(paging) });
  },
  /** `data` is the name proposed for the next compartment (a text). */
  getNewFcCompartment(classificationId: QueryArg): Answer<Envelope<string>> {
    return main.get(`/manufacture/master/getnewfccompartment${query([['factory_classification_id', classificationId]])}`);
  },
  deleteFcCompartment(body: DeleteFcCompartmentRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deletefccompartment', body);
  },
  /** `data`: the process types the compartment may take. */
  getProcessTypeNewFcCompartment<T = CompartmentProcessType>(classificationId: QueryArg, compartmentName: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getprocesstypenewfccompartment${query([['factory_classification_id', classificationId], ['factory_compartment_name', compartmentName]])}`);
  },
  saveFcCompartment(body: SaveFcCompartmentRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savefccompartment', body);
  },
  getCompartmentDetailByFC(classificationId: QueryArg, compartmentName: QueryArg): Answer<CompartmentDetailEnvelope> {
    return main.get(`/manufacture/master/getcompartmentdetailbyfc${query([['factory_classification_id', classificationId], ['compartment_name', compartmentName]])}`);
  },
  getCompartmentDetailByFactory(factoryId: QueryArg, compartmentName: QueryArg): Answer<CompartmentDetailEnvelope> {
    return main.get(`/manufacture/master/getfactorycompartmentdetail${query([['factory_id', factoryId], ['compartment_name', compartmentName]])}`);
  },
  saveFactoryCompartmentRegulation(body: SaveFactoryCompartmentRegulationRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/savefactorycompartmentregulation', body);
  },
  getFactories<T = Row>(keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getfactories${query([['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  getFactoriesByCompany<T = Row>(companyId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getfactoriesbycompany${query([['company_id', companyId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  getFactoryIngredients<T = Row>(factoryId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getfactoryingredients${query([['factory_id', factoryId]])}`, { params: toPageParams(paging) });
  },
  /** One ingredient with its dispenser and the allowed range of one addition. */
  getFactoryIngredientByID<T = FactoryIngredientRow>(factoryId: QueryArg, ingredientSku: QueryArg): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getfactoryingredientbyid${query([['factory_id', factoryId], ['ingredient_sku', ingredientSku]])}`);
  },
};
