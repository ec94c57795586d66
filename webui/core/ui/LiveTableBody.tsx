// A table body for tables that redraw many times a second (live event channels). Its rows and
// cells are plain elements styled once by the body, as small MUI body cells look, instead of one
// styled component per cell: a row update then costs no style work per cell.
import type { HTMLAttributes, TdHTMLAttributes } from 'react';
import { TableBody } from '@mui/material';
import { styled } from '@mui/material/styles';

const ROW = 'MuiTableRow-root MuiTableRow-hover live-row';
const CELL = 'MuiTableCell-root MuiTableCell-body MuiTableCell-sizeSmall live-cell';

export const LiveTableBody = styled(TableBody)(({ theme }) => ({
  '& > tr.live-row': { color: 'inherit', display: 'table-row', verticalAlign: 'middle', outline: 0 },
  '& > tr.live-row:hover': { backgroundColor: theme.palette.action.hover },
  '& > tr.live-row > td.live-cell': {
    ...theme.typography.body2,
    display: 'table-cell',
    verticalAlign: 'inherit',
    borderBottom: `1px solid ${
      theme.palette.mode === 'light' ? theme.lighten(theme.alpha(theme.palette.divider, 1), 0.88) : theme.darken(theme.alpha(theme.palette.divider, 1), 0.68)
    }`,
    textAlign: 'left',
    padding: '6px 16px',
    color: theme.palette.text.primary,
  },
}));

/** A body row of a `LiveTableBody`. */
export function LiveRow({ className, ...rest }: HTMLAttributes<HTMLTableRowElement>) {
  return <tr className={className ? `${ROW} ${className}` : ROW} {...rest} />;
}

/** A body cell of a `LiveTableBody`. */
export function LiveCell({ className, ...rest }: TdHTMLAttributes<HTMLTableCellElement>) {
  return <td className={className ? `${CELL} ${className}` : CELL} {...rest} />;
}
