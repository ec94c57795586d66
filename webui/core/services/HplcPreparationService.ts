// Auto-preparation settings, solvent containers, filling logs (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, Envelope, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

export interface HplcPreparationFields {
  total_vessel_ultrasonic: number | string;
  vessel_volume_capacity: number | string;
  total_container: number | string;
}

export interface HplcPreparation extends HplcPreparationFields {
  factory_classification_id?: string;
  process_type_id?: string;
}

export interface SaveHplcPreparationRequest extends HplcPreparationFields {
  factory_classification_id: string;
  process_type_id: string;
  user_id: string;
}

/** A preparation container of the classification; the numbers are held as text. */
export interface PrepSolventContainer {
  position_id: number | string;
  solvent_classification_id: string;
  solvent_classification_name: string;
  /** "Y" or "N". */
  changeableyn: string;
  total_pump: string;
  hose_length: string;
  hose_diameter: string;
  volume_capacity_per_ml: string;
  min_capacity: string;
  max_capacity: string;
}

export interface EditSolventContainerRequest {
  factory_classification_id: string;
  process_type_id: string;
  solvent_container: PrepSolventContainer[];
}

export interface ResetPreparationContainersRequest {
  factory_id: string;
  company_id: string;
  factory_classification_id: string;
  process_type_id: string;
  user_id: string;
}

export const HplcPreparationService = {
  getHPLCPreparationByID<T = HplcPreparation>(classificationId: QueryArg, keyword: QueryArg, processTypeId: QueryArg, paging?: Paging): Answer<Envelope<T>> {
    return main.get(`/manufacture/master/getautopreparationbyid${query([['factory_classification_id', classificationId], ['keyword', keyword], ['process_type_id', processTypeId]])}`, { params: toPageParams(paging) });
  },
  /** `data` is the message text. */
  saveHPLCPreparation(body: SaveHplcPreparationRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/saveautopreparation', body);
  },
  editHPLCPreparation(body: SaveHplcPreparationRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/editautopreparation', body);
  },
  getSolventContainer<T = PrepSolventContainer>(classificationId: QueryArg, keyword: QueryArg, processTypeId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getprepsolventcontainer${query([['factory_classification_id', classificationId], ['keyword', keyword], ['process_type_id', processTypeId]])}`, { params: toPageParams(paging) });
  },
  editSolventContainer(body: EditSolventContainerRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/editprepsolventcontainer', body);
  },
  getHPLCPreparation<T = Row>(classificationId: QueryArg, keyword: QueryArg, processTypeId: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getautopreparation${query([['factory_classification_id', classificationId], ['keyword', keyword], ['process_type_id', processTypeId]])}`, { params: toPageParams(paging) });
  },
  resetPreparationContainers(body: ResetPreparationContainersRequest): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/resetfactoryprepsolventcontainerdetail', body);
  },
};
