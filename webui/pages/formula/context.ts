// The formula screens work on the factory, formula and procedure held in local storage; the route
// only makes the breadcrumb trail. Every path they open is built from the stored ids.
import { useState } from 'react';
import { FactoryKey, HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';

export interface FormulaContext {
  userId: string;
  factoryId: string;
  factoryName: string;
  classificationId: string;
  classificationName: string;
  formulaId: string;
  procedureId: string;
  ingredientSku: string;
}

export function formulaContext(): FormulaContext {
  const get = (key: Parameters<typeof sessionStore.getItem>[0]) => sessionStore.getItem(key) ?? '';
  return {
    userId: get(SessionKey.userId),
    factoryId: get(FactoryKey.factoryId),
    factoryName: get(FactoryKey.factoryName),
    classificationId: get(FactoryKey.classificationId),
    classificationName: get(FactoryKey.classificationName),
    formulaId: get(HandOverKey.formulaId),
    procedureId: get(HandOverKey.procedureId),
    ingredientSku: get(HandOverKey.ingredientSku),
  };
}

/** The stored context, read once when the screen opens. */
export function useFormulaContext(): FormulaContext {
  const [ctx] = useState(formulaContext);
  return ctx;
}

const seg = (id: string) => encodeURIComponent(id);

/** The routes of the formula screens, for the stored factory, formula and procedure. */
export function formulaPaths(ctx: Pick<FormulaContext, 'factoryId' | 'formulaId' | 'procedureId'>) {
  const list = `/factory/${seg(ctx.factoryId)}/formula`;
  const formula = (id = ctx.formulaId) => `${list}/${seg(id)}`;
  const procedures = `${formula()}/procedure`;
  const procedure = (id = ctx.procedureId) => `${procedures}/${seg(id)}`;
  return {
    list,
    add: `${list}/add`,
    generate: `${list}/generate`,
    formula,
    composition: `${formula()}/composition`,
    trial: `${formula()}/trial`,
    procedures,
    procedureAdd: `${procedures}/add`,
    procedure,
    procedureComposition: `${procedure()}/composition`,
    procedureCompositionAdd: `${procedure()}/composition/add`,
  };
}
