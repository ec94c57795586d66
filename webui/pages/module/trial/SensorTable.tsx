// The "SENSOR PROCESS TYPE" tab: the live readings of the last event that carried any.
import { memo } from 'react';
import { Button, Paper, Table, TableCell, TableContainer, TableHead, TableRow, Tooltip } from '@mui/material';
import { cell } from '../../../core/events/format.ts';
import { isPictureReading, pictureFileName, readingText } from '../../../core/events/sensors.ts';
import type { SensorReading } from '../../../core/events/types.ts';
import { LiveCell, LiveRow, LiveTableBody } from '../../../core/ui/LiveTableBody.tsx';

/** Saves a camera picture under the reading's name; only picture addresses are followed. */
async function downloadPicture(r: SensorReading): Promise<void> {
  const address = String(r.sensor_value ?? '');
  const name = pictureFileName(r.sub_component_type_name ?? '');
  let href = address;
  let revoke = false;
  if (/^https?:\/\//i.test(address)) {
    try {
      const blob = await (await fetch(address)).blob();
      href = URL.createObjectURL(blob);
      revoke = true;
    } catch {
      // A camera without CORS: the browser still saves or opens the address itself.
    }
  } else if (!/^data:image\//i.test(address)) {
    return;
  }
  const a = document.createElement('a');
  a.href = href;
  a.download = name;
  a.rel = 'noopener';
  document.body.appendChild(a);
  a.click();
  a.remove();
  if (revoke) setTimeout(() => URL.revokeObjectURL(href), 1000);
}

const SensorHead = memo(function SensorHead() {
  return (
    <TableHead>
      <TableRow>
        <TableCell>Sub Component Type</TableCell>
        <TableCell>Value</TableCell>
        <TableCell>Time</TableCell>
      </TableRow>
    </TableHead>
  );
});

export const SensorTable = memo(function SensorTable({ readings }: { readings: readonly SensorReading[] }) {
  return (
    <TableContainer component={Paper} variant="outlined">
      <Table size="small" aria-label="Sensor Process Type">
        <SensorHead />
        <LiveTableBody>
          {readings.map((r, i) => (
            <LiveRow key={`${r.sub_component_type_name ?? ''}-${i}`}>
              <LiveCell>{cell(r.sub_component_type_name)}</LiveCell>
              <LiveCell>
                {isPictureReading(r) ? (
                  <Tooltip title="Download Image">
                    <Button size="small" variant="outlined" onClick={() => void downloadPicture(r)}>
                      Download
                    </Button>
                  </Tooltip>
                ) : (
                  readingText(r)
                )}
              </LiveCell>
              <LiveCell>{cell(r.sensor_time)}</LiveCell>
            </LiveRow>
          ))}
        </LiveTableBody>
      </Table>
    </TableContainer>
  );
});
