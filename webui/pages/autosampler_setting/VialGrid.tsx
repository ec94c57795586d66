// "Vial Position Grid": one line per tray row, one cell per column. Plain cells styled once by
// the grid, so a tray of thousands of vials draws quickly.
import { memo } from 'react';
import { Box, Typography } from '@mui/material';
import { PRIMARY } from '../../core/ui/theme.ts';
import { vialGrid } from './samplerRules.ts';
import type { AutoSamplerValues } from '../../core/services/AutoSamplerSettingService.ts';

type Tray = Pick<AutoSamplerValues, 'total_row_vial' | 'total_column_vial' | 'total_row_active' | 'total_column_active'>;

export const VialGrid = memo(function VialGrid({ tray }: { tray: Tray }) {
  const rows = vialGrid(tray);
  return (
    <Box>
      <Box
        role="grid"
        aria-label="Vial positions"
        sx={{
          overflowX: 'auto',
          '& .vial-row': { display: 'flex', gap: '4px', mb: '4px' },
          '& .vial': { flex: '0 0 56px', height: 44, border: '1px solid #bdbdbd', borderRadius: '4px', fontSize: 12, display: 'flex', flexDirection: 'column', alignItems: 'center', justifyContent: 'center', bgcolor: '#fff', opacity: 0.5 },
          '& .vial.active': { bgcolor: PRIMARY, color: '#fff', borderColor: PRIMARY, opacity: 1 },
          '& .vial b': { fontWeight: 700 },
        }}
      >
        {rows.map((cells, r) => (
          <div className="vial-row" role="row" key={r}>
            {cells.map((c) => (
              <div className={c.active ? 'vial active' : 'vial'} role="gridcell" key={c.name} aria-label={`${c.name} ${c.active ? 'Active' : 'Empty'}`}>
                <b>{c.name}</b>
                <span>{c.active ? 'Active' : 'Empty'}</span>
              </div>
            ))}
          </div>
        ))}
      </Box>
      <Box sx={{ display: 'flex', gap: 3, mt: 2, alignItems: 'center' }}>
        <Box sx={{ display: 'flex', gap: 1, alignItems: 'center' }}>
          <Box sx={{ width: 16, height: 16, bgcolor: PRIMARY, borderRadius: '2px' }} />
          <Typography variant="body2">Active Vial</Typography>
        </Box>
        <Box sx={{ display: 'flex', gap: 1, alignItems: 'center' }}>
          <Box sx={{ width: 16, height: 16, border: '1px solid #bdbdbd', opacity: 0.5, borderRadius: '2px' }} />
          <Typography variant="body2">Empty Position</Typography>
        </Box>
      </Box>
    </Box>
  );
});
