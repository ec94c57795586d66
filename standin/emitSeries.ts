// A series of events sent at a steady rate from inside the stand-in, so a benchmark's emitter
// keeps pace however busy the machine's other processes are: one control call, no round trip
// per event.

export interface SeriesResult {
  sent: number;
  /** Events that left more than half an interval after their due time. */
  late: number;
  seconds: number;
  /** Wall-clock time (ms since the epoch) the first event was due. */
  startedAt: number;
}

export interface SeriesClock {
  now(): number;
  sleep(ms: number): Promise<void>;
}

const realClock: SeriesClock = {
  now: () => performance.now(),
  sleep: (ms) => new Promise((r) => setTimeout(r, ms)),
};

/** Sends `payloads` in order, the i-th due i / rate seconds after the first. */
export async function emitSeries(
  emit: (payload: unknown) => void,
  payloads: readonly unknown[],
  rate: number,
  clock: SeriesClock = realClock,
): Promise<SeriesResult> {
  const interval = 1000 / rate;
  const start = clock.now();
  const startedAt = Date.now();
  let late = 0;
  for (let i = 0; i < payloads.length; i++) {
    const due = start + i * interval;
    const wait = due - clock.now();
    if (wait > 0) await clock.sleep(wait);
    if (clock.now() - due > interval / 2) late += 1;
    emit(payloads[i]);
  }
  return { sent: payloads.length, late, seconds: (clock.now() - start) / 1000, startedAt };
}
