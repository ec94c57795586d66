// A filling-details page's history card: its heading over the paged history.
import type { ReactNode } from 'react';
import { Card, CardContent, Typography } from '@mui/material';
import { ListTable } from '../../core/list/ListTable.tsx';
import type { ListController } from '../../core/list/useListController.ts';
import { displayText } from '../../core/ui/displayText.ts';
import type { Column } from '../../core/ui/PagedTable.tsx';
import type { HistoryEntry } from './fillingDetails.ts';

export interface FillingHistoryCardProps<Row extends HistoryEntry> {
  title: string;
  list: ListController<Row>;
  columns: readonly Column<Row>[];
  /** Above the heading, such as the card's action button. */
  above?: ReactNode;
}

export function FillingHistoryCard<Row extends HistoryEntry>({ title, list, columns, above }: FillingHistoryCardProps<Row>) {
  return (
    <Card>
      <CardContent>
        {above}
        <Typography variant="h6" sx={{ mb: 2 }}>
          {title}
        </Typography>
        <ListTable list={list} columns={columns} rowKey={(r, i) => `${displayText(r.logid)}-${i}`} empty={{ title: 'No history data available' }} size="small" />
      </CardContent>
    </Card>
  );
}
