// Benchmark of the child choice of a board's link dialog over every board (not a test):
//   node --import tsx webui/pages/arduino/childChoice.bench.ts [boards=5000] [rounds=10]
// Starts the test server (packed interface: build first) and the stand-in services, answers the
// list of every board with `boards` boards, opens "Add Child Device" on a board in Chromium and
// times opening the choice (click to the frame that shows its options; should stay under 300 ms),
// then types a board id key by key with no delay and checks that no key was lost, timing each key
// from its input to the frame after it.
import { chromium, type Page } from 'playwright-core';
import { StandinControl } from '../../../standin/control.ts';
import { chromiumPath, startStandins, startTestServer, type Running } from '../../../tests/e2e/processes.ts';
import { seedSession } from '../../../tests/e2e/session.ts';

const boards = Number(process.argv[2] ?? 5000);
const rounds = Number(process.argv[3] ?? 10);
const hex = (n: number) => (n & 255).toString(16).toUpperCase().padStart(2, '0');

function allBoards() {
  return Array.from({ length: boards }, (_, k) => {
    const i = k + 1;
    return {
      arduino_id: `AR${String(i).padStart(5, '0')}`,
      arduino_group_id: 'AG00001',
      arduino_group_name: 'DISSOLUTION CONTROLLER',
      arduino_type_id: 'AT00001',
      arduino_type_name: 'ARDUINO MEGA 2560',
      mac_address: `02:00:${hex(i >> 16)}:${hex(i >> 8)}:${hex(i)}:01`,
      ip_address: `10.0.${(i >> 8) & 255}.${i & 255}`,
    };
  });
}

/** Clicks the choice and waits for the frame that shows its options. */
async function timedOpen(page: Page): Promise<number> {
  await page.evaluate('globalThis.__name = (f) => f');
  return page.evaluate(
    () =>
      new Promise<number>((resolve) => {
        const input = document.querySelector<HTMLInputElement>('input[placeholder="Select Arduino Child"]');
        if (!input) throw new Error('no child choice');
        const began = performance.now();
        input.dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
        input.click();
        const wait = () => {
          if (document.querySelector('[role="option"]')) requestAnimationFrame(() => resolve(performance.now() - began));
          else requestAnimationFrame(wait);
        };
        wait();
      }),
  );
}

/** From each input event of the choice to the frame after it. */
async function watchKeys(page: Page): Promise<void> {
  await page.evaluate(() => {
    const w = window as unknown as { __keys: number[] };
    w.__keys = [];
    const input = document.querySelector<HTMLInputElement>('input[placeholder="Select Arduino Child"]')!;
    input.addEventListener('input', () => {
      const at = performance.now();
      requestAnimationFrame(() => w.__keys.push(performance.now() - at));
    });
  });
}

function percentile(values: number[], p: number): number {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.ceil((p / 100) * s.length) - 1)] ?? NaN;
}

const figures = (v: number[]) => `p50 ${percentile(v, 50).toFixed(1)} ms, p95 ${percentile(v, 95).toFixed(1)} ms, max ${Math.max(...v).toFixed(1)} ms`;

const standin = new StandinControl();
const running: Running[] = [];
try {
  const [server, standins] = await Promise.all([startTestServer(), startStandins(standin)]);
  running.push(server, standins);
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: process.getuid?.() === 0 ? ['--no-sandbox'] : [] });
  try {
    await standin.reset();
    await standin.answer('main', 'GET', '/manufacture/master/getarduinos', { json: { data: allBoards(), count: boards, error: { code: 0, message: '' } } });
    const context = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
    await seedSession(context, { extra: { ArduinoID: 'AR00001' } });
    const page = await context.newPage();
    await page.goto(`${server.origin}/arduino/AR00001`);
    await page.getByRole('button', { name: 'Edit Arduino' }).click();
    await page.getByRole('button', { name: 'Add Child' }).click();
    await standin.waitForLog({ service: 'main', path: '/manufacture/master/getarduinos' });
    await page.getByText('Loading Arduino Detail...').waitFor({ state: 'hidden' });
    await new Promise((r) => setTimeout(r, 500));

    const opening: number[] = [];
    for (let i = 0; i < rounds; i++) {
      opening.push(await timedOpen(page));
      await page.keyboard.press('Escape');
      await page.locator('[role="listbox"]').waitFor({ state: 'detached' });
    }

    const choice = page.getByPlaceholder('Select Arduino Child');
    await choice.click();
    await watchKeys(page);
    const typed = `AR${String(boards - 321).padStart(5, '0')}`;
    const began = Date.now();
    await choice.pressSequentially(typed, { delay: 0 });
    const kept = await choice.inputValue();
    await page.getByRole('option', { name: new RegExp(`^${typed} - `) }).waitFor();
    const typing = Date.now() - began;
    const keys = await page.evaluate(() => (window as unknown as { __keys: number[] }).__keys);

    console.log(`Chromium ${browser.version()}, ${boards} boards, ${rounds} openings`);
    console.log(`open the child choice, click to frame: ${figures(opening)}`);
    console.log(`typed ${typed} (${typed.length} keys) in ${typing} ms to its option; field holds ${kept} (${kept === typed ? 'no key lost' : 'KEYS LOST'})`);
    console.log(`per key, input to frame: ${figures(keys)}`);
    await context.close();
  } finally {
    await browser.close();
  }
} finally {
  await Promise.all(running.map((r) => r.stop()));
}
