// "Dissolution Container Position": the setting's solvent containers, read only.
import { Box, Chip, Typography } from '@mui/material';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { changeableText, containerSolvent, type ContainerRow } from './dissolutionCalibration.ts';

const value = (key: string, label: string) => ({ id: key, label, render: (r: ContainerRow) => displayText(r[key]) });

export function ContainerTab({ rows }: { rows: readonly ContainerRow[] }) {
  return (
    <Box>
      <Typography variant="h6">Dissolution Container Position</Typography>
      <Typography variant="body2" color="text.secondary" sx={{ mb: 2 }}>
        Configure solvent containers and their specifications
      </Typography>
      <RowsTable<ContainerRow>
        label="Container positions"
        rows={rows}
        rowKey={(r, i) => `${fieldText(r.position_id)}-${i}`}
        columns={[
          { id: 'position', label: 'Position', render: (r) => <Chip size="small" color="primary" label={displayText(r.position_id)} /> },
          {
            id: 'solvent',
            label: 'Solvent',
            render: (r) => {
              const text = containerSolvent(r);
              return <Chip size="small" color={text === 'Not set' ? 'default' : 'primary'} label={text} />;
            },
          },
          {
            id: 'changeable',
            label: 'Changeable',
            render: (r) => {
              const text = changeableText(r.changeable_yn);
              return <Chip size="small" color={text === 'Yes' ? 'success' : 'default'} label={text} />;
            },
          },
          { id: 'shape', label: 'Container Shape', render: (r) => (fieldText(r.container_shape) ? <Chip size="small" label={fieldText(r.container_shape)} /> : '-') },
          value('container_length', 'Container Length (mm)'),
          value('container_width', 'Container Width (mm)'),
          value('container_height', 'Container Height (mm)'),
          value('min_capacity', 'Min Capacity (ml)'),
          value('max_capacity', 'Max Capacity (ml)'),
        ]}
      />
    </Box>
  );
}
