import { Box, TextField, Typography } from '@mui/material';
import { ChoiceInput } from '../../core/form/ChoiceInput.tsx';
import type { FactoryChoice } from '../../core/session/keys.ts';

export interface FactoryChoiceRowProps {
  /** The client wording of a word ("Factory" reads "Machine Set" for this role). */
  term(text: string): string;
  /** The screen opened with a stored factory: it is shown, not chosen. */
  fixed: boolean;
  choice: FactoryChoice | null;
  options: readonly FactoryChoice[];
  loading: boolean;
  onChoose(choice: FactoryChoice | null): void;
}

/** The client administrator's working factory: shown when stored, else picked from the company's list. */
export function FactoryChoiceRow({ term, fixed, choice, options, loading, onChoose }: FactoryChoiceRowProps) {
  const word = term('Factory');
  const name = choice ? choice.factory_name || choice.factory_id : '';
  return (
    <Box sx={{ display: 'flex', alignItems: 'center', gap: 2, mb: 2, flexWrap: 'wrap' }}>
      <Typography variant="subtitle1" sx={{ fontWeight: 700 }}>
        {choice ? `Selected ${word}: ${name}` : `PLEASE SELECT ${term('FACTORY')} TO SEE DATA`}
      </Typography>
      <Box sx={{ width: 360 }}>
        {fixed ? (
          <TextField fullWidth size="small" disabled label={`Selected ${word}`} value={name} />
        ) : (
          <ChoiceInput<FactoryChoice>
            field={{ value: choice?.factory_id ?? '', onChange: (id) => id === '' && onChoose(null) }}
            label={`Select ${word}`}
            required
            size="small"
            clearable
            loading={loading}
            options={options}
            optionKey={(o) => o.factory_id}
            optionLabel={(o) => o.factory_name}
            onPick={onChoose}
          />
        )}
      </Box>
    </Box>
  );
}
