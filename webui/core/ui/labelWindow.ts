// The label print window: a pop-up holding one label page (a barcode image and its text turned
// on its side), printed once the image has loaded and closed after printing. Built from DOM nodes:
// the label's text is service data and is only ever set as text.
import { notify } from './notify.tsx';

export interface LabelWindowOptions {
  /** A `data:image/...;base64,` URL; anything else is refused. */
  image: string;
  /** The text printed beside the image. */
  text: string;
  /** The pop-up's size in pixels. */
  windowPx: { width: number; height: number };
  /** The printed page (and the on-screen box) in centimetres. */
  pageCm: { width: number; height: number };
  /** The image's printed width in centimetres, at full height. */
  imageWidthCm: number;
  /** The text column's width in centimetres (the text overflows it, written vertically). */
  textWidthCm?: number;
  fontPt?: number;
  /** Default: the page width, "×", the height and "cm Barcode". */
  title?: string;
}

export const PRINT_DELAY_MS = 50;
export const CLOSE_DELAY_MS = 100;
export const POPUP_REFUSED_TEXT = 'Please allow popups to print';
export const PRINT_WINDOW_FAILED_TEXT = 'Failed to open print window';

const IMAGE_URL = /^data:image\/(png|jpeg|gif|webp);base64,[A-Za-z0-9+/]+=*$/;

/** Whether a text may serve as the label's image. */
export function isLabelImage(url: string): boolean {
  return IMAGE_URL.test(url);
}

/** The label page's style sheet: numbers only come from the options. */
export function labelStyle(o: Pick<LabelWindowOptions, 'pageCm' | 'imageWidthCm' | 'textWidthCm' | 'fontPt'>): string {
  const n = (v: number) => (Number.isFinite(v) ? String(v) : '0');
  const { width, height } = o.pageCm;
  return [
    `@page { size: ${n(width)}cm ${n(height)}cm; margin: 0; }`,
    'html, body { margin: 0; padding: 0; }',
    `.label { display: flex; flex-direction: row; align-items: stretch; width: ${n(width)}cm; height: ${n(height)}cm; box-sizing: border-box; overflow: hidden; }`,
    '@media screen { .label { border: 1px dashed #999; } }',
    `.label img { display: block; width: ${n(o.imageWidthCm)}cm; height: 100%; }`,
    `.label .text { width: ${n(o.textWidthCm ?? 0.00005)}cm; font-size: ${n(o.fontPt ?? 10)}pt; font-family: sans-serif; writing-mode: vertical-rl; transform: rotate(180deg); white-space: nowrap; display: flex; align-items: center; justify-content: center; }`,
  ].join('\n');
}

/** Fills the pop-up's document with the label page. */
export function writeLabelPage(doc: Document, o: LabelWindowOptions, onImageLoad: () => void): void {
  doc.title = o.title ?? `${o.pageCm.width}×${o.pageCm.height}cm Barcode`;
  const style = doc.createElement('style');
  style.textContent = labelStyle(o);
  doc.head.appendChild(style);
  const label = doc.createElement('div');
  label.className = 'label';
  const img = doc.createElement('img');
  img.alt = o.text;
  img.addEventListener('load', onImageLoad, { once: true });
  img.src = o.image;
  const text = doc.createElement('div');
  text.className = 'text';
  text.textContent = o.text;
  label.append(img, text);
  doc.body.replaceChildren(label);
}

/**
 * Opens the print window; returns false (with its notice) when the pop-up is refused or cannot be
 * written. The window prints 50 ms after the image has loaded and closes 100 ms after printing.
 */
export function openLabelWindow(o: LabelWindowOptions, opener: Pick<Window, 'open'> = window): boolean {
  if (!isLabelImage(o.image)) {
    notify('error', PRINT_WINDOW_FAILED_TEXT);
    return false;
  }
  let win: Window | null = null;
  try {
    win = opener.open('', '_blank', `width=${o.windowPx.width},height=${o.windowPx.height}`);
  } catch {
    win = null;
  }
  if (!win) {
    notify('warning', POPUP_REFUSED_TEXT, { severity: 'warning' });
    return false;
  }
  const popup = win;
  try {
    writeLabelPage(popup.document, o, () => {
      setTimeout(() => {
        popup.print();
        setTimeout(() => popup.close(), CLOSE_DELAY_MS);
      }, PRINT_DELAY_MS);
    });
    return true;
  } catch {
    popup.close();
    notify('error', PRINT_WINDOW_FAILED_TEXT);
    return false;
  }
}
