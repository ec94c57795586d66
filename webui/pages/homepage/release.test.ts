import { describe, expect, it } from 'vitest';
import { fakeAnswer } from '../../core/list/fakeAnswer.ts';
import { readList } from '../../core/services/envelope.ts';
import { featureCards, readRelease, RELEASE_READ, safeImage, safeLink, type AppKind, type AppRelease } from './release.ts';

const NO_ANSWER = Symbol('no answer');
const read = (body: unknown) =>
  readList<AppRelease>(body === NO_ANSWER ? Promise.reject(new Error('Network Error')) : Promise.resolve(fakeAnswer(body)), RELEASE_READ);

describe('release answers', () => {
  it.each<[AppKind, unknown, string]>([
    ['mobile', NO_ANSWER, 'Network error: Failed to get mobile info'],
    ['desktop', NO_ANSWER, 'Network error: Failed to get desktop info'],
    ['mobile', { error: { code: 5, message: 'Release store offline' }, data: [] }, 'Release store offline'],
    ['mobile', { error: { code: 5, message: '' }, count: 0 }, 'Failed to get mobile info'],
    ['desktop', { error: { code: 1 } }, 'Failed to get desktop info'],
    ['mobile', { error: { code: 0 }, data: [] }, 'No mobile apps info found'],
    ['desktop', { error: { code: 0 }, data: null }, 'No desktop apps info found'],
    ['desktop', { error: { code: 0 }, data: [null] }, 'No desktop apps info found'],
    // A broken answer is a failure, never the healthy "nothing released".
    ['desktop', { data: [] }, 'Failed to get desktop info'],
    ['desktop', '<html>Bad Gateway</html>', 'Failed to get desktop info'],
  ])('%s answer %j -> %s', async (kind, body, notice) => {
    expect(readRelease(kind, await read(body))).toEqual({ kind: 'error', notice });
  });

  it('a field of another type falls back like a missing one', async () => {
    const outcome = readRelease('desktop', await read({ error: { code: 0 }, data: [{ app_name: { en: 'x' }, version: ['2'], link: 7, release_date: null, created_at: '2025-01-02' }] }));
    expect(outcome).toEqual({
      kind: 'info',
      info: { name: 'Desktop App', logo: '/icons/icon.ico', version: 'N/A', link: null, qrImage: null, releaseDate: '2025-01-02' },
    });
  });

  it('fills the defaults of a sparse record', async () => {
    expect(readRelease('mobile', await read({ error: { code: 0 }, data: [{ created_at: '2025-01-02 03:04:05' }] }))).toEqual({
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

  it('takes element 0 of a full list', async () => {
    const outcome = readRelease('desktop', await read({
      error: { code: 0 },
      data: [
        { app_name: 'Ostrik Desktop', version: '2.1.0', link: 'https://dl.example/app.exe', release_date: '2025-03-01' },
        { app_name: 'older', version: '1.0.0' },
      ],
    }));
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
