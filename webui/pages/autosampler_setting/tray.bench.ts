// Benchmark of the auto-sampler page's largest tray (not a test):
//   node --import tsx webui/pages/autosampler_setting/tray.bench.ts [rounds=10]
// Starts the test server (build first), mounts the vial grid of a 100 x 26 tray (2,600 cells) and
// the encoder table of its 104 positions in edit mode in Chromium, and reports the time from the
// click that shows each to the end of the layout it caused, which is to stay under 200 ms.
import { fileURLToPath } from 'node:url';
import { bundle } from '../../../tests/e2e/bundle.ts';
import { launchChromium, startTestServer } from '../../../tests/e2e/processes.ts';

const rounds = Number(process.argv[2] ?? 10);
const ENTRY = fileURLToPath(new URL('./tray.bench.entry.tsx', import.meta.url));

const server = await startTestServer();
try {
  const browser = await launchChromium();
  try {
    const page = await browser.newPage({ viewport: { width: 1600, height: 1000 } });
    // A page of the interface's origin without its scripts, then the entry.
    await page.route(`${server.origin}/**/*.js`, (r) => r.abort());
    await page.goto(`${server.origin}/`);
    await page.unroute(`${server.origin}/**/*.js`);
    await page.addScriptTag({ content: await bundle(ENTRY) });
    await page.getByRole('button', { name: 'grid' }).waitFor();
    // The functions handed to the page are compiled with name helpers the page lacks.
    await page.evaluate('globalThis.__name = (f) => f');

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
    const report = (what: string, xs: number[]) => {
      const s = [...xs].sort((a, b) => a - b);
      console.log(`${what}: ${xs.length} rounds, median ${s[Math.floor(s.length / 2)]!.toFixed(1)} ms, max ${s.at(-1)!.toFixed(1)} ms, over 200 ms: ${xs.filter((x) => x > 200).length}`);
    };
    console.log(`Chromium ${browser.version()}, tray of 100 rows by 26 columns`);
    report('vial grid, 2,600 cells', grid);
    report('encoder table, 104 positions in edit mode', encoder);
  } finally {
    await browser.close();
  }
} finally {
  await server.stop();
}
