// The compartment sensor cards of a trial: the last average with its unit, coloured by the
// sensor's range, and the outliers in "DETAIL SENSOR COMPARTMENT".
import { memo, useState } from 'react';
import { Box, Button, Card, CardContent, Dialog, DialogActions, DialogContent, DialogTitle, Grid, Typography } from '@mui/material';
import { trialTime } from '../../core/events/format.ts';
import type { SensorCompartmentCard } from '../../core/services/InstructionArduinoService.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { cardTone, sensorUnit, type CardTone } from './trialRules.ts';

type Outlier = NonNullable<SensorCompartmentCard['outlier_details']>[number];

const EDGE: Record<CardTone, string> = { in: '4px solid', out: '4px solid', none: '1px solid' };
const EDGE_COLOUR: Record<CardTone, string> = { in: 'success.main', out: 'error.main', none: 'grey.400' };
const VALUE_COLOUR: Record<CardTone, string | undefined> = { in: 'success.main', out: 'error.main', none: undefined };

const OUTLIER_COLUMNS = [
  { id: 'value', label: 'Outlier Value', render: (o: Outlier) => displayText(o.outlier_value) },
  { id: 'time', label: 'Outlier Time', render: (o: Outlier) => displayText(o.outlier_time) },
];

function valueText(v: unknown): string {
  return v === undefined || v === null ? '' : String(v);
}

const SensorCard = memo(function SensorCard({ card, extended, onDetail }: { card: SensorCompartmentCard; extended: boolean; onDetail(card: SensorCompartmentCard): void }) {
  const tone = cardTone(card);
  const unit = sensorUnit(card.component_type_name);
  const value = valueText(card.last_average_value);
  const line = (label: string, v: string) => <Typography variant="body2">{`${label} ${v}`}</Typography>;
  return (
    <Card variant="outlined" sx={{ border: EDGE[tone], borderColor: EDGE_COLOUR[tone], height: '100%' }} data-testid="sensor-card" data-tone={tone}>
      <CardContent>
        <Typography variant="subtitle1" sx={{ fontWeight: 700 }}>{`${valueText(card.factory_compartment_name)} - ${valueText(card.component_type_name)}`}</Typography>
        <Typography variant="body2">
          {'Last Average Value: '}
          <Box component="span" sx={{ color: VALUE_COLOUR[tone], fontWeight: 700 }} data-testid="sensor-value">
            {unit ? `${value} ${unit}` : value}
          </Box>
        </Typography>
        {extended && (
          <>
            {line('Min Sensor Value:', valueText(card.min_sensor_value))}
            {line('Max Sensor Value:', valueText(card.max_sensor_value))}
            {line('Last Outlier Value:', valueText(card.last_outlier_value))}
            {line('Last Outlier Time:', trialTime(valueText(card.last_outlier_time)))}
            {line('Start Time:', trialTime(card.start_at))}
            {line('Finish Time:', trialTime(card.finish_at))}
          </>
        )}
        <Typography variant="body2">{`Interval: ${valueText(card.interval)} s`}</Typography>
        <Button size="small" sx={{ mt: 1 }} onClick={() => onDetail(card)}>
          Detail
        </Button>
      </CardContent>
    </Card>
  );
});

export interface SensorCompartmentCardsProps {
  cards: readonly SensorCompartmentCard[];
  /** The formula trial's cards add the range, the last outlier and the times. */
  extended?: boolean;
}

export const SensorCompartmentCards = memo(function SensorCompartmentCards({ cards, extended = false }: SensorCompartmentCardsProps) {
  const [detail, setDetail] = useState<SensorCompartmentCard | null>(null);
  const outliers = Array.isArray(detail?.outlier_details) ? detail.outlier_details.filter((o) => typeof o === 'object' && o !== null) : [];
  return (
    <>
      {cards.length === 0 ? (
        <Typography color="text.secondary" sx={{ py: 2 }}>
          No Sensor Compartment
        </Typography>
      ) : (
        <Grid container spacing={2}>
          {cards.map((c, i) => (
            <Grid key={`${valueText(c.sub_component_type_name)}-${i}`} size={{ xs: 12, sm: 6, md: 4 }}>
              <SensorCard card={c} extended={extended} onDetail={setDetail} />
            </Grid>
          ))}
        </Grid>
      )}
      <Dialog open={detail !== null} onClose={() => setDetail(null)} fullWidth maxWidth="sm">
        <DialogTitle>DETAIL SENSOR COMPARTMENT</DialogTitle>
        <DialogContent>
          <RowsTable label="Outliers" columns={OUTLIER_COLUMNS} rows={outliers} rowKey={(_, i) => String(i)} empty="No Outlier" />
        </DialogContent>
        <DialogActions>
          <Button onClick={() => setDetail(null)}>Close</Button>
        </DialogActions>
      </Dialog>
    </>
  );
});
