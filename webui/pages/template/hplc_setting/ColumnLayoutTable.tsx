// The changer's layout: a header per column-type group (its type, edited in place, and "RESET"),
// the positions, what each holds and its "SWITCH".
import { Box, Button, IconButton, MenuItem, Select, Stack, Table, TableBody, TableCell, TableContainer, TableRow, Tooltip, Typography } from '@mui/material';
import { alpha, useTheme } from '@mui/material/styles';
import EditIcon from '@mui/icons-material/Edit';
import { groupTone, imageUrl, type ColumnGroup, type ColumnTypeChoice, type GroupTypes, type PositionBarcode } from './columnChanger.ts';

export interface ColumnLayoutTableProps {
  groups: readonly ColumnGroup[];
  types: GroupTypes;
  /** Groups in edit mode. */
  editing: ReadonlySet<number>;
  choices: readonly ColumnTypeChoice[];
  barcodeAt(position: number): PositionBarcode;
  /** Editing is enabled: the layout takes clicks. */
  enabled: boolean;
  /** A change runs: "RESET" waits. */
  changing: boolean;
  /** The user may change the layout. */
  canChange: boolean;
  onEdit(group: number): void;
  onPick(group: number, typeId: string): void;
  onCancel(group: number): void;
  onSave(group: number): void;
  onReset(group: number): void;
  onSwitch(position: number): void;
}

export function ColumnLayoutTable(p: ColumnLayoutTableProps) {
  const theme = useTheme();
  const shade = (group: number) => alpha(theme.palette[groupTone(group)].main, 0.1);
  const shown = p.groups.filter((g) => g.count > 0);
  const anyEditing = p.editing.size > 0;
  return (
    <TableContainer sx={{ opacity: p.enabled ? 1 : 0.6, pointerEvents: p.enabled ? 'auto' : 'none' }} aria-disabled={!p.enabled}>
      <Table size="small" aria-label="Column layout">
        <TableBody>
          <TableRow>
            {shown.map((g) => {
              const type = p.types.get(g.number) ?? null;
              const inEdit = p.editing.has(g.number);
              return (
                <TableCell key={g.number} component="th" scope="colgroup" colSpan={g.count} align="center" data-group={g.number} sx={{ bgcolor: shade(g.number), borderRight: '1px solid', borderColor: 'divider' }}>
                  <Stack spacing={1} sx={{ alignItems: 'center' }}>
                    {p.canChange && (
                      <Button size="small" variant="outlined" color="error" disabled={!type || p.changing} onClick={() => p.onReset(g.number)}>
                        RESET
                      </Button>
                    )}
                    {inEdit ? (
                      <Stack direction="row" spacing={1} sx={{ alignItems: 'center' }}>
                        <Select
                          size="small"
                          displayEmpty
                          value={type?.typeId ?? ''}
                          onChange={(e) => p.onPick(g.number, String(e.target.value))}
                          inputProps={{ 'aria-label': `Column type of group ${g.number}` }}
                          sx={{ minWidth: 180 }}
                        >
                          <MenuItem value="" disabled>
                            Select Column Type
                          </MenuItem>
                          {p.choices.map((c) => (
                            <MenuItem key={c.id} value={c.id}>
                              {c.name}
                            </MenuItem>
                          ))}
                        </Select>
                        <Button size="small" onClick={() => p.onCancel(g.number)}>
                          Cancel
                        </Button>
                        <Button size="small" variant="contained" disabled={!type?.typeId} onClick={() => p.onSave(g.number)}>
                          Save
                        </Button>
                      </Stack>
                    ) : (
                      <Stack direction="row" spacing={1} sx={{ alignItems: 'center' }}>
                        {p.canChange && (
                          <Tooltip title="Edit Column Type">
                            <IconButton size="small" aria-label={`Edit Column Type of group ${g.number}`} onClick={() => p.onEdit(g.number)}>
                              <EditIcon fontSize="small" />
                            </IconButton>
                          </Tooltip>
                        )}
                        <Typography sx={{ fontWeight: 'bold' }}>{type?.typeName || '-'}</Typography>
                      </Stack>
                    )}
                  </Stack>
                </TableCell>
              );
            })}
          </TableRow>
          <TableRow>
            {shown.flatMap((g) =>
              g.positions.map((position) => (
                <TableCell key={position} align="center" data-position={position} sx={{ bgcolor: shade(g.number), fontWeight: 'bold' }}>
                  {`Col ${position}`}
                </TableCell>
              )),
            )}
          </TableRow>
          <TableRow>
            {shown.flatMap((g) =>
              g.positions.map((position) => {
                const b = p.barcodeAt(position);
                return (
                  <TableCell key={position} align="center" data-barcode={position}>
                    {b.hasBarcode || b.image ? (
                      <Stack spacing={0.5} sx={{ alignItems: 'center' }}>
                        {b.image && <Box component="img" src={imageUrl(b.image)} alt={b.barcode || `BC-${position}`} sx={{ height: 40, maxWidth: 120 }} />}
                        <Typography variant="caption">{b.barcode || `BC-${position}`}</Typography>
                      </Stack>
                    ) : (
                      <Typography variant="caption" color="text.secondary">
                        No barcode
                      </Typography>
                    )}
                  </TableCell>
                );
              }),
            )}
          </TableRow>
          {!anyEditing && p.canChange && (
            <TableRow>
              {shown.flatMap((g) =>
                g.positions.map((position) => (
                  <TableCell key={position} align="center">
                    <Button size="small" variant="contained" disabled={!p.types.get(g.number)} onClick={() => p.onSwitch(position)} aria-label={`SWITCH ${position}`}>
                      SWITCH
                    </Button>
                  </TableCell>
                )),
              )}
            </TableRow>
          )}
        </TableBody>
      </Table>
    </TableContainer>
  );
}
