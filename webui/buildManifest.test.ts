import { describe, expect, it } from 'vitest';
import { routeBundles, type ChunkInfo } from './buildManifest.ts';

const chunks: ChunkInfo[] = [
  { fileName: 'static/index-1.js', facadeModuleId: '/w/main.tsx', isEntry: true, imports: ['static/react-2.js'] },
  { fileName: 'static/react-2.js', facadeModuleId: null, isEntry: false, imports: [] },
  { fileName: 'static/mui-3.js', facadeModuleId: null, isEntry: false, imports: ['static/react-2.js'] },
  { fileName: 'static/LoginPage-4.js', facadeModuleId: '/w/pages/login/LoginPage.tsx', isEntry: false, imports: ['static/mui-3.js', 'static/react-2.js'] },
];

describe('routeBundles', () => {
  it('lists the entry, then the page with its shared bundles, each once and dependencies first', () => {
    const manifest = routeBundles(
      [{ path: '/login', page: 'login/LoginPage' }, { path: '/company' }, { path: '/gone', page: 'gone/Missing' }],
      chunks,
      '/w/pages',
    );
    expect(manifest).toEqual({
      '/login': ['/static/react-2.js', '/static/index-1.js', '/static/mui-3.js', '/static/LoginPage-4.js'],
      '/company': ['/static/react-2.js', '/static/index-1.js'],
      '/gone': ['/static/react-2.js', '/static/index-1.js'],
    });
  });
});
