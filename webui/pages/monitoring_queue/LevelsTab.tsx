import { useState } from 'react';
import { Box, Button, Card, CardActionArea, CardContent, Chip, Collapse, IconButton, Stack, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import ExpandLessIcon from '@mui/icons-material/ExpandLess';
import ExpandMoreIcon from '@mui/icons-material/ExpandMore';
import { insertLevelAfter } from '../../core/board/levels.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { field } from './detailRows.ts';
import type { LevelCards } from './useModuleLevels.ts';

export function instructionCount(n: number): string {
  return `${n} instruction${n === 1 ? '' : 's'}`;
}

/** The classification's levels, read-only but for levels inserted on screen (never saved). */
export function LevelsTab({ cards, onChange }: { cards: LevelCards; onChange(cards: LevelCards): void }) {
  const [expanded, setExpanded] = useState<ReadonlySet<string>>(new Set());
  const [focused, setFocused] = useState<string | null>(null);
  const toggle = (id: string) =>
    setExpanded((open) => {
      const next = new Set(open);
      if (!next.delete(id)) next.add(id);
      return next;
    });

  return (
    <Box>
      <Stack direction="row" sx={{ alignItems: 'center', mb: 2, gap: 1 }}>
        <Box sx={{ flexGrow: 1 }}>
          <Typography variant="h6" component="h2">
            Instruction Level Simulation
          </Typography>
          <Typography variant="body2" color="text.secondary">
            View and analyze instruction-level simulation details
          </Typography>
        </Box>
        <Button
          variant="outlined"
          onClick={() => {
            setExpanded(new Set(cards.map((c) => c.id)));
            setFocused(cards[0]?.id ?? null);
          }}
        >
          Expand All
        </Button>
        <Button variant="outlined" onClick={() => setExpanded(new Set())}>
          Collapse All
        </Button>
      </Stack>
      <Stack spacing={1.5}>
        {cards.map((card, k) => {
          const open = expanded.has(card.id);
          return (
            <Card
              key={`${card.id}-${k}`}
              data-level-id={card.id}
              variant="outlined"
              sx={{
                borderColor: focused === card.id ? 'primary.main' : undefined,
                borderWidth: focused === card.id ? 2 : 1,
                // Offered while the pointer (or the keyboard focus) is on the card.
                '& .add-level': { opacity: 0 },
                '&:hover .add-level, &:focus-within .add-level': { opacity: 1 },
              }}
            >
              <Stack direction="row" sx={{ alignItems: 'center' }}>
                <CardActionArea onClick={() => toggle(card.id)} aria-expanded={open} sx={{ flexGrow: 1 }}>
                  <CardContent sx={{ display: 'flex', alignItems: 'center', gap: 2 }}>
                    <Chip color="primary" label={k + 1} />
                    <Box sx={{ flexGrow: 1 }}>
                      <Typography variant="subtitle1" sx={{ fontWeight: 700 }}>
                        {card.name}
                      </Typography>
                      <Typography variant="body2" color="text.secondary">
                        {instructionCount(card.items.length)}
                      </Typography>
                    </Box>
                    {open ? <ExpandLessIcon /> : <ExpandMoreIcon />}
                  </CardContent>
                </CardActionArea>
                <IconButton
                  className="add-level"
                  aria-label="Add New Level After This"
                  title="Add New Level After This"
                  onClick={() => onChange(insertLevelAfter(cards, k))}
                  sx={{ mr: 1 }}
                >
                  <AddIcon />
                </IconButton>
              </Stack>
              <Collapse in={open} unmountOnExit>
                <Stack spacing={0.5} sx={{ px: 2, pb: 2 }}>
                  {card.items.map((item) => (
                    <Stack key={item.id} data-item-id={item.id} direction="row" spacing={1} sx={{ alignItems: 'center' }}>
                      <Typography variant="body2">{item.name}</Typography>
                      {field(item.data, 'process_type_name') && <Chip size="small" variant="outlined" label={displayText(field(item.data, 'process_type_name'))} />}
                    </Stack>
                  ))}
                </Stack>
              </Collapse>
            </Card>
          );
        })}
      </Stack>
    </Box>
  );
}
