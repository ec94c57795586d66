// "Select Group Instruction": the classification's instruction groups, over the list the add page holds.
import { Button, Chip, Dialog, DialogActions, DialogContent, DialogTitle, Typography } from '@mui/material';
import { ListTable } from '../../core/list/ListTable.tsx';
import type { ListController } from '../../core/list/useListController.ts';
import { displayText } from '../../core/ui/displayText.ts';
import { SearchRow } from '../../core/ui/search.tsx';

export interface GroupRow {
  group_id: string;
  group_name: string;
}

export interface GroupChooserDialogProps {
  open: boolean;
  groups: ListController<GroupRow>;
  /** False hides "Select" (no SETTING_ id). */
  canSelect: boolean;
  onSelect(group: GroupRow): void;
  onClose(): void;
}

export function GroupChooserDialog({ open, groups, canSelect, onSelect, onClose }: GroupChooserDialogProps) {
  return (
    <Dialog open={open} onClose={onClose} maxWidth="md" fullWidth>
      <DialogTitle>
        Select Group Instruction
        <Typography variant="body2" color="text.secondary">
          Choose a group instruction for sensor mapping
        </Typography>
      </DialogTitle>
      <DialogContent>
        <SearchRow
          value={groups.keyword}
          onChange={groups.setKeyword}
          onSearch={groups.search}
          onReset={groups.resetSearch}
          placeholder="Search by Group ID or Name..."
          searchLabel="Search"
          resetLabel="Reset"
          resetAsButton
        />
        <ListTable<GroupRow>
          list={groups}
          size="small"
          hidePagerWhenEmpty
          rowKey={(r) => displayText(r.group_id)}
          empty={{ title: 'No group instructions found' }}
          columns={[
            { id: 'group_id', label: 'Group ID', render: (r) => <Chip size="small" color="primary" variant="outlined" label={displayText(r.group_id)} /> },
            { id: 'group_name', label: 'Group Name', render: (r) => displayText(r.group_name) },
            {
              id: 'action',
              label: 'Action',
              render: (r) =>
                canSelect && (
                  <Button size="small" variant="contained" onClick={() => onSelect(r)}>
                    Select
                  </Button>
                ),
            },
          ]}
        />
      </DialogContent>
      <DialogActions>
        <Button onClick={onClose}>Close</Button>
      </DialogActions>
    </Dialog>
  );
}
