import { describe, expect, it } from 'vitest';
import { featureCards, readRelease, safeImage, safeLink, type AppKind, type ReleaseEnvelope } from './release.ts';

describe('release answers', () => {
  it.each<[AppKind, ReleaseEnvelope | null, string]>([
    ['mobile', null, 'Network error: Failed to get mobile info'],
    ['desktop', null, 'Network error: Failed to get desktop info'],
    ['mobile', { error: { code: 5, message: 'Release store offline' }, data: [] }, 'Release store offline'],
    ['mobile', { error: { code: 5, message: '' } }, 'Failed to get mobile info'],
    ['desktop', { error: { code: 1 } }, 'Failed to get desktop info'],
    ['mobile', { error: { code: 0 }, data: [] }, 'No mobile apps info found'],
    ['desktop', { error: { code: 0 }, data: null }, 'No desktop apps info found'],
  ])('%s answer %j -> %s', (kind, answer, notice) => {
    expect(readRelease(kind, answer)).toEqual({ kind: 'error', notice });
  });

  it('fills the defaults of a sparse record', () => {
    expect(readRelease('mobile', { error: { code: 0 }, data: [{ created_at: '2025-01-02 03:04:05' }] })).toEqual({
      kind: 'info',
      info: {
        name: 'Monitoring Apps',
        logo: '/icons/icon.ico',
        version: 'N/A',
        link: null,
        qrImage: null,
        releaseDate: '2025-01-02 03:04:05',
      },
    });
  });

  it('takes element 0 of a full list', () => {
    const outcome = readRelease('desktop', {
      error: { code: 0 },
      data: [
        { app_name: 'Ostrik Desktop', version: '2.1.0', link: 'https://dl.example/app.exe', release_date: '2025-03-01' },
        { app_name: 'older', version: '1.0.0' },
      ],
    });
    expect(outcome).toMatchObject({
      kind: 'info',
      info: { name: 'Ostrik Desktop', version: '2.1.0', link: 'https://dl.example/app.exe', releaseDate: '2025-03-01' },
    });
  });

  it.each([
    ['data:image/png;base64,AAAA', true],
    ['https://cdn.example/logo.png', true],
    ['javascript:alert(1)', false],
    ['data:text/html,<script>', false],
    ['', false],
  ])('image %s allowed: %s', (url, ok) => {
    expect(safeImage(url) !== null).toBe(ok);
  });

  it.each([
    ['https://dl.example/app.apk', true],
    ['http://10.0.0.2/app.apk', true],
    ['javascript:alert(1)', false],
    ['file:///etc/passwd', false],
  ])('link %s allowed: %s', (url, ok) => {
    expect(safeLink(url) !== null).toBe(ok);
  });
});

describe('feature cards', () => {
  const titles = (list: string[], role: string | null = 'ADMIN') => featureCards(list, role).map((c) => c.title);

  it('lists the permitted cards in order', () => {
    expect(titles(['VIEW_USER', 'VIEW_QCTEMPLATE', 'VIEW_COMPANIES'])).toEqual([
      'Company Management',
      'QC HPLC Template',
      'User Management',
    ]);
  });

  it('shows only the factory card for the factory choice id alone, in client wording for client roles', () => {
    expect(titles(['VIEWFIRSTSETTING_FACTORYSETTING'])).toEqual(['Factory Management']);
    const [card] = featureCards(['VIEWFIRSTSETTING_FACTORYSETTING'], 'CLIENT_QC_OPERATOR');
    expect(card.title).toBe('Machine Set Management');
    expect(card.description).toBe('Manage machine set operations, settings, and production facilities.');
    expect(card.target).toBe('/factory');
  });

  it('shows none without a granted id', () => {
    expect(titles([])).toEqual([]);
  });
});
