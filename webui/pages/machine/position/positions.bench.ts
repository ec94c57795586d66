// Benchmark of the machine positions page (not a test):
//   node --import tsx webui/pages/machine/position/positions.bench.ts [machines=1000] [rounds=30]
// Starts the test server (packed interface: build first) and stand-ins of its own on free ports,
// answers the positions read with `machines` machines of one type, opens the reorder dialog in
// Chromium and times "Move Down" and "Move Up" on rows through the list: from the click to the
// painted frame that shows the swap, in the dialog and in the table behind it. A move is to stay
// under 16 ms.
import { chromium, type Page } from 'playwright-core';
import { SERVICE_NAMES, standinConfig } from '../../../../standin/config.ts';
import { chromiumPath, startTestServer, startWorkerStandins, type Running } from '../../../../tests/e2e/processes.ts';
import { startForwardingProxy } from '../../../../tests/e2e/proxy.ts';
import { seedSession } from '../../../../tests/e2e/session.ts';

const machines = Number(process.argv[2] ?? 1000);
const rounds = Number(process.argv[3] ?? 30);

const rows = Array.from({ length: machines }, (_, i) => ({
  machine_id: `MC${String(i + 1).padStart(5, '0')}`,
  machine_name: `DISSOLUTION TESTER ${i + 1}`,
  rf_id_value: i % 3 === 0 ? `RF-${1000 + i}` : '',
  position_no: i + 1,
}));

function percentile(values: number[], p: number): number {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.ceil((p / 100) * s.length) - 1)] ?? NaN;
}

/** Scrolls the dialog to the row at `row` (from 0), clicks its move button and waits for the painted frame after it. */
async function timedMove(page: Page, name: 'Move Up' | 'Move Down', row: number): Promise<number> {
  await page.evaluate((at) => {
    const scroller = document.querySelector('[role="dialog"] .MuiTableContainer-root')!;
    scroller.scrollTop = Math.max(0, at * 48 - 100);
  }, row);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
  return page.evaluate(
    ([label, at]) =>
      new Promise<number>((resolve) => {
        const dialog = document.querySelector('[role="dialog"]')!;
        const tr = [...dialog.querySelectorAll('tbody tr')].find((r) => r.querySelector('td')?.textContent === String(at + 1));
        const button = tr?.querySelector<HTMLButtonElement>(`button[aria-label="${label}"]`);
        if (!button) throw new Error(`no ${label} button on row ${at + 1}`);
        const began = performance.now();
        button.click();
        requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - began), 0));
      }),
    [name, row] as const,
  );
}

const running: Running[] = [];
try {
  const [server, standins] = await Promise.all([startTestServer(), startWorkerStandins()]);
  running.push(server, standins);
  const fixed = standinConfig().ports;
  const proxy = await startForwardingProxy(new Map(SERVICE_NAMES.map((n) => [fixed[n], standins.ports[n]])));
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: process.getuid?.() === 0 ? ['--no-sandbox'] : [] });
  try {
    await standins.control.answer('main', 'GET', '/manufacture/master/getmachinesposition', { json: { data: rows, count: rows.length, error: { code: 0, message: '' } } });
    const context = await browser.newContext({ viewport: { width: 1400, height: 1000 }, proxy: { server: proxy.server, bypass: '<-loopback>' } });
    await seedSession(context, {});
    const page = await context.newPage();
    await page.goto(`${server.origin}/machine/position`);
    await page.getByRole('combobox', { name: 'Select Machine Type' }).click();
    await page.getByRole('option', { name: 'DISSOLUTION TESTER', exact: true }).click();
    await page.getByRole('row', { name: new RegExp(rows.at(-1)!.machine_id) }).first().waitFor();
    await page.getByRole('button', { name: 'Edit Positions' }).click();
    await page.getByRole('button', { name: 'Reorder Positions' }).click();
    await page.getByRole('dialog').getByRole('row', { name: new RegExp(rows[0]!.machine_id) }).waitFor();
    const down: number[] = [];
    const up: number[] = [];
    for (let r = 0; r < rounds; r++) {
      const at = (r * 37) % (machines - 1);
      down.push(await timedMove(page, 'Move Down', at));
      up.push(await timedMove(page, 'Move Up', at + 1));
    }
    const figures = (v: number[]) => `p50 ${percentile(v, 50).toFixed(1)} ms, p95 ${percentile(v, 95).toFixed(1)} ms, max ${Math.max(...v).toFixed(1)} ms`;
    console.log(`Chromium ${browser.version()}, ${machines} machines, ${rounds} rounds (budget 16 ms)`);
    console.log(`Move Down, click to painted frame: ${figures(down)}`);
    console.log(`Move Up, click to painted frame: ${figures(up)}`);
    await context.close();
  } finally {
    await browser.close();
    await proxy.close();
  }
} finally {
  await Promise.all(running.map((r) => r.stop()));
}
