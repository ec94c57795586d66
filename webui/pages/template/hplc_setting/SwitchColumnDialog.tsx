// The switch dialog of one position: the labelled columns of the group's type, their labels
// generated and printed here, and the one chosen to mount at the position.
import { useState } from 'react';
import { Badge, Box, Button, Dialog, DialogActions, DialogContent, DialogTitle, Stack, TextField, Typography } from '@mui/material';
import SearchIcon from '@mui/icons-material/Search';
import { ListTable } from '../../../core/list/ListTable.tsx';
import { useListController } from '../../../core/list/useListController.ts';
import { writeResult } from '../../../core/services/envelope.ts';
import { HplcColumnPositionService, type HplcBarcodeRecord } from '../../../core/services/HplcColumnPositionService.ts';
import { fieldText } from '../../../core/ui/displayText.ts';
import { notify } from '../../../core/ui/notify.tsx';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { imageUrl, isCreatedToday, type ColumnTypeChoice } from './columnChanger.ts';
import type { LabelToPrint } from './PrintInstructionsDialog.tsx';

export const SWITCH_PAGE_SIZES = [5] as const;

export interface SwitchColumnDialogProps {
  position: number;
  typeName: string;
  choices: readonly ColumnTypeChoice[];
  companyId: string;
  userId: string;
  onPrint(label: LabelToPrint): void;
  /** Mounts the chosen record; resolves false when it failed (the dialog stays). */
  onSave(chosen: HplcBarcodeRecord, listed: readonly HplcBarcodeRecord[]): Promise<boolean>;
  onClose(): void;
}

export function SwitchColumnDialog({ position, typeName, choices, companyId, userId, onPrint, onSave, onClose }: SwitchColumnDialogProps) {
  const [chosen, setChosen] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const list = useListController<HplcBarcodeRecord>({
    load: ({ keyword, page, limit }) => HplcColumnPositionService.getSwitchBarcodeColumn<HplcBarcodeRecord>(companyId, typeName, keyword, { page, limit }),
    notices: { notFound: 'No switch column data found', notFoundAsInfo: true, serverError: 'Failed to load barcodes', networkError: 'Failed to load barcodes' },
    searchNotices: { serverError: 'Failed to search barcodes', networkError: 'Failed to search barcodes' },
    pageNotices: { serverError: 'Failed to load page', networkError: 'Failed to load page' },
    emptyNotice: { kind: 'info', text: 'No switch column data found' },
    pageSizes: SWITCH_PAGE_SIZES,
    keepRowsOnNetworkError: true,
  });

  const generate = async () => {
    const type = choices.find((c) => c.name === typeName);
    if (!typeName || !type) {
      notify('error', 'Choose column type first');
      return;
    }
    setBusy(true);
    const result = await writeResult(HplcColumnPositionService.generateBarcodeImage({ company_id: companyId, hplc_type_name: type.name, user_id: userId }), {
      serverError: 'Failed to generate barcode',
      networkError: 'Failed to generate barcode',
      failureFrom: 'none',
    });
    setBusy(false);
    if (!result.ok) {
      notify('error', result.text);
      return;
    }
    list.reload();
    notify('success', 'Barcode generated and refreshed');
  };

  const save = async () => {
    const record = list.rows.find((r) => fieldText(r.barcode) === chosen);
    // Chosen on another page of the list, or gone after a reload.
    if (!record) {
      notify('error', 'Selected barcode not found');
      return;
    }
    setBusy(true);
    const done = await onSave(record, list.rows);
    setBusy(false);
    if (done) onClose();
  };

  const columns: Column<HplcBarcodeRecord>[] = [
    {
      id: 'image',
      label: 'Barcode',
      render: (r) => {
        const image = fieldText(r.barcode_image_base64);
        if (!image) return 'No barcode';
        const img = <Box component="img" src={imageUrl(image)} alt={fieldText(r.barcode) || 'Barcode'} sx={{ height: 48, maxWidth: 160 }} />;
        return isCreatedToday(r.created_at) ? (
          <Badge badgeContent="NEW!" color="error">
            {img}
          </Badge>
        ) : (
          img
        );
      },
    },
    { id: 'barcode', label: 'Barcode Number', render: (r) => fieldText(r.barcode) || `BC-${position}` },
    {
      id: 'action',
      label: 'Action',
      render: (r) => {
        const code = fieldText(r.barcode);
        const isChosen = chosen !== null && code === chosen;
        return (
          <Stack direction="row" spacing={1}>
            <Button
              size="small"
              variant="outlined"
              onClick={() => {
                const image = fieldText(r.barcode_image_base64);
                if (!image) notify('error', 'No barcode image available');
                else onPrint({ image, barcode: code });
              }}
            >
              Print
            </Button>
            <Button size="small" variant={isChosen ? 'contained' : 'outlined'} color={isChosen ? 'success' : 'primary'} onClick={() => setChosen(isChosen ? null : code)}>
              {isChosen ? 'CHOSEN' : 'Choose'}
            </Button>
          </Stack>
        );
      },
    },
  ];

  return (
    <Dialog open onClose={busy ? undefined : onClose} maxWidth="md" fullWidth aria-labelledby="switch-column-title">
      <DialogTitle id="switch-column-title">{`SWITCH ${typeName} - COLUMN ${position}`}</DialogTitle>
      <DialogContent>
        <Stack direction="row" spacing={1} sx={{ alignItems: 'center', my: 1 }}>
          <TextField
            size="small"
            placeholder="Search barcode..."
            value={list.keyword}
            onChange={(e) => list.setKeyword(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === 'Enter') list.search();
            }}
            slotProps={{ htmlInput: { 'aria-label': 'Search barcode' } }}
          />
          <Button variant="contained" startIcon={<SearchIcon />} onClick={list.search}>
            Search
          </Button>
          <Button variant="outlined" onClick={() => void generate()} disabled={busy}>
            Generate
          </Button>
        </Stack>
        <ListTable list={list} columns={columns} rowKey={(r, i) => `${fieldText(r.barcode)}-${i}`} empty={{ title: 'No barcode data available' }} size="small" />
        {chosen !== null && <Typography sx={{ mt: 1 }}>{`Chosen: ${chosen}`}</Typography>}
      </DialogContent>
      <DialogActions>
        <Button onClick={onClose} disabled={busy}>
          Cancel
        </Button>
        <Button variant="contained" onClick={() => void save()} disabled={busy || chosen === null}>
          Save
        </Button>
      </DialogActions>
    </Dialog>
  );
}
