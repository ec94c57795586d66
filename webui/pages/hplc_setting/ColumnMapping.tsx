// "Column Position Mapping": one cell per lettered position in its group's colour, and one cell
// per group spanning its positions with the group's column name.
import { Card, CardContent, Table, TableBody, TableCell, TableRow, Typography } from '@mui/material';
import { columnColour, columnGroups, columnLetter, countOf, groupColour, groupName } from './columnLayout.ts';

export interface ColumnMappingProps {
  total: unknown;
  types: unknown;
  names: ReadonlyMap<number, string>;
}

export function ColumnMapping({ total, types, names }: ColumnMappingProps) {
  const count = countOf(total);
  const groups = columnGroups(total, types);
  const positions = Array.from({ length: count }, (_, i) => i + 1);
  return (
    <Card sx={{ mb: 3 }}>
      <CardContent>
        <Typography variant="h6" sx={{ mb: 2 }}>
          Column Position Mapping
        </Typography>
        <Table size="small" aria-label="Column position mapping" sx={{ tableLayout: 'fixed', '& td': { border: '1px solid #e0e0e0', textAlign: 'center' } }}>
          <TableBody>
            <TableRow>
              {positions.map((p) => (
                <TableCell key={p} sx={{ bgcolor: columnColour(p, groups), fontWeight: 700 }} data-column={columnLetter(p)}>
                  {columnLetter(p)}
                </TableCell>
              ))}
            </TableRow>
            {groups.length > 0 && (
              <TableRow>
                {groups.map((g) => (
                  <TableCell key={g.number} colSpan={g.size} sx={{ bgcolor: groupColour(g.number) }} data-group={g.number}>
                    {groupName(g, names)}
                  </TableCell>
                ))}
              </TableRow>
            )}
          </TableBody>
        </Table>
      </CardContent>
    </Card>
  );
}
