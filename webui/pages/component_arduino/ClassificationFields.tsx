// The name and classification of a component type, with the panel explaining the two kinds.
import { Box, Chip, Paper, Stack, Typography } from '@mui/material';
import { SelectInput, TextInput, type FieldBinding } from '../../core/form/index.ts';
import { CLASSIFICATIONS, classificationColor, type ComponentForm } from './componentForm.ts';

export function ClassificationChip({ value }: { value: string }) {
  return <Chip size="small" label={value} color={classificationColor(value)} />;
}

export interface ClassificationFieldsProps {
  field<K extends keyof ComponentForm>(key: K): FieldBinding<ComponentForm[K]>;
}

export function ClassificationFields({ field }: ClassificationFieldsProps) {
  return (
    <Stack direction={{ xs: 'column', md: 'row' }} spacing={3}>
      <Stack spacing={2} sx={{ flex: 2 }}>
        <TextInput field={field('component_type_name')} label="Component Name" placeholder="Enter component name" upperCase />
        <SelectInput
          field={field('component_classification')}
          label="Component Classification"
          placeholder="Select classification"
          options={CLASSIFICATIONS.map((c) => ({
            value: c.value,
            label: (
              <Box>
                <Typography variant="body2">{c.value}</Typography>
                <Typography variant="caption" color="text.secondary">
                  {c.caption}
                </Typography>
              </Box>
            ),
          }))}
        />
      </Stack>
      <Paper variant="outlined" sx={{ flex: 1, p: 2 }}>
        <Typography variant="subtitle2" sx={{ mb: 1 }}>
          Classification Types:
        </Typography>
        {CLASSIFICATIONS.map((c) => (
          <Box key={c.value} sx={{ mb: 1 }}>
            <ClassificationChip value={c.value} />
            <Typography variant="body2" color="text.secondary">
              {c.explained}
            </Typography>
          </Box>
        ))}
      </Paper>
    </Stack>
  );
}
