import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { PRINT_POLL_MS, printDocument, SAVE_URL_LIFETIME_MS, saveDocument } from './documentFile.ts';

const BYTES = new TextEncoder().encode('%PDF-1.4');

function fakeUrls() {
  const revoked: string[] = [];
  let n = 0;
  return { revoked, api: { createObjectURL: () => `blob:doc-${++n}`, revokeObjectURL: (u: string) => void revoked.push(u) } };
}

/** A print window whose document loads when the test says so. */
function fakeWindow() {
  const listeners: (() => void)[] = [];
  const win = {
    closed: false,
    location: { href: 'about:blank' },
    document: { readyState: 'loading' },
    printed: 0,
    print() {
      this.printed += 1;
    },
    addEventListener(_event: string, l: () => void) {
      listeners.push(l);
    },
    load(url: string) {
      win.location.href = url;
      win.document.readyState = 'complete';
      for (const l of listeners) l();
    },
  };
  return win;
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('saveDocument', () => {
  it('clicks a download link named as asked and frees the address later, not at once', () => {
    const { revoked, api } = fakeUrls();
    const clicked: [string, string][] = [];
    const click = vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
      clicked.push([this.download, this.getAttribute('href') ?? '']);
    });
    expect(saveDocument(BYTES, 'REPORT_A1.pdf', 'application/pdf', document, api)).toBe(true);
    expect(clicked).toEqual([['REPORT_A1.pdf', 'blob:doc-1']]);
    expect(document.querySelector('a[download]')).toBeNull();
    expect(revoked).toEqual([]);
    vi.advanceTimersByTime(SAVE_URL_LIFETIME_MS);
    expect(revoked).toEqual(['blob:doc-1']);
    click.mockRestore();
  });
});

describe('printDocument', () => {
  it.each([
    ['its load event', (w: ReturnType<typeof fakeWindow>, url: string) => w.load(url)],
    ['the poll, when the load event went to the blank page', (w: ReturnType<typeof fakeWindow>, url: string) => {
      w.location.href = url;
      w.document.readyState = 'complete';
    }],
  ])('prints once after the document has loaded, seen by %s, then frees the address', (_how, loadIt) => {
    const { revoked, api } = fakeUrls();
    const win = fakeWindow();
    const opened: string[] = [];
    const opener = { open: (url?: string | URL) => (opened.push(String(url)), win as unknown as Window) };
    expect(printDocument(BYTES, 'application/pdf', opener, api)).toBe(true);
    vi.advanceTimersByTime(PRINT_POLL_MS * 3);
    expect(win.printed).toBe(0);
    expect(revoked).toEqual([]);
    loadIt(win, opened[0]!);
    vi.advanceTimersByTime(PRINT_POLL_MS * 3);
    expect(win.printed).toBe(1);
    expect(revoked).toEqual(['blob:doc-1']);
  });

  it('a refused window prints nothing and frees the address', () => {
    const { revoked, api } = fakeUrls();
    expect(printDocument(BYTES, 'application/pdf', { open: () => null }, api)).toBe(false);
    expect(revoked).toEqual(['blob:doc-1']);
  });

  it('a window closed before its document loaded is let go without printing', () => {
    const { revoked, api } = fakeUrls();
    const win = fakeWindow();
    printDocument(BYTES, 'application/pdf', { open: () => win as unknown as Window }, api);
    win.closed = true;
    vi.advanceTimersByTime(PRINT_POLL_MS);
    expect(win.printed).toBe(0);
    expect(revoked).toEqual(['blob:doc-1']);
  });
});
