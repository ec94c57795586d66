import { describe, expect, it } from 'vitest';
import { routeBundles, withRoutePreloads, type ChunkInfo } from './buildManifest.ts';

const chunks: ChunkInfo[] = [
  { fileName: 'static/index-1.js', facadeModuleId: '/w/main.tsx', isEntry: true, imports: ['static/react-2.js'] },
  { fileName: 'static/react-2.js', facadeModuleId: null, isEntry: false, imports: [] },
  { fileName: 'static/mui-3.js', facadeModuleId: null, isEntry: false, imports: ['static/react-2.js'] },
  { fileName: 'static/LoginPage-4.js', facadeModuleId: '/w/pages/login/LoginPage.tsx', isEntry: false, imports: ['static/mui-3.js', 'static/react-2.js'] },
  { fileName: 'static/Frame-5.js', facadeModuleId: '/w/core/frame/Frame.tsx', isEntry: false, imports: ['static/menu-6.js', 'static/mui-3.js'] },
  { fileName: 'static/menu-6.js', facadeModuleId: null, isEntry: false, imports: [] },
  { fileName: 'static/HomePage-7.js', facadeModuleId: '/w/pages/homepage/HomePage.tsx', isEntry: false, imports: ['static/mui-3.js'] },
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

  it('puts the frame and its bundles before the page on a framed route only', () => {
    const manifest = routeBundles(
      [{ path: '/homepage', page: 'homepage/HomePage', framed: true }, { path: '/login', page: 'login/LoginPage', framed: false }],
      chunks,
      '/w/pages',
      '/w/core/frame/Frame.tsx',
    );
    expect(manifest['/homepage']).toEqual([
      '/static/react-2.js',
      '/static/index-1.js',
      '/static/menu-6.js',
      '/static/mui-3.js',
      '/static/Frame-5.js',
      '/static/HomePage-7.js',
    ]);
    expect(manifest['/login']).not.toContain('/static/Frame-5.js');
  });

  it('lists chunks that import each other in a circle once each', () => {
    const circle: ChunkInfo[] = [
      { fileName: 'static/index-1.js', facadeModuleId: '/w/main.tsx', isEntry: true, imports: ['static/a-2.js'] },
      { fileName: 'static/a-2.js', facadeModuleId: null, isEntry: false, imports: ['static/b-3.js'] },
      { fileName: 'static/b-3.js', facadeModuleId: null, isEntry: false, imports: ['static/a-2.js'] },
    ];
    expect(routeBundles([{ path: '/login' }], circle, '/w/pages')['/login']).toEqual([
      '/static/b-3.js',
      '/static/a-2.js',
      '/static/index-1.js',
    ]);
  });
});

describe('withRoutePreloads', () => {
  const entry =
    '<head>\n    <script type="module" crossorigin src="/static/index-1.js"></script>\n' +
    '    <link rel="modulepreload" crossorigin href="/static/react-2.js">\n  </head><body></body>';

  it('preloads the route bundles the entry page does not name, in the head', () => {
    const html = withRoutePreloads(entry, ['/static/react-2.js', '/static/index-1.js', '/static/LoginPage-4.js']);
    expect(html.match(/modulepreload/g)).toHaveLength(2);
    expect(html).toContain('<link rel="modulepreload" crossorigin href="/static/LoginPage-4.js">\n  </head>');
  });

  it('leaves the entry page alone when the route needs nothing more', () => {
    expect(withRoutePreloads(entry, ['/static/react-2.js', '/static/index-1.js'])).toBe(entry);
  });
});
