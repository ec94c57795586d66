// The level board: levels as folds of item cards; in edit mode items are dragged within and
// between levels, added and deleted. Cards and levels are memoised so a move redraws what moved.
import { memo, useCallback, type ReactNode } from 'react';
import { Accordion, AccordionDetails, AccordionSummary, Box, Card, CardContent, Chip, IconButton, Stack, Tooltip, Typography } from '@mui/material';
import ExpandMoreIcon from '@mui/icons-material/ExpandMore';
import AddIcon from '@mui/icons-material/Add';
import DeleteIcon from '@mui/icons-material/Delete';
import type { GroupSpot } from '../../core/dnd/moveBetween.ts';
import { SortableGroups } from '../../core/dnd/SortableGroups.tsx';
import { complexity, type BoardItem, type BoardLevel } from './board.ts';

export interface LevelBoardProps {
  board: readonly BoardLevel[];
  editing: boolean;
  onMove(from: GroupSpot, to: GroupSpot): void;
  onAddItem(level: number): void;
  onDeleteLevel(level: number): void;
  onDeleteItem(key: string): void;
  onOpen(item: BoardItem): void;
}

const itemsOf = (l: BoardLevel) => l.items;
const levelKey = (l: BoardLevel) => l.key;
const itemKey = (i: BoardItem) => i.key;

function IdChips({ label, ids }: { label: string; ids: readonly string[] }) {
  if (ids.length === 0) return null;
  return (
    <Box sx={{ display: 'flex', alignItems: 'center', flexWrap: 'wrap', gap: 0.5 }}>
      <Typography variant="caption" sx={{ fontWeight: 'bold' }}>
        {label}
      </Typography>
      {ids.map((id, k) => (
        <Chip key={`${id}-${k}`} size="small" variant="outlined" label={id} />
      ))}
    </Box>
  );
}

// Drawn again only when the item itself changes, not when it moves.
interface ItemCardProps {
  item: BoardItem;
  handle: ReactNode;
  editing: boolean;
  onOpen(item: BoardItem): void;
  onDelete(key: string): void;
}

const ItemCard = memo(function ItemCard({ item, handle, editing, onOpen, onDelete }: ItemCardProps) {
  const c = complexity(item);
  return (
    <Card variant="outlined" data-testid="board-item" onClick={() => onOpen(item)} sx={{ cursor: 'pointer' }}>
      <CardContent sx={{ display: 'flex', gap: 1, '&:last-child': { pb: 2 } }}>
        {editing && <Box onClick={(e) => e.stopPropagation()}>{handle}</Box>}
        <Stack spacing={0.75} sx={{ flexGrow: 1, minWidth: 0 }}>
          <Box sx={{ display: 'flex', alignItems: 'center', gap: 1, flexWrap: 'wrap' }}>
            <Typography sx={{ fontWeight: 'bold' }}>{item.name}</Typography>
            <Chip size="small" color={c.color} label={c.label} />
          </Box>
          <Typography variant="body2" color="text.secondary">
            {item.description}
          </Typography>
          <Box sx={{ display: 'flex', gap: 0.5, flexWrap: 'wrap' }}>
            <Chip size="small" label={`ID: ${item.instruction_id}`} />
            <Chip size="small" label={`Process: ${item.process_type_name}`} />
          </Box>
          <IdChips label="Depends on:" ids={item.before} />
          <IdChips label="Leads to:" ids={item.after} />
        </Stack>
        {editing && (
          <Tooltip title="Delete Instruction">
            <IconButton
              aria-label="Delete Instruction"
              color="error"
              size="small"
              onClick={(e) => {
                e.stopPropagation();
                onDelete(item.key);
              }}
              sx={{ alignSelf: 'flex-start' }}
            >
              <DeleteIcon fontSize="small" />
            </IconButton>
          </Tooltip>
        )}
      </CardContent>
    </Card>
  );
});

interface LevelFoldProps {
  level: BoardLevel;
  index: number;
  list: ReactNode;
  editing: boolean;
  onAddItem(level: number): void;
  onDeleteLevel(level: number): void;
}

const LevelFold = memo(function LevelFold({ level, index, list, editing, onAddItem, onDeleteLevel }: LevelFoldProps) {
  return (
    <Accordion defaultExpanded disableGutters data-testid="board-level">
      {/* The level's buttons sit beside its head, not inside the head's own button. */}
      <Box sx={{ display: 'flex', alignItems: 'center' }}>
        <AccordionSummary expandIcon={<ExpandMoreIcon />} sx={{ flexGrow: 1, minWidth: 0 }}>
          <Box sx={{ display: 'flex', alignItems: 'center', gap: 1.5, flexWrap: 'wrap' }}>
            <Chip color="primary" label={`Level ${index + 1}`} />
            <Box sx={{ minWidth: 0 }}>
              <Typography sx={{ fontWeight: 'bold' }}>{level.name}</Typography>
              <Typography variant="body2" color="text.secondary">
                {level.description}
              </Typography>
            </Box>
            <Chip size="small" variant="outlined" label={`${level.items.length} instructions`} />
          </Box>
        </AccordionSummary>
        {editing && (
          <Box sx={{ px: 1, display: 'flex' }}>
            <Tooltip title="Add Instruction">
              <IconButton aria-label="Add Instruction" color="primary" size="small" onClick={() => onAddItem(index)}>
                <AddIcon fontSize="small" />
              </IconButton>
            </Tooltip>
            <Tooltip title="Delete Level">
              <IconButton aria-label="Delete Level" color="error" size="small" onClick={() => onDeleteLevel(index)}>
                <DeleteIcon fontSize="small" />
              </IconButton>
            </Tooltip>
          </Box>
        )}
      </Box>
      <AccordionDetails>{list}</AccordionDetails>
    </Accordion>
  );
});

export function LevelBoard({ board, editing, onMove, onAddItem, onDeleteLevel, onDeleteItem, onOpen }: LevelBoardProps) {
  const renderItem = useCallback(
    (item: BoardItem, _spot: GroupSpot, handle: ReactNode) => <ItemCard item={item} handle={handle} editing={editing} onOpen={onOpen} onDelete={onDeleteItem} />,
    [editing, onOpen, onDeleteItem],
  );
  const renderGroup = useCallback(
    (level: BoardLevel, index: number, list: ReactNode) => <LevelFold level={level} index={index} list={list} editing={editing} onAddItem={onAddItem} onDeleteLevel={onDeleteLevel} />,
    [editing, onAddItem, onDeleteLevel],
  );
  return (
    <Stack spacing={2}>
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
    </Stack>
  );
}
