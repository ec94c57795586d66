import assert from 'node:assert/strict';
import { eventually, test } from '../../../tests/e2e/harness.ts';

const FACTORIES = [
  { factory_id: 'FA000000001', factory_name: 'BEKASI QC LAB', classification_id: 'C00001', classification_name: 'QC DISSOLUTION LINE' },
  { factory_id: 'FA000000002', factory_name: 'CIKARANG PLANT', classification_id: 'C00002', classification_name: 'QC HPLC LINE' },
];

test('a QC operator without a factory is sent to the factory choice and continues to /template', async (t) => {
  await t.open('/homepage', {
    session: {
      role: 'CLIENT_QC_OPERATOR',
      access: ['VIEWFIRSTSETTING_FACTORYSETTING', 'VIEW_QCTEMPLATE', 'VIEW_QC_MONITORING', 'VIEW_ANALYSIS'],
      factories: FACTORIES,
      factory: null,
    },
  });
  await t.page.getByText('Available Features').waitFor();
  await t.page.getByRole('button', { name: 'Expand' }).click();
  await t.page.getByRole('button', { name: 'QC HPLC Templates' }).click();
  await t.page.getByText('Loading Machine Set Setting...').waitFor();
  await eventually('factory choice route', () => new URL(t.page.url()).pathname === '/factory_setting');
  await t.page.getByText('Please select a Machine Set first before accessing this menu.').waitFor();
  await t.page.getByRole('heading', { name: 'Machine Set Selection' }).waitFor();

  await t.page.getByPlaceholder('Search and select Machine Set...').click();
  await t.page.getByRole('option', { name: /FA000000002 - CIKARANG PLANT/ }).click();
  await t.page.getByRole('button', { name: 'Continue to Application' }).click();
  await t.page.getByText('Machine Set set to CIKARANG PLANT').waitFor();
  await eventually('template route', () => new URL(t.page.url()).pathname === '/template', 5000);
  const stored = await t.page.evaluate(() =>
    ['FactoryID', 'FactoryName', 'FactoryClassificationID', 'FactoryClassificationName'].map((k) => localStorage.getItem(k)),
  );
  assert.deepEqual(stored, ['FA000000002', 'CIKARANG PLANT', 'C00002', 'QC HPLC LINE']);
});
