// The level chip of a container or the filter: the level colours of the dissolution and filling
// pages, or the widget kit's named colours of the auto-preparation set-up page.
import { memo } from 'react';
import { Chip } from '@mui/material';
import { levelColour } from './reply.ts';

export type LevelPalette = 'level' | 'named';

export interface NamedLevelLook {
  color: 'success' | 'warning' | 'error' | 'default';
  variant: 'filled' | 'outlined';
}

/** "FULL" success, "FILLED" warning, "EMPTY" error, others plain; "filled" and "loading" outlined. */
export function namedLevelLook(level: unknown): NamedLevelLook {
  const word = typeof level === 'string' ? level.trim().toUpperCase() : '';
  const color = word === 'FULL' ? 'success' : word === 'FILLED' ? 'warning' : word === 'EMPTY' ? 'error' : 'default';
  const variant = word === 'FILLED' || word === 'LOADING' ? 'outlined' : 'filled';
  return { color, variant };
}

export interface LevelChipProps {
  /** The word shown as it stands ("ERROR" when empty). */
  level: string;
  /** Default 'level' (hex colours of the level word). */
  palette?: LevelPalette;
  /** With 'level': "LOADING" is blue (solvent-buffer filling details) rather than red. */
  loadingBlue?: boolean;
  size?: 'small' | 'medium';
  /**
   * Default true: the chip fades to a new colour (300 ms). False changes it at once: a table whose
   * levels change many times a second would otherwise restyle every fading chip on every frame.
   */
  fade?: boolean;
}

// The chip's own colour and shadow transition, left out.
const STILL = { transition: 'none' } as const;

export const LevelChip = memo(function LevelChip({ level, palette = 'level', loadingBlue = false, size = 'small', fade = true }: LevelChipProps) {
  const label = level === '' ? 'ERROR' : level;
  const still = fade ? undefined : STILL;
  if (palette === 'named') {
    const look = namedLevelLook(label);
    return <Chip label={label} size={size} color={look.color} variant={look.variant} sx={{ fontWeight: 600, ...still }} />;
  }
  const colours = levelColour(label, { loadingBlue });
  return <Chip label={label} size={size} sx={{ bgcolor: colours.background, color: colours.color, fontWeight: 600, ...still }} />;
});
