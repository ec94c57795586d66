// Long tables that redraw often (thousands of live rows) draw only the rows in and near the view:
// the browser's layout and paint of a table grow with every row it holds, the view's do not.
import { useCallback, useEffect, useLayoutEffect, useRef, useState, type RefObject, type UIEvent } from 'react';

export interface RowWindow {
  /** First row drawn. */
  start: number;
  /** One past the last row drawn. */
  end: number;
  /** Height of the rows left out above and below, in px. */
  before: number;
  after: number;
}

/** The rows a scrolled view shows, with `overscan` rows more on each side. */
export function rowWindow(scrollTop: number, viewportHeight: number, rowHeight: number, count: number, overscan = 10): RowWindow {
  if (count <= 0 || rowHeight <= 0) return { start: 0, end: Math.max(0, count), before: 0, after: 0 };
  const top = Math.max(0, scrollTop);
  const start = Math.min(count, Math.max(0, Math.floor(top / rowHeight) - overscan));
  const end = Math.min(count, Math.ceil((top + Math.max(0, viewportHeight)) / rowHeight) + overscan);
  return { start, end: Math.max(start, end), before: start * rowHeight, after: (count - Math.max(start, end)) * rowHeight };
}

export interface RowWindowController<E extends HTMLElement> {
  /** The scrolling element. */
  ref: RefObject<E | null>;
  onScroll(e: UIEvent<E>): void;
  window: RowWindow;
  /** Tells the controller the height of a drawn row (measured by the table). */
  setRowHeight(px: number): void;
}

/**
 * The row window of a scrolling element of `count` rows. `rowHeight` is the first guess; the
 * table reports the height its rows really have. Scroll changes are taken once per frame.
 */
export function useRowWindow<E extends HTMLElement>(count: number, rowHeight: number, overscan = 10): RowWindowController<E> {
  const ref = useRef<E | null>(null);
  const [view, setView] = useState({ top: 0, height: 800 });
  const [height, setHeight] = useState(rowHeight);
  const frame = useRef(0);

  const measure = useCallback(() => {
    const el = ref.current;
    if (el) setView((v) => (v.top === el.scrollTop && v.height === el.clientHeight ? v : { top: el.scrollTop, height: el.clientHeight || v.height }));
  }, []);

  useLayoutEffect(measure, [measure]);
  useEffect(() => {
    const el = ref.current;
    if (!el || typeof ResizeObserver === 'undefined') return undefined;
    const observer = new ResizeObserver(measure);
    observer.observe(el);
    return () => observer.disconnect();
  }, [measure]);
  useEffect(() => () => cancelAnimationFrame(frame.current), []);

  const onScroll = useCallback(() => {
    if (frame.current) return;
    frame.current = requestAnimationFrame(() => {
      frame.current = 0;
      measure();
    });
  }, [measure]);

  const setRowHeight = useCallback((px: number) => {
    if (px > 0) setHeight((h) => (Math.abs(h - px) < 0.5 ? h : px));
  }, []);

  return { ref, onScroll, window: rowWindow(view.top, view.height, height, count, overscan), setRowHeight };
}
