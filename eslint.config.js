import tseslint from 'typescript-eslint';
import importPlugin from 'eslint-plugin-import';
import { readdirSync } from 'node:fs';

// Route bundles carry only what their screen uses: icons one by one, the date pickers through the
// date field and drag-and-drop through the sortable kit, so only screens that use them load them.
const iconBarrel = { name: '@mui/icons-material', message: "Import each icon from its own module ('@mui/icons-material/Add')." };
const heavyLibraries = [
  { group: ['@mui/x-date-pickers', '@mui/x-date-pickers/*'], message: 'Use DateInput from webui/core/form/DateInput.tsx.' },
  { group: ['@dnd-kit/*'], message: 'Use the sortable kit in webui/core/dnd.' },
];

const pageFolders = readdirSync('webui/pages', { withFileTypes: true })
  .filter((d) => d.isDirectory())
  .map((d) => d.name);

export default tseslint.config(
  { ignores: ['out/**', 'build*/**', 'node_modules/**', 'icons/**', 'context/**', 'src/**'] },
  ...tseslint.configs.recommended,
  {
    files: ['webui/**/*.{ts,tsx}', 'standin/**/*.ts', 'tests/e2e/**/*.ts'],
    plugins: { import: importPlugin },
    settings: { 'import/resolver': { node: { extensions: ['.ts', '.tsx', '.js'] } } },
    rules: {
      '@typescript-eslint/no-explicit-any': 'error',
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_', varsIgnorePattern: '^_' }],
      // Imports point one way, pages -> domain -> core: core uses neither, domain never uses
      // pages, and a page folder uses only core, domain and itself.
      'import/no-restricted-paths': [
        'error',
        {
          zones: [
            { target: './webui/core', from: ['./webui/domain', './webui/pages'] },
            { target: './webui/domain', from: './webui/pages' },
            ...pageFolders.map((f) => ({
              target: `./webui/pages/${f}`,
              from: './webui',
              except: ['./core', './domain', `./pages/${f}`],
            })),
          ],
        },
      ],
      'import/no-cycle': 'error',
      'no-restricted-imports': ['error', { paths: [iconBarrel], patterns: heavyLibraries }],
    },
  },
  {
    files: ['webui/core/form/DateInput.tsx', 'webui/core/dnd/**/*.{ts,tsx}'],
    rules: { 'no-restricted-imports': ['error', { paths: [iconBarrel] }] },
  },
);
