// Documents received as bytes (the PDF report): saved under a chosen name, or opened in a window
// of their own and printed there once loaded. Both go through the page's ordinary means (a link
// with `download`, `window.open` of a blob address), which the desktop shell and a browser handle.

/** How long a saved document's address stays valid after the download began. */
export const SAVE_URL_LIFETIME_MS = 60_000;
/** How often a print window is checked for its document. */
export const PRINT_POLL_MS = 100;
/** A print window whose document never loads is given up after this long. */
export const PRINT_GIVE_UP_MS = 120_000;

type UrlApi = Pick<typeof URL, 'createObjectURL' | 'revokeObjectURL'>;

/** Starts the download of `bytes` as `name`; false when the page could not start it. */
export function saveDocument(bytes: Uint8Array, name: string, type: string, doc: Document = document, urls: UrlApi = URL): boolean {
  let url = '';
  try {
    url = urls.createObjectURL(new Blob([bytes as BlobPart], { type }));
    const link = doc.createElement('a');
    link.href = url;
    link.download = name;
    link.rel = 'noopener';
    link.style.display = 'none';
    doc.body.appendChild(link);
    link.click();
    link.remove();
  } catch {
    if (url) urls.revokeObjectURL(url);
    return false;
  }
  // The save may read the address after the click has returned (the desktop shell asks where first).
  setTimeout(() => urls.revokeObjectURL(url), SAVE_URL_LIFETIME_MS);
  return true;
}

function loaded(win: Window, url: string): boolean {
  try {
    return win.location.href === url && win.document.readyState === 'complete';
  } catch {
    return false;
  }
}

/**
 * Opens `bytes` in a new window and prints it once its document has loaded; the address stays
 * valid until then. False when no window could be opened.
 */
export function printDocument(bytes: Uint8Array, type: string, opener: Pick<Window, 'open'> = window, urls: UrlApi = URL): boolean {
  let url = '';
  let win: Window | null = null;
  try {
    url = urls.createObjectURL(new Blob([bytes as BlobPart], { type }));
    win = opener.open(url, '_blank');
  } catch {
    win = null;
  }
  if (!win) {
    if (url) urls.revokeObjectURL(url);
    return false;
  }
  const popup = win;
  let done = false;
  const started = Date.now();
  const finish = (print: boolean) => {
    if (done) return;
    done = true;
    clearInterval(poll);
    try {
      if (print) popup.print();
    } finally {
      urls.revokeObjectURL(url);
    }
  };
  // The load event of the window's document, or, where it is missed (the window had not yet
  // left its first blank page when the listener went on), the poll below.
  try {
    popup.addEventListener('load', () => {
      if (loaded(popup, url)) finish(true);
    });
  } catch {
    // the poll does it
  }
  const poll = setInterval(() => {
    if (popup.closed || Date.now() - started > PRINT_GIVE_UP_MS) finish(false);
    else if (loaded(popup, url)) finish(true);
  }, PRINT_POLL_MS);
  return true;
}
