// Typed columns of list tables, keyed by the row's own fields.
import type { ReactNode } from 'react';
import { Chip } from '@mui/material';
import type { PermissionId } from '../access/permissions.ts';
import { displayText } from '../ui/displayText.ts';
import type { ListColumn } from './ListPage.tsx';

export interface ColOptions {
  /** Shown only to users holding this id; the column is left out with its controls. */
  access?: PermissionId;
  align?: 'left' | 'center' | 'right';
  width?: number | string;
  /** Column key when two columns draw the same field (default: the field name). */
  id?: string;
}

/**
 * A column drawing `row[key]`: as text ("-" when empty or of an unexpected type) unless `render`
 * draws it, given the field's value and the row.
 */
export function col<Row>(
  key: keyof Row & string,
  label: ReactNode,
  render?: (value: Row[keyof Row & string], row: Row, index: number) => ReactNode,
  options: ColOptions = {},
): ListColumn<Row> {
  return {
    id: options.id ?? key,
    label,
    access: options.access,
    align: options.align,
    width: options.width,
    render: (row, index) => (render ? render(row[key], row, index) : displayText(row[key])),
  };
}

/** The "Actions" column: the row's buttons, each checking its own permission (`RowAction`). */
export function actionsCol<Row>(
  render: (row: Row, index: number) => ReactNode,
  options: ColOptions & { label?: ReactNode } = {},
): ListColumn<Row> {
  return {
    id: options.id ?? 'actions',
    label: options.label ?? 'Actions',
    access: options.access,
    align: options.align,
    width: options.width,
    render,
  };
}

/** A service value in a chip (record ids), drawn as text. */
export function ValueChip({ value, color = 'primary' }: { value: unknown; color?: 'primary' | 'default' | 'secondary' }) {
  return <Chip size="small" variant="outlined" color={color} label={displayText(value)} />;
}
