import { Button, TableCell, TableRow, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import { emptyKeywordLine } from './paging.ts';

export interface EmptyTableTexts {
  /** Such as "No Companies Found". */
  title: string;
  /** Shown when no keyword is set, such as "No companies available in the system". */
  noneLine?: string;
  /** Such as "Add First Company"; shown only with `onAdd`. */
  addLabel?: string;
  /**
   * The line of a search that found nothing, such as "Try adjusting your search criteria": shown
   * instead of `No results found for "..."`, and without the add button (rows may exist).
   */
  keywordLine?: string;
  /** The title of a search that found nothing, in place of `title` (such as "No Matching Mappings Found"). */
  keywordTitle?: string;
  /** A button of a search that found nothing, such as "Clear Search"; shown only with `onClear`. */
  clearLabel?: string;
}

export interface EmptyTableRowProps extends EmptyTableTexts {
  colSpan: number;
  keyword?: string;
  onAdd?: () => void;
  onClear?: () => void;
}

export function EmptyTableRow({ colSpan, title, noneLine, keyword = '', addLabel, keywordLine, keywordTitle, clearLabel, onAdd, onClear }: EmptyTableRowProps) {
  const line =
    keyword && keywordLine !== undefined
      ? keywordLine
      : noneLine === undefined && !keyword
        ? undefined
        : emptyKeywordLine(keyword, noneLine ?? '');
  return (
    <TableRow>
      <TableCell colSpan={colSpan} align="center" sx={{ py: 6 }}>
        <Typography variant="h6">{keyword && keywordTitle !== undefined ? keywordTitle : title}</Typography>
        {line && (
          <Typography variant="body2" color="text.secondary">
            {line}
          </Typography>
        )}
        {keyword && clearLabel && onClear && (
          <Button variant="outlined" onClick={onClear} sx={{ mt: 2 }}>
            {clearLabel}
          </Button>
        )}
        {addLabel && onAdd && !(keyword && keywordLine !== undefined) && (
          <Button variant="contained" startIcon={<AddIcon />} onClick={onAdd} sx={{ mt: 2 }}>
            {addLabel}
          </Button>
        )}
      </TableCell>
    </TableRow>
  );
}
