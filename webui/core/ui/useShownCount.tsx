import { useEffect, useRef, useState, type ReactNode } from 'react';

/**
 * Long lists of heavy items drawn a part at a time: the first `first` items at once, `step` more
 * whenever the end of the drawn part comes near the view. A new list starts again from `first`.
 * Without IntersectionObserver (tests) every item is drawn.
 */
export function useShownCount(items: readonly unknown[], first = 24, step = 48): { count: number; sentinel: ReactNode } {
  const observable = typeof IntersectionObserver !== 'undefined';
  const [shown, setShown] = useState({ items, count: first });
  // A new list (a new read) starts from the first part again.
  const count = shown.items === items ? shown.count : first;
  if (shown.items !== items) setShown({ items, count: first });
  const more = observable && count < items.length;
  const ref = useRef<HTMLDivElement | null>(null);
  useEffect(() => {
    const el = ref.current;
    if (!more || !el) return undefined;
    const io = new IntersectionObserver(
      (entries) => {
        if (entries.some((e) => e.isIntersecting)) setShown((s) => ({ items: s.items, count: s.count + step }));
      },
      { rootMargin: '800px 0px' },
    );
    io.observe(el);
    return () => io.disconnect();
  }, [more, count, step]);
  return { count: observable ? count : items.length, sentinel: more ? <div ref={ref} aria-hidden style={{ height: 1 }} /> : null };
}
