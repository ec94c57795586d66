// "View Regulations": a template's three regulation lists, read-only.
import { useCallback, useEffect, useState } from 'react';
import {
  Box,
  Button,
  CircularProgress,
  Dialog,
  DialogActions,
  DialogContent,
  DialogTitle,
  Stack,
  Typography,
} from '@mui/material';
import { readOne } from '../../../core/services/envelope.ts';
import type { IndicatorEntry } from '../../../core/services/indicatorEntry.ts';
import { MachineArduinoTemplateService, type MachineArduinoTemplate } from '../../../core/services/MachineArduinoTemplateService.ts';
import { displayText } from '../../../core/ui/displayText.ts';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../../core/ui/RowsTable.tsx';
import { notify } from '../../../core/ui/notify.tsx';
import { useLatestRead } from '../../../core/ui/useLatestRead.ts';
import { regulationsOf, type Regulations } from './templateRules.ts';

const READ = {
  success: 'Success get data regulation',
  serverError: 'Server error: Failed to get data regulation',
  networkError: 'Network error: Failed to get data regulation',
};

const NONE: Regulations = { regulation_default: [], regulation_pin: [], regulation_limitation: [] };

export function RegulationsDialog({ classificationId, machineArduinoId, onClose }: { classificationId: string; machineArduinoId: string | null; onClose(): void }) {
  const [regs, setRegs] = useState<Regulations>(NONE);
  const [loading, setLoading] = useState(false);
  const latest = useLatestRead();
  const read = useCallback(
    async (id: string) => {
      const ticket = latest.begin();
      setLoading(true);
      setRegs(NONE);
      const result = await readOne<MachineArduinoTemplate>(MachineArduinoTemplateService.getMachineArduinoTemplateByID(classificationId, id), READ);
      if (!latest.isCurrent(ticket)) return;
      setLoading(false);
      setRegs(result.ok ? regulationsOf(result.value) : NONE);
      if (result.notice) notify(result.notice.kind, result.notice.text);
    },
    [latest, classificationId],
  );
  useEffect(() => {
    if (machineArduinoId) void read(machineArduinoId);
  }, [machineArduinoId, read]);

  return (
    <Dialog open={machineArduinoId !== null} onClose={onClose} maxWidth="md" fullWidth>
      <DialogTitle>
        Regulation Settings
        <Typography variant="body2" color="text.secondary">
          Review and manage system regulations for machine Arduino
        </Typography>
      </DialogTitle>
      <DialogContent>
        {loading ? (
          <Stack direction="row" spacing={2} sx={{ alignItems: 'center', py: 4, justifyContent: 'center' }}>
            <CircularProgress size={24} />
            <Typography>Loading regulation data...</Typography>
          </Stack>
        ) : (
          <Stack spacing={3}>
            <EntryTable title="Default Settings" entries={regs.regulation_default} withUnit />
            <EntryTable title="Pin Configuration" entries={regs.regulation_pin} />
            <EntryTable title="System Limitations" entries={regs.regulation_limitation} />
          </Stack>
        )}
      </DialogContent>
      <DialogActions>
        <Button variant="contained" onClick={onClose}>
          Close Regulations
        </Button>
      </DialogActions>
    </Dialog>
  );
}

function EntryTable({ title, entries, withUnit = false }: { title: string; entries: IndicatorEntry[]; withUnit?: boolean }) {
  const columns: Column<IndicatorEntry>[] = [
    { id: 'key', label: 'Parameter', render: (e) => displayText(e.indicator_key) },
    { id: 'value', label: 'Value', render: (e) => displayText(e.indicator_value) },
  ];
  if (withUnit) columns.push({ id: 'unit', label: 'Unit', render: (e) => displayText(e.indicator_unit) });
  return (
    <Box>
      <Typography variant="subtitle1" sx={{ fontWeight: 600, mb: 1 }}>
        {title}
      </Typography>
      <RowsTable columns={columns} rows={entries} rowKey={(e, i) => `${displayText(e.indicator_key, '')}-${i}`} label={title} />
    </Box>
  );
}
