// The frame of a detail tab: its add button (for users who may edit) above its table.
import type { ReactNode } from 'react';
import { Box, Button } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';

export function TabCard({ addLabel, onAdd, mayEdit, children }: { addLabel: string; onAdd(): void; mayEdit: boolean; children: ReactNode }) {
  return (
    <Box>
      {mayEdit && (
        <Box sx={{ display: 'flex', justifyContent: 'flex-end', mb: 2 }}>
          <Button variant="contained" startIcon={<AddIcon />} onClick={onAdd}>
            {addLabel}
          </Button>
        </Box>
      )}
      {children}
    </Box>
  );
}
