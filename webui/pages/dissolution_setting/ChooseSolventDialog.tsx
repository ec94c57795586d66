// "Choose Solvent": the pick list of a container row, led by the row's solvent, narrowed as the
// search text is typed; Enter looks a solvent id up.
import { useEffect, useState } from 'react';
import { Button, Dialog, DialogActions, DialogContent, DialogTitle, Stack, TextField, Typography } from '@mui/material';
import { col } from '../../core/list/columns.tsx';
import { useRowsRead } from '../../core/list/useRowsRead.ts';
import { readOne } from '../../core/services/envelope.ts';
import { SolventService } from '../../core/services/SolventService.ts';
import { useDebouncedAction } from '../../core/ui/debounce.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { notify } from '../../core/ui/notify.tsx';
import { RowsTable } from '../../core/ui/RowsTable.tsx';
import { takeTyped } from '../../core/ui/search.tsx';
import { useLatestRead } from '../../core/ui/useLatestRead.ts';

export interface SolventChoice {
  solvent_id: string;
  solvent_name: string;
}

/** The rows whose id or name holds the text, ignoring case. */
export function narrowSolvents<T extends SolventChoice>(rows: readonly T[], text: string): T[] {
  const t = text.trim().toLowerCase();
  if (!t) return [...rows];
  return rows.filter((r) => fieldText(r.solvent_id).toLowerCase().includes(t) || fieldText(r.solvent_name).toLowerCase().includes(t));
}

const LIST = { networkError: 'Network error: Failed to get data solvent', notFoundCase: true } as const;

export interface ChooseSolventDialogProps {
  open: boolean;
  /** The row's current solvent ("" when none). */
  solventId: string;
  onChoose(solvent: SolventChoice): void;
  onClose(): void;
}

export function ChooseSolventDialog(props: ChooseSolventDialogProps) {
  return (
    <Dialog open={props.open} onClose={props.onClose} maxWidth="sm" fullWidth>
      {props.open && <Body {...props} />}
    </Dialog>
  );
}

function Body({ solventId, onChoose, onClose }: ChooseSolventDialogProps) {
  const list = useRowsRead<SolventChoice>({ load: () => SolventService.getSolventListFiltered(solventId, { page: 0, limit: 5 }), notices: LIST });
  const [text, setText] = useState('');
  // The rows of an id search, in place of the list; null while the list is shown.
  const [found, setFound] = useState<SolventChoice[] | null>(null);
  const [searching, setSearching] = useState(false);
  const latest = useLatestRead();
  useEffect(() => setFound(null), [list.rows]);

  const search = useDebouncedAction(async (id: string) => {
    const ticket = latest.begin();
    setSearching(true);
    const result = await readOne<SolventChoice | null>(SolventService.getSolventByID(id), { networkError: 'Failed to search solvent' });
    if (!latest.isCurrent(ticket)) return;
    setSearching(false);
    if (!result.ok && result.reason === 'network') {
      if (result.notice) notify(result.notice.kind, result.notice.text);
      return;
    }
    const solvent = result.ok ? result.value : null;
    if (solvent && typeof solvent === 'object' && fieldText(solvent.solvent_id) !== '') setFound([solvent]);
    else {
      setFound([]);
      notify('info', 'No solvent found with the given ID');
    }
  });
  const reloadList = () => {
    setFound(null);
    list.reload();
  };

  const rows = found ?? narrowSolvents(list.rows, text);
  return (
    <>
      <DialogTitle>
        Choose Solvent
        <Typography variant="body2" color="text.secondary">
          Select a solvent for the current configuration
        </Typography>
      </DialogTitle>
      <DialogContent>
        <Stack direction="row" spacing={1} sx={{ alignItems: 'center', my: 1 }}>
          <TextField
            label="Search Solvent"
            placeholder="Search by Solvent ID or Name..."
            size="small"
            fullWidth
            value={text}
            onChange={(e) => setText(takeTyped(e.target, true))}
            onKeyDown={(e) => {
              if (e.key !== 'Enter') return;
              if (text.trim()) search(text.trim());
              else reloadList();
            }}
          />
          <Button
            variant="outlined"
            onClick={() => {
              setText('');
              reloadList();
            }}
          >
            Reset
          </Button>
        </Stack>
        <RowsTable<SolventChoice>
          label="Solvents"
          rows={rows}
          rowKey={(r, i) => `${displayText(r.solvent_id)}-${i}`}
          empty="No solvents found"
          columns={[
            col<SolventChoice>('solvent_id', 'Solvent ID'),
            col<SolventChoice>('solvent_name', 'Solvent Name'),
            {
              id: 'action',
              label: 'Action',
              render: (r) => (
                <Button size="small" variant="contained" onClick={() => onChoose(r)}>
                  Choose
                </Button>
              ),
            },
          ]}
        />
      </DialogContent>
      <DialogActions>
        <Button onClick={onClose}>Cancel</Button>
      </DialogActions>
      <ModalSpinner open={list.loading || searching} title="" message="" />
    </>
  );
}
