// The sensor mappings of one position of a classification's instrument, with deletion.
import { useEffect, useState } from 'react';
import { Box, Button, Card, CardContent, IconButton, Stack, TextField, Tooltip, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import ArrowBackIcon from '@mui/icons-material/ArrowBack';
import DeleteIcon from '@mui/icons-material/Delete';
import { useNavigate } from 'react-router-dom';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { useRowsRead } from '../../core/list/useRowsRead.ts';
import { runWrite } from '../../core/notices/runWrite.ts';
import type { WriteNotices } from '../../core/notices/texts.ts';
import { MappingPositionService } from '../../core/services/MappingPositionService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { ConfirmDialog, useConfirm } from '../../core/ui/confirm.tsx';
import { displayText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { readSettingKeys, settingRoute } from '../setting/settingKeys.ts';
import { COLUMN_LABELS, mappingKey, type MappingFamily, type MappingRow } from './families.ts';

const DELETE: WriteNotices = { success: 'Mapping sensor deleted successfully', successFrom: 'none', serverError: 'Delete failed', networkError: 'An error occurred while deleting', failureFrom: 'error' };

const na = (v: unknown) => displayText(v, 'N/A');

export function SensorMappingListPage({ family }: { family: MappingFamily }) {
  return usePageGuard(family.view) ? <List family={family} /> : null;
}

function List({ family }: { family: MappingFamily }) {
  const navigate = useNavigate();
  const crumbs = useBreadcrumbs();
  const [keys] = useState(readSettingKeys);
  const [positionId] = useState(() => sessionStore.getItem(HandOverKey.positionId) ?? '');
  const known = Boolean(keys.classificationId && keys.processTypeId && positionId);
  const canEdit = hasAccess(family.setting);
  const mappings = useRowsRead<MappingRow>({
    load: () => MappingPositionService.getMappingPositionInstructionList(keys.classificationId, keys.processTypeId, positionId),
    notices: { networkError: 'Failed to get mapping sensor data' },
    autoLoad: false,
  });
  const { reload } = mappings;
  useEffect(() => {
    if (known) reload();
  }, [known, reload]);
  const confirm = useConfirm();
  const [deleting, setDeleting] = useState(false);
  const settings = settingRoute(keys.classificationId, family.settingsPage);

  const remove = (row: MappingRow) =>
    confirm.ask({
      title: 'Confirm Deletion',
      intro: 'Are you sure you want to delete this mapping sensor?',
      values: [
        { label: 'Purpose: ', value: na(row.purpose) },
        { label: 'Group Instruction ID:', value: na(row.group_instruction_id) },
        { label: 'Position Objective: ', value: na(row.position_objective) },
      ],
      question: 'This action cannot be undone.',
      actionLabel: 'Delete',
      actionColor: 'error',
      onConfirm: async () => {
        setDeleting(true);
        const result = await runWrite(() => MappingPositionService.deleteMappingPositionGroupInstruction(mappingKey(row)), DELETE);
        setDeleting(false);
        if (result.ok) reload();
      },
    });

  return (
    <Box>
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        {family.listBack && (
          <Tooltip title={family.listBack}>
            <IconButton aria-label={family.listBack} onClick={() => void navigate(settings)} sx={{ bgcolor: '#fff' }}>
              <ArrowBackIcon />
            </IconButton>
          </Tooltip>
        )}
        {crumbs.trail}
      </Stack>
      <PageHeader title="Mapping Sensor" description="Manage sensor mappings and group instructions" />
      <Card sx={{ mb: 3 }}>
        <CardContent>
          <Typography variant="h6" sx={{ mb: 2 }}>
            Configuration Information
          </Typography>
          <Box sx={{ display: 'grid', gridTemplateColumns: { xs: '1fr', md: 'repeat(3, 1fr)' }, gap: 2 }}>
            <TextField label="Factory Classification" value={`${keys.classificationId} - ${keys.classificationName}`} disabled />
            <TextField label="Process Type" value={`${keys.processTypeId} - ${keys.processTypeName}`} disabled />
            <TextField label="Position ID" value={positionId} disabled />
          </Box>
        </CardContent>
      </Card>
      <Card>
        <CardContent>
          <Box sx={{ display: 'flex', justifyContent: 'space-between', alignItems: 'center', mb: 2 }}>
            <Typography variant="h6">Group Instruction</Typography>
            {canEdit && (
              <Button variant="contained" startIcon={<AddIcon />} onClick={() => void navigate(`${settings}/mapping_sensor/add`)}>
                {family.addLabel}
              </Button>
            )}
          </Box>
          {mappings.loading ? (
            <Typography sx={{ py: 4, textAlign: 'center' }}>Loading mapping sensors...</Typography>
          ) : (
            <RowsTable<MappingRow>
              label="Mapping sensors"
              rows={mappings.rows}
              rowKey={(r, i) => `${na(r.group_instruction_id)}-${na(r.purpose)}-${i}`}
              empty={
                <>
                  <Typography>No mapping sensors found</Typography>
                  <Typography variant="body2" color="text.secondary">
                    {family.emptyHint}
                  </Typography>
                </>
              }
              columns={[
                ...family.columns.map((c) => ({ id: c, label: COLUMN_LABELS[c], render: (r: MappingRow) => na(r[c]) })),
                {
                  id: 'actions',
                  label: 'Actions',
                  render: (r: MappingRow) =>
                    canEdit && (
                      <Tooltip title="Delete">
                        <IconButton aria-label="Delete" color="error" size="small" onClick={() => remove(r)}>
                          <DeleteIcon />
                        </IconButton>
                      </Tooltip>
                    ),
                },
              ]}
            />
          )}
          {!mappings.loading && mappings.rows.length > 0 && (
            <Typography variant="body2" color="text.secondary" sx={{ mt: 1 }}>
              {`Showing ${mappings.rows.length} of ${mappings.total} items`}
            </Typography>
          )}
        </CardContent>
      </Card>
      <ConfirmDialog controller={confirm} />
      <ModalSpinner open={deleting} title="" message="" />
      {crumbs.backdrop}
    </Box>
  );
}
