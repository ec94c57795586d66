// The two tabs of a compartment page ("Process Type", "Regulation") over the page's working copy,
// and the process type chooser of the classification pages.
import { useEffect, useState, type ReactNode } from 'react';
import { Box, Button, Card, Checkbox, Dialog, DialogActions, DialogContent, DialogTitle, Stack, Tab, Tabs, Tooltip, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import type { ReadNotices } from '../../core/notices/index.ts';
import { readList } from '../../core/services/envelope.ts';
import { FactoryService, type CompartmentProcessType } from '../../core/services/FactoryService.ts';
import { fieldText } from '../../core/ui/displayText.ts';
import { notify } from '../../core/ui/notify.tsx';
import type { Column } from '../../core/ui/PagedTable.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { useLatestRead } from '../../core/ui/useLatestRead.ts';

const typeColumns: Column<CompartmentProcessType>[] = [
  { id: 'id', label: 'Process Type ID', render: (t) => fieldText(t.process_type_id) },
  { id: 'name', label: 'Process Type Name', render: (t) => fieldText(t.process_type_name) },
];

export interface AddButton {
  label?: string;
  tooltip?: string;
  shown: boolean;
  enabled: boolean;
  onClick(): void;
}

function AddAction({ add }: { add: AddButton }) {
  if (!add.shown) return null;
  const button = (
    <Button variant="contained" startIcon={<AddIcon />} disabled={!add.enabled} onClick={add.onClick}>
      {add.label ?? 'Add'}
    </Button>
  );
  return add.tooltip ? (
    <Tooltip title={add.tooltip} describeChild>
      <span>{button}</span>
    </Tooltip>
  ) : (
    button
  );
}

export interface CompartmentTabsProps {
  processTypes: readonly CompartmentProcessType[];
  /** The process type tab's "Add" (classification pages only). */
  addProcessType?: AddButton;
  processTypeTitle?: string;
  regulationTitle: string;
  addRegulation?: AddButton;
  /** The compartment Arduino table. */
  regulation: ReactNode;
}

export function CompartmentTabs({ processTypes, addProcessType, processTypeTitle, regulationTitle, addRegulation, regulation }: CompartmentTabsProps) {
  const [tab, setTab] = useState<'process' | 'regulation'>('process');
  return (
    <Card sx={{ mt: 3 }}>
      <Tabs value={tab} onChange={(_, v: 'process' | 'regulation') => setTab(v)} sx={{ borderBottom: 1, borderColor: 'divider', px: 2 }}>
        <Tab value="process" label="Process Type" />
        <Tab value="regulation" label="Regulation" />
      </Tabs>
      <Box sx={{ p: 3 }}>
        {tab === 'process' ? (
          <>
            <Stack direction="row" sx={{ alignItems: 'center', mb: 2, minHeight: 40 }}>
              <Typography variant="h6" sx={{ flexGrow: 1 }}>
                {processTypeTitle ?? ''}
              </Typography>
              {addProcessType && <AddAction add={addProcessType} />}
            </Stack>
            <RowsTable columns={typeColumns} rows={processTypes} rowKey={(t) => fieldText(t.process_type_id)} label="Process Types" empty="No data found" />
          </>
        ) : (
          <>
            <Stack direction="row" sx={{ alignItems: 'center', mb: 2, minHeight: 40 }}>
              <Typography variant="h6" sx={{ flexGrow: 1 }}>
                {regulationTitle}
              </Typography>
              {addRegulation && <AddAction add={addRegulation} />}
            </Stack>
            {regulation}
          </>
        )}
      </Box>
    </Card>
  );
}

export interface ProcessTypeDialogTexts {
  title: string;
  line?: string;
  empty?: string;
  submit: string;
  /** The create page's table shows the name only. */
  withId: boolean;
  notices: ReadNotices;
}

/**
 * Loads the process types the compartment may take when it opens and ticks the current ones;
 * "Submit" hands the ticked ones back in the order offered.
 */
export function ProcessTypeDialog({
  open,
  classificationId,
  compartmentName,
  current,
  texts,
  onSubmit,
  onClose,
}: {
  open: boolean;
  classificationId: string;
  compartmentName: string;
  current: readonly CompartmentProcessType[];
  texts: ProcessTypeDialogTexts;
  onSubmit(types: CompartmentProcessType[]): void;
  onClose(): void;
}) {
  const [offered, setOffered] = useState<CompartmentProcessType[]>([]);
  const [ticked, setTicked] = useState<Set<string>>(new Set());
  const [loading, setLoading] = useState(false);
  const latest = useLatestRead();
  const { notices } = texts;
  useEffect(() => {
    if (!open) return;
    setTicked(new Set(current.map((t) => t.process_type_id)));
    const ticket = latest.begin();
    setLoading(true);
    void readList<CompartmentProcessType>(FactoryService.getProcessTypeNewFcCompartment(classificationId, compartmentName), notices).then((r) => {
      if (!latest.isCurrent(ticket)) return;
      setLoading(false);
      setOffered(r.rows);
      if (r.notice) notify(r.notice.kind, r.notice.text);
    });
    // Read once per opening; the current types are taken as they stand then.
  }, [open]);

  const toggle = (id: string) =>
    setTicked((s) => {
      const next = new Set(s);
      if (next.has(id)) next.delete(id);
      else next.add(id);
      return next;
    });
  const columns: Column<CompartmentProcessType>[] = [
    ...(texts.withId ? [typeColumns[0]!] : []),
    typeColumns[1]!,
    {
      id: 'tick',
      label: 'Action',
      align: 'center',
      render: (t) => (
        <Checkbox checked={ticked.has(t.process_type_id)} onChange={() => toggle(t.process_type_id)} slotProps={{ input: { 'aria-label': `Select ${fieldText(t.process_type_name)}` } }} />
      ),
    },
  ];
  return (
    <Dialog open={open} onClose={onClose} maxWidth="sm" fullWidth>
      <DialogTitle>
        {texts.title}
        {texts.line && (
          <Typography variant="body2" color="text.secondary">
            {texts.line}
          </Typography>
        )}
      </DialogTitle>
      <DialogContent>
        <RowsTable columns={columns} rows={offered} rowKey={(t) => fieldText(t.process_type_id)} label={texts.title} empty={loading ? '' : (texts.empty ?? 'No data found')} />
      </DialogContent>
      <DialogActions>
        <Button onClick={onClose}>Cancel</Button>
        <Button variant="contained" disabled={loading} onClick={() => onSubmit(offered.filter((t) => ticked.has(t.process_type_id)))}>
          {texts.submit}
        </Button>
      </DialogActions>
    </Dialog>
  );
}
