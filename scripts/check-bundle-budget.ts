// Prints every route's script sizes from the interface build's manifest and fails when a route
// or a file passes its budget (webui/bundleBudget.ts). Run after the interface is built:
//   node --import tsx scripts/check-bundle-budget.ts [out folder, default out]
import { resolve } from 'node:path';
import { BUDGETS, checkManifest, fileSizes, formatReport, readManifest } from '../webui/bundleBudget.ts';

const outDir = resolve(process.argv[2] ?? 'out');
const report = checkManifest(readManifest(outDir), fileSizes(outDir), BUDGETS);
console.log(formatReport(report, BUDGETS));
process.exitCode = report.failures.length ? 1 : 0;
