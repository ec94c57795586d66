// The level board: each level a card of module cards. In edit mode the modules are dragged within
// and between levels and a level can be put after the one under the pointer; outside it a module
// opens its dependencies. Levels and modules are memoised, so a drop redraws the two levels it touched.
import { memo, useCallback, type ReactNode } from 'react';
import { Box, Card, CardActionArea, CardContent, Chip, IconButton, Stack, Tooltip, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import { SortableGroups, type GroupSpot } from '../../../core/dnd/index.ts';
import type { BoardItem, BoardLevel } from './board.ts';

export interface LevelBoardProps {
  board: readonly BoardLevel[];
  editing: boolean;
  /** The group board names each level beside its position. */
  showNames: boolean;
  onMove(from: GroupSpot, to: GroupSpot): void;
  onInsertAfter(index: number): void;
  onOpen(item: BoardItem): void;
}

const itemsOf = (l: BoardLevel) => l.items;
const levelKey = (l: BoardLevel) => l.key;
const itemKey = (i: BoardItem) => i.data.key;

const ItemCard = memo(function ItemCard({ item, handle, editing, onOpen }: { item: BoardItem; handle: ReactNode; editing: boolean; onOpen(item: BoardItem): void }) {
  const body = (
    <Stack spacing={0.75} sx={{ flexGrow: 1, minWidth: 0 }}>
      <Typography sx={{ fontWeight: 600, overflowWrap: 'anywhere' }}>{item.name}</Typography>
      <Box sx={{ display: 'flex', gap: 0.5, flexWrap: 'wrap' }}>
        <Chip size="small" variant="outlined" color="primary" label={`Instruction ID: ${item.data.instruction_id}`} />
        <Chip size="small" variant="outlined" label={`Process Type: ${item.data.process_type_id} - ${item.data.process_type_name}`} />
      </Box>
    </Stack>
  );
  return (
    <Card variant="outlined" data-testid="level-item">
      {editing ? (
        <CardContent sx={{ display: 'flex', alignItems: 'center', gap: 1, py: 1, '&:last-child': { pb: 1 } }}>
          {handle}
          {body}
        </CardContent>
      ) : (
        <CardActionArea onClick={() => onOpen(item)}>
          <CardContent sx={{ py: 1, '&:last-child': { pb: 1 } }}>{body}</CardContent>
        </CardActionArea>
      )}
    </Card>
  );
});

interface LevelCardProps {
  level: BoardLevel;
  index: number;
  list: ReactNode;
  editing: boolean;
  showNames: boolean;
  onInsertAfter(index: number): void;
}

function LevelCard({ level, index, list, editing, showNames, onInsertAfter }: LevelCardProps) {
  return (
    <Card
      data-testid="board-level"
      sx={{
        mb: 2,
        // Offered on the level under the pointer (or holding the keyboard focus).
        '& .add-level': { opacity: 0 },
        '&:hover .add-level, &:focus-within .add-level': { opacity: 1 },
      }}
    >
      <CardContent>
        <Stack direction="row" spacing={1} sx={{ alignItems: 'center', mb: 1.5 }}>
          <Chip color="primary" label={`Level ${index + 1}`} />
          {showNames && <Typography sx={{ fontWeight: 600 }}>{level.name}</Typography>}
          <Box sx={{ flexGrow: 1 }} />
          {editing && (
            <Tooltip title="Add new level after this">
              <IconButton className="add-level" aria-label="Add new level after this" color="primary" onClick={() => onInsertAfter(index)}>
                <AddIcon />
              </IconButton>
            </Tooltip>
          )}
        </Stack>
        {list}
      </CardContent>
    </Card>
  );
}

export function LevelBoard({ board, editing, showNames, onMove, onInsertAfter, onOpen }: LevelBoardProps) {
  const renderItem = useCallback((item: BoardItem, _spot: GroupSpot, handle: ReactNode) => <ItemCard item={item} handle={handle} editing={editing} onOpen={onOpen} />, [editing, onOpen]);
  const renderGroup = useCallback(
    (level: BoardLevel, index: number, list: ReactNode) => <LevelCard level={level} index={index} list={list} editing={editing} showNames={showNames} onInsertAfter={onInsertAfter} />,
    [editing, showNames, onInsertAfter],
  );
  return (
    <SortableGroups<BoardLevel, BoardItem>
      groups={board}
      itemsOf={itemsOf}
      itemKey={itemKey}
      groupKey={levelKey}
      renderItem={renderItem}
      renderGroup={renderGroup}
      onMove={onMove}
      disabled={!editing}
    />
  );
}
