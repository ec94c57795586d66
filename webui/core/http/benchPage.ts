// Runs in the browser: times what one request spends in the client before it leaves, that is from
// the call until the underlying client hands it to its adapter.
import axios, { type AxiosAdapter } from 'axios';
import { EncryptingClient } from './encryptingClient.ts';
import { setKeyReuse } from './requestToken.ts';

export interface BenchFigures {
  secureContext: boolean;
  timerResolutionMs: number;
  rounds: Record<string, number>;
  /** Mean milliseconds per request. */
  meanMs: Record<string, number>;
}

let leftAt = 0;
const adapter: AxiosAdapter = async (config) => {
  leftAt = performance.now();
  return { data: { data: [], count: 0, error: { code: 0, message: '' } }, status: 200, statusText: 'OK', headers: {}, config };
};

async function mean(rounds: number, send: () => Promise<unknown>): Promise<number> {
  let spent = 0;
  for (let i = 0; i < rounds; i++) {
    const start = performance.now();
    await send();
    spent += leftAt - start;
  }
  return spent / rounds;
}

async function run(reusedRounds: number, derivedRounds: number): Promise<BenchFigures> {
  const client = EncryptingClient.create({ baseURL: 'http://127.0.0.1:8081', timeout: 100_000, adapter });
  const plain = axios.create({ baseURL: 'http://127.0.0.1:8081', timeout: 100_000, adapter });
  const body = { factory_classification_id: 'FC00001', trial_id: 'TR000000123', formula_id: 'D1-M1', user_id: 'U00001', notes: 'Ærø run' };
  const get = () => client.get('/manufacture/master/getsolvent?&keyword=acetonitrile grade', { params: { page: 1, limit: 10 } });
  const post = () => client.post('/manufacture/ostrikqc/startmachinemoduletesting', body);

  const out: BenchFigures = { secureContext: globalThis.isSecureContext, timerResolutionMs: 0, rounds: {}, meanMs: {} };
  const t = performance.now();
  let next = t;
  while (next === t) next = performance.now();
  out.timerResolutionMs = next - t;

  const measure = async (name: string, rounds: number, send: () => Promise<unknown>) => {
    await mean(Math.min(20, rounds), send); // warm-up
    out.rounds[name] = rounds;
    out.meanMs[name] = await mean(rounds, send);
  };
  await measure('plain axios GET', reusedRounds, () => plain.get('/manufacture/master/getsolvent', { params: { keyword: 'acetonitrile grade', page: 1, limit: 10 } }));
  await measure('plain axios POST', reusedRounds, () => plain.post('/manufacture/ostrikqc/startmachinemoduletesting', body));
  setKeyReuse(true);
  await measure('encrypted GET, key reused', reusedRounds, get);
  await measure('encrypted POST, key reused', reusedRounds, post);
  setKeyReuse(false);
  await measure('encrypted GET, key derived per request', derivedRounds, get);
  await measure('encrypted POST, key derived per request', derivedRounds, post);
  setKeyReuse(true);
  return out;
}

(globalThis as unknown as { runBench: typeof run }).runBench = run;
