import tseslint from 'typescript-eslint';
import importPlugin from 'eslint-plugin-import';
import { readdirSync } from 'node:fs';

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
      // Pages may use core, never another page folder; core never uses pages.
      'import/no-restricted-paths': [
        'error',
        {
          zones: [
            { target: './webui/core', from: './webui/pages' },
            ...pageFolders.map((f) => ({
              target: `./webui/pages/${f}`,
              from: './webui/pages',
              except: [`./${f}`],
            })),
          ],
        },
      ],
      'import/no-cycle': 'error',
    },
  },
);
