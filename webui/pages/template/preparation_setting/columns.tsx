// The preparation containers' columns, shared by the set-up and details pages.
import { Typography } from '@mui/material';
import { displayText } from '../../../core/ui/displayText.ts';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { classificationText, specificSolventText, type PrepContainer } from './preparation.ts';

const text = (v: unknown) => displayText(v);

export const CONTAINER_COLUMNS: Column<PrepContainer>[] = [
  { id: 'position_id', label: 'Position ID', render: (r) => text(r.position_id) },
  { id: 'classification', label: 'Solvent Classification', render: classificationText },
  { id: 'specific', label: 'Specific Solvent', render: specificSolventText },
  {
    id: 'changeable',
    label: 'Changeable',
    render: (r) => (
      <Typography component="span" variant="body2" sx={{ fontWeight: 600, color: r.changeableyn === 'Y' ? 'success.main' : 'error.main' }}>
        {r.changeableyn === 'Y' ? 'Yes' : 'No'}
      </Typography>
    ),
  },
  { id: 'total_pump', label: 'Total Pump', render: (r) => text(r.total_pump) },
  { id: 'hose_length', label: 'Hose Length (mm)', render: (r) => text(r.hose_length) },
  { id: 'hose_diameter', label: 'Hose Diameter (mm)', render: (r) => text(r.hose_diameter) },
  { id: 'volume_capacity_per_ml', label: 'Volume Capacity (ml)', render: (r) => text(r.volume_capacity_per_ml) },
  { id: 'min_capacity', label: 'Min Capacity (ml)', render: (r) => text(r.min_capacity) },
  { id: 'max_capacity', label: 'Max Capacity (ml)', render: (r) => text(r.max_capacity) },
];

