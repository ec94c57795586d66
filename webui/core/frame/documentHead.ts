export const DOCUMENT_TITLE = 'Dravelin Ostrik1';

function ensureMeta(doc: Document, name: string, content: string): void {
  let meta = doc.head.querySelector<HTMLMetaElement>(`meta[name="${name}"]`);
  if (!meta) {
    meta = doc.createElement('meta');
    meta.name = name;
    doc.head.appendChild(meta);
  }
  meta.content = content;
}

/** The head every route carries, whichever HTML shell the page was loaded from. */
export function applyDocumentHead(doc: Document = document): void {
  doc.title = DOCUMENT_TITLE;
  ensureMeta(doc, 'viewport', 'width=device-width, initial-scale=1.0');
  ensureMeta(doc, 'robots', 'noindex');
}
