// Benchmark of the auto-sampler calibration's largest encoder table (not a test):
//   node --import tsx webui/pages/autosampler_calibration/encoder.bench.ts [keystrokes=50]
// Starts the test server (build first), mounts the table of 20 injectors and 200 vials (222 rows)
// in edit mode in Chromium, and reports the time from a keystroke in one coordinate to the end of
// the layout it caused, which is to stay under 16 ms.
import { fileURLToPath } from 'node:url';
import { medianMaxOver, withEntryBench } from '../../../tests/e2e/entryBench.ts';

const keystrokes = Number(process.argv[2] ?? 50);
const ENTRY = fileURLToPath(new URL('./encoder.bench.entry.tsx', import.meta.url));

await withEntryBench(async ({ browser, open }) => {
  const page = await open(ENTRY, { width: 1600, height: 1000 });
  await page.getByRole('button', { name: 'Edit Encoder' }).click();
  await page.getByLabel('Syringe Coordinate VIAL 200').waitFor();

  const times: number[] = [];
  for (let i = 0; i < keystrokes; i++) {
    times.push(
      await page.evaluate(async (n) => {
        const input = document.querySelector<HTMLInputElement>('input[aria-label="Syringe Coordinate VIAL 100"]')!;
        const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!;
        const text = String(1000 + n);
        const start = performance.now();
        setValue.call(input, text);
        input.dispatchEvent(new Event('input', { bubbles: true }));
        while (input.value !== text) await new Promise((r) => setTimeout(r, 0));
        void document.body.offsetHeight;
        return performance.now() - start;
      }, i),
    );
  }
  console.log(`Chromium ${browser.version()}, 222 encoder rows in edit mode`);
  console.log(`keystroke in one coordinate: ${times.length} keystrokes, ${medianMaxOver(times, 16)}`);
});
