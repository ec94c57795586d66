// Benchmark of the user list with many names to look up (not a test):
//   node --import tsx webui/pages/user/userList.bench.ts [companies=500] [roles=200] [rounds=20]
// Starts the test server (packed interface: build first) and the stand-in services, opens the
// user list in Chromium with `companies` companies and `roles` roles behind the name columns and
// 50 users a page, then turns the page: timed from the users' answer to the frame that shows the
// new rows (the 400 ms debounce and the request are not the screen's work). Should stay under 100 ms.
import { figures, withBench } from '../../../tests/e2e/benchSetup.ts';

const companies = Number(process.argv[2] ?? 500);
const roles = Number(process.argv[3] ?? 200);
const rounds = Number(process.argv[4] ?? 20);
const ROWS = 50;
const TOTAL = ROWS * (rounds + 2);

const id = (prefix: string, n: number) => `${prefix}${String(n).padStart(5, '0')}`;
const envelope = (data: unknown, count: number) => ({ json: { data, count, error: { code: 0, message: '' } } });

/** Page `p` (from 0) of the users: every row names a company and a role far down their lists. */
function usersPage(p: number) {
  const rows = Array.from({ length: ROWS }, (_, k) => {
    const n = p * ROWS + k + 1;
    return {
      user_id: id('USR', n), user_fullname: `USER ${n}`, username: `user${n}`, nip: `NIP${n}`, email: `user${n}@velloran.test`, phone_number: '',
      company_id: id('CMP', companies - (n % companies)), company_name: '', role_id: id('RL', roles - (n % roles)), is_active: n % 3 ? 'Y' : 'N', user_factory: [],
    };
  });
  return envelope(rows, TOTAL);
}

await withBench(async ({ browser, standin, open }) => {
  await standin.answer('main', 'GET', '/manufacture/master/getcompanies', envelope(Array.from({ length: companies }, (_, k) => ({ company_id: id('CMP', k + 1), company_name: `COMPANY ${k + 1}` })), companies));
  await standin.answer('account', 'GET', '/manufacture/auth/getroles', envelope(Array.from({ length: roles }, (_, k) => ({ role_id: id('RL', k + 1), role_name: `ROLE ${k + 1}`, need_check_factory: 'N' })), roles));
  await standin.answer('account', 'GET', '/manufacture/auth/getusers', usersPage(0));
  const { page, context } = await open('/user');
  await page.getByText(`Showing ${ROWS} of ${TOTAL} users`).waitFor();
  await page.getByText(`COMPANY ${companies - 1}`).first().waitFor();
  await standin.clearLog();
  await page.getByRole('combobox', { name: /Rows per page/ }).click();
  await page.getByRole('option', { name: String(ROWS), exact: true }).click();
  await standin.waitForLog({ service: 'account', path: '/manufacture/auth/getusers' });
  await page.getByText('Loading Users').waitFor({ state: 'hidden' });

  const times: number[] = [];
  await page.evaluate('globalThis.__name = (f) => f');
  for (let i = 1; i <= rounds; i++) {
    await standin.answer('account', 'GET', '/manufacture/auth/getusers', usersPage(i));
    times.push(
      await page.evaluate(
        (expected) =>
          new Promise<number>((resolve) => {
            performance.clearResourceTimings();
            const first = () => document.querySelector('tbody tr td')?.textContent ?? '';
            const observer = new MutationObserver(() => {
              if (!first().includes(expected)) return;
              observer.disconnect();
              requestAnimationFrame(() =>
                requestAnimationFrame(() => {
                  const answered = Math.max(...performance.getEntriesByType('resource').map((e) => (e as PerformanceResourceTiming).responseEnd));
                  resolve(performance.now() - answered);
                }),
              );
            });
            observer.observe(document.body, { subtree: true, childList: true, characterData: true });
            document.querySelector<HTMLButtonElement>('button[aria-label="Go to next page"]')!.click();
          }),
        id('USR', i * ROWS + 1),
      ),
    );
  }
  console.log(`Chromium ${browser.version()}, ${companies} companies, ${roles} roles, ${ROWS} rows a page, ${rounds} page changes`);
  console.log(`page change, answer to frame: ${figures(times)}`);
  await context.close();
});
