// "Edit", which becomes "Cancel" while the record is edited; "Cancel" puts the loaded values back.
import { Button } from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import CloseIcon from '@mui/icons-material/Close';
import type { DetailCardController } from '../../core/detail/index.ts';

export function EditToggle<Rec, Form extends object>({ detail }: { detail: DetailCardController<Rec, Form> }) {
  return detail.editing ? (
    <Button variant="contained" color="error" startIcon={<CloseIcon />} onClick={detail.cancelEdit} disabled={detail.saving}>
      Cancel
    </Button>
  ) : (
    <Button variant="contained" startIcon={<EditIcon />} onClick={detail.startEdit} disabled={!detail.form}>
      Edit
    </Button>
  );
}
