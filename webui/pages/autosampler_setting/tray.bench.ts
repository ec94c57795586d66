// Benchmark of the auto-sampler page's largest tray (not a test):
//   node --import tsx webui/pages/autosampler_setting/tray.bench.ts [rounds=10]
// Starts the test server (build first), mounts the vial grid of a 100 x 26 tray (2,600 cells) and
// the encoder table of its 104 positions in edit mode in Chromium, and reports the time from the
// click that shows each to the end of the layout it caused, which is to stay under 200 ms.
import { fileURLToPath } from 'node:url';
import { medianMaxOver, withEntryBench } from '../../../tests/e2e/entryBench.ts';

const rounds = Number(process.argv[2] ?? 10);
const ENTRY = fileURLToPath(new URL('./tray.bench.entry.tsx', import.meta.url));

await withEntryBench(async ({ browser, open }) => {
  const page = await open(ENTRY, { width: 1600, height: 1000 });
  await page.getByRole('button', { name: 'grid' }).waitFor();

  /** Click `name`, wait until `count` elements match `selector`, force layout: milliseconds. */
  const timeShow = (name: string, selector: string, count: number) =>
    page.evaluate(
      async ([n, sel, want]) => {
        const next = () => new Promise((r) => { const ch = new MessageChannel(); ch.port1.onmessage = r; ch.port2.postMessage(0); });
        const button = [...document.querySelectorAll('button')].find((b) => b.textContent === n)!;
        const start = performance.now();
        button.click();
        while (document.querySelectorAll(sel).length < want) await next();
        void document.body.offsetHeight;
        return performance.now() - start;
      },
      [name, selector, count] as const,
    );
  const clear = () => page.getByRole('button', { name: 'clear' }).click();

  const grid: number[] = [];
  const encoder: number[] = [];
  for (let i = 0; i < rounds; i++) {
    grid.push(await timeShow('grid', '[role="gridcell"]', 2600));
    await clear();
    await page.getByRole('button', { name: 'encoder' }).click();
    await page.getByRole('button', { name: 'Edit Encoder' }).waitFor();
    // Two coordinates and a description on every row, a loop volume on the injectors.
    encoder.push(await timeShow('Edit Encoder', 'input', 104 * 3 + 2));
    await clear();
  }
  const report = (what: string, xs: number[]) => console.log(`${what}: ${xs.length} rounds, ${medianMaxOver(xs, 200)}`);
  console.log(`Chromium ${browser.version()}, tray of 100 rows by 26 columns`);
  report('vial grid, 2,600 cells', grid);
  report('encoder table, 104 positions in edit mode', encoder);
});
