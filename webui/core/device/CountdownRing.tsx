import { memo, type Ref } from 'react';
import { PRIMARY } from '../ui/theme.ts';

/** The ring's fill: seconds left of the total, as 0 to 100 %. */
export function ringValue(secondsLeft: number, total: number): number {
  if (!(total > 0) || !Number.isFinite(secondsLeft)) return 0;
  return Math.min(100, Math.max(0, (secondsLeft / total) * 100));
}

/** "mm:ss" of whole seconds (75 reads 01:15). */
export function ringCaption(secondsLeft: number): string {
  const s = Number.isFinite(secondsLeft) ? Math.max(0, Math.floor(secondsLeft)) : 0;
  const two = (n: number) => String(n).padStart(2, '0');
  return `${two(Math.floor(s / 60))}:${two(s % 60)}`;
}

export interface CountdownRingProps {
  secondsLeft?: number;
  total?: number;
  /** Pixels. */
  size?: number;
}

// The determinate progress's geometry (a 44-unit box), drawn directly: a page may show dozens of
// rings that all change every second, so each is a few plain elements without styles to compute
// and without an easing that would redraw it for a third of every second.
const BOX = 44;
const THICKNESS = 6;
const RADIUS = (BOX - THICKNESS) / 2;
const CIRCUMFERENCE = 2 * Math.PI * RADIUS;

/** The stroke offset of the ring's arc for `value` percent. */
export const ringOffset = (value: number) => (((100 - value) / 100) * CIRCUMFERENCE).toFixed(3);

export interface RingShapeProps {
  value: number;
  caption: string;
  size: number;
  /** For a ring redrawn in place (`WaitRing`). */
  arcRef?: Ref<SVGCircleElement>;
  captionRef?: Ref<HTMLSpanElement>;
}

export function RingShape({ value, caption, size, arcRef, captionRef }: RingShapeProps) {
  return (
    // A box of its own size: a new caption lays out the ring alone, not the table around it.
    <span role="timer" style={{ display: 'inline-flex', alignItems: 'center', gap: 8, width: size + 52, height: size, contain: 'strict' }}>
      <svg width={size} height={size} viewBox={`${BOX / 2} ${BOX / 2} ${BOX} ${BOX}`} aria-hidden="true">
        <circle
          ref={arcRef}
          cx={BOX}
          cy={BOX}
          r={RADIUS}
          fill="none"
          stroke={PRIMARY}
          strokeWidth={THICKNESS}
          strokeDasharray={CIRCUMFERENCE.toFixed(3)}
          strokeDashoffset={ringOffset(value)}
          transform={`rotate(-90 ${BOX} ${BOX})`}
        />
      </svg>
      <span ref={captionRef} style={{ fontSize: '0.875rem' }}>
        {caption}
      </span>
    </span>
  );
}

/** The time left of a command's wait: a ring of thickness 6 in the primary colour, the caption to its right. */
export const CountdownRing = memo(function CountdownRing({ secondsLeft = 0, total = 20, size = 36 }: CountdownRingProps) {
  return <RingShape value={ringValue(secondsLeft, total)} caption={ringCaption(secondsLeft)} size={size} />;
});
