// Instruction modules, levels, module testing records (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';
import type { Answer, ListEnvelope, MessageEnvelope, Row } from './envelope.ts';
import { type Paging, type QueryArg, query, toPageParams } from './paging.ts';

const main = serviceClient(MAIN_BACKEND_URL);

/** One module of a module trial with its run rows. */
export interface TrialModule {
  instruction: { instruction_id: string; step_no: string | number; description: string };
  instruction_details: Row[];
}

export const InstructionModuleService = {
  getInstructionModules<T = Row>(classificationId: QueryArg, keyword: QueryArg, paging?: Paging): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getinstructionmodules${query([['factory_classification_id', classificationId], ['keyword', keyword]])}`, { params: toPageParams(paging) });
  },
  deleteInstructionModule(body: Row): Answer<MessageEnvelope> {
    return main.post('/manufacture/master/deleteinstructionarduinoh', body);
  },
  getModuleLevel<T = Row>(classificationId: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmodulelevel${query([['factory_classification_id', classificationId]])}`);
  },
  getModuleTestingByID<T = TrialModule>(classificationId: QueryArg, trialId: QueryArg, role: QueryArg): Answer<ListEnvelope<T>> {
    return main.get(`/manufacture/master/getmoduletestingbyid${query([['factory_classification_id', classificationId], ['trial_id', trialId], ['role', role]])}`);
  },
};
