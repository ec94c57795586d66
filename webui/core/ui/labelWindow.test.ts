import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { labelStyle, openLabelWindow, POPUP_REFUSED_TEXT, PRINT_WINDOW_FAILED_TEXT, type LabelWindowOptions } from './labelWindow.ts';
import { notices$ } from './notify.tsx';

const IMAGE = 'data:image/png;base64,iVBORw0KGgo=';
const options = (over: Partial<LabelWindowOptions> = {}): LabelWindowOptions => ({
  image: IMAGE,
  text: 'MC-0001',
  windowPx: { width: 400, height: 300 },
  pageCm: { width: 4, height: 3 },
  imageWidthCm: 3.89995,
  ...over,
});

/** A pop-up made of a document of its own, counting its prints and closes. */
function fakePopup() {
  const doc = document.implementation.createHTMLDocument('');
  const popup = { document: doc, print: vi.fn(), close: vi.fn() };
  const opener = { open: vi.fn(() => popup as unknown as Window) };
  const image = () => doc.querySelector('img')!;
  return { doc, popup, opener, image };
}
const shown = () => notices$.get().map((n) => [n.severity, n.content]);

describe('label window', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => {
    notices$.dismissAll();
    vi.useRealTimers();
  });

  it('opens at its size and writes the label page with the text as text', () => {
    const { doc, opener, image } = fakePopup();
    const markup = '<b>X</b><img src=x onerror=alert(1)>';
    expect(openLabelWindow(options({ text: markup }), opener)).toBe(true);
    expect(opener.open).toHaveBeenCalledWith('', '_blank', 'width=400,height=300');
    expect(doc.title).toBe('4×3cm Barcode');
    expect(doc.querySelector('.text')!.textContent).toBe(markup);
    expect(doc.querySelectorAll('b')).toHaveLength(0);
    expect(doc.querySelectorAll('img')).toHaveLength(1);
    expect(image().getAttribute('src')).toBe(IMAGE);
  });

  it('prints 50 ms after the image has loaded and closes 100 ms after printing', () => {
    const { popup, opener, image } = fakePopup();
    openLabelWindow(options(), opener);
    vi.advanceTimersByTime(1000);
    expect(popup.print).not.toHaveBeenCalled();
    image().dispatchEvent(new Event('load'));
    vi.advanceTimersByTime(49);
    expect(popup.print).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(popup.print).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(99);
    expect(popup.close).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(popup.close).toHaveBeenCalledTimes(1);
  });

  it('a refused pop-up shows the warning', () => {
    expect(openLabelWindow(options(), { open: () => null })).toBe(false);
    expect(shown()).toEqual([['warning', POPUP_REFUSED_TEXT]]);
  });

  it.each([
    ['an image that is not a data URL', { image: 'http://example.com/x.png' }],
    ['markup as the image', { image: 'data:image/png;base64,"><script>' }],
  ])('%s opens no window', (_, over) => {
    const { opener } = fakePopup();
    expect(openLabelWindow(options(over), opener)).toBe(false);
    expect(opener.open).not.toHaveBeenCalled();
    expect(shown()).toEqual([['error', PRINT_WINDOW_FAILED_TEXT]]);
  });

  it('a window that cannot be written is closed with its notice', () => {
    const popup = { get document(): Document { throw new Error('blocked'); }, print: vi.fn(), close: vi.fn() };
    expect(openLabelWindow(options(), { open: () => popup as unknown as Window })).toBe(false);
    expect(popup.close).toHaveBeenCalled();
    expect(shown()).toEqual([['error', PRINT_WINDOW_FAILED_TEXT]]);
  });

  it('prints the page at its size, the image at its width and the text turned', () => {
    const css = labelStyle({ pageCm: { width: 6, height: 3 }, imageWidthCm: 5.89995, textWidthCm: 0.00005, fontPt: 10 });
    expect(css).toContain('@page { size: 6cm 3cm; margin: 0; }');
    expect(css).toContain('width: 5.89995cm; height: 100%;');
    expect(css).toMatch(/\.text \{ width: 0\.00005cm; font-size: 10pt;.*writing-mode: vertical-rl; transform: rotate\(180deg\)/);
  });
});
