// "Process Specifications": the classification's general specification for the process type of
// the settings page, with its own editor. Always shown, whatever the user's SETTING_ ids.
import { useEffect, useState } from 'react';
import { Box, Button, Card, CardContent, TextField, Typography } from '@mui/material';
import { useRowsRead } from '../../core/list/useRowsRead.ts';
import { runWrite } from '../../core/notices/runWrite.ts';
import type { ReadNotices, WriteNotices } from '../../core/notices/texts.ts';
import { ProcessTypeService, type ProcessSpecification } from '../../core/services/ProcessTypeService.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { notify } from '../../core/ui/notify.tsx';
import { takeTyped } from '../../core/ui/search.tsx';
import { useBusyReport } from '../../core/ui/useBusyReport.ts';

const LOAD: ReadNotices = {
  success: 'Successfully get specification data',
  serverError: 'Server error: Failed to get general specification',
  networkError: 'Network error: Failed to get general specification',
  notFoundCase: false,
};
const SAVE: WriteNotices = {
  success: 'Successfully updated general specification',
  serverError: 'Server error: Failed to save general specification',
  networkError: 'Network error: Failed to save general specification',
  failureFrom: 'error',
  successFrom: 'none',
};
export const EMPTY_SPECIFICATION = 'Specification cannot be empty';

export interface ProcessSpecificationCardProps {
  classificationId: string;
  processTypeId: string;
  processTypeName: string;
  userId: string;
  /** The page's keys are known. */
  ready: boolean;
  onBusy?(busy: boolean): void;
}

export function ProcessSpecificationCard({ classificationId, processTypeId, processTypeName, userId, ready, onBusy }: ProcessSpecificationCardProps) {
  const spec = useRowsRead<ProcessSpecification>({
    load: () => ProcessTypeService.getFactoryClassificationDetail(classificationId, processTypeId, '', { page: 0, limit: 5 }),
    notices: LOAD,
    shape: 'errorMessage',
    emptyNotice: { kind: 'info', text: 'Specification data not found' },
    autoLoad: false,
  });
  const { reload } = spec;
  useEffect(() => {
    if (ready) reload();
  }, [ready, reload]);
  const [editing, setEditing] = useState(false);
  const [text, setText] = useState('');
  const [saving, setSaving] = useState(false);
  useBusyReport(onBusy ?? (() => undefined), spec.loading || saving);
  const shown = fieldText(spec.rows[0]?.general_specification);

  const save = useDebouncedAction(async (value: string) => {
    setSaving(true);
    const result = await runWrite(
      () => ProcessTypeService.saveGeneralSpecificationPerProcessType({ classification_id: classificationId, process_type_id: processTypeId, general_specification: value, user_id: userId }),
      SAVE,
    );
    setSaving(false);
    if (result.ok) {
      setEditing(false);
      spec.reload();
    }
  });

  return (
    <Card sx={{ mb: 3 }}>
      <CardContent>
        <Box sx={{ display: 'flex', justifyContent: 'space-between', alignItems: 'center', mb: 2 }}>
          <Typography variant="h6">Process Specifications</Typography>
          {!editing && (
            <Button
              variant="outlined"
              onClick={() => {
                setText(shown);
                setEditing(true);
              }}
            >
              Edit Specification
            </Button>
          )}
        </Box>
        <Box sx={{ display: 'grid', gap: 2 }}>
          <TextField label="Process Type" value={`${processTypeId} - ${processTypeName}`} disabled fullWidth />
          {editing ? (
            <TextField
              label="General Specification"
              placeholder="Enter process specifications..."
              multiline
              rows={4}
              fullWidth
              value={text}
              onChange={(e) => setText(takeTyped(e.target, true))}
            />
          ) : (
            <TextField label="General Specification" multiline rows={4} fullWidth disabled value={shown || 'No specification available'} />
          )}
        </Box>
        {editing && (
          <Box sx={{ display: 'flex', justifyContent: 'flex-end', gap: 1, mt: 2 }}>
            <Button
              variant="outlined"
              onClick={() => {
                setEditing(false);
                spec.reload();
              }}
            >
              Cancel
            </Button>
            <Button
              variant="contained"
              disabled={saving}
              onClick={() => {
                if (text.trim() === '') {
                  notify('error', EMPTY_SPECIFICATION);
                  return;
                }
                save(text);
              }}
            >
              Save Specification
            </Button>
          </Box>
        )}
      </CardContent>
    </Card>
  );
}
