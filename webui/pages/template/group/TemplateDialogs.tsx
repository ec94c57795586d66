// The two template dialogs of a group: "Add QC HPLC Template" (choose a fitting template, see it,
// add its vials as rows) and a row's "View Details".
import { useState } from 'react';
import { Alert, Box, Button, Dialog, DialogActions, DialogContent, DialogTitle, Stack, Typography } from '@mui/material';
import AddIcon from '@mui/icons-material/Add';
import OpenInNewIcon from '@mui/icons-material/OpenInNew';
import { ChoiceInput } from '../../../core/form/ChoiceInput.tsx';
import { useRowsRead } from '../../../core/list/useRowsRead.ts';
import type { ReadNotices } from '../../../core/notices/texts.ts';
import type { Row } from '../../../core/services/envelope.ts';
import { TemplateProcessService, type GroupRow } from '../../../core/services/TemplateProcessService.ts';
import { notify } from '../../../core/ui/notify.tsx';
import { text } from '../../../domain/template/body.ts';
import { TemplateView } from './TemplateView.tsx';

const FITTING_NOTICES: ReadNotices = {
  success: 'Success get data template',
  serverError: 'Server error: Failed to get data template',
  networkError: 'Network error: Failed to get data template',
  notFoundCase: false,
};

export type ScreenMode = 'add' | 'detail';

/** What the fitting templates are read by. */
export interface TemplateFilter {
  companyId: string;
  productId: string;
  analysisType: string;
  sampleOrigin: string;
  activeSubstance: string;
  /** Empty on the add screen. */
  groupTemplateId: string;
}

export interface AddTemplateDialogProps {
  open: boolean;
  mode: ScreenMode;
  filter: TemplateFilter;
  onCancel(): void;
  /** Adds the chosen template's vials as rows; the dialog closes. */
  onAdd(template: Row): void;
}

const templateLabel = (t: Row) => `${text(t.template_id)} - ${text(t.solution_analysis_type)}`;

export function AddTemplateDialog(props: AddTemplateDialogProps) {
  return (
    <Dialog open={props.open} onClose={props.onCancel} maxWidth="md" fullWidth>
      {props.open && <AddTemplateBody {...props} />}
    </Dialog>
  );
}

function AddTemplateBody({ mode, filter, onCancel, onAdd }: AddTemplateDialogProps) {
  const fitting = useRowsRead<Row>({
    load: () =>
      TemplateProcessService.getFilteredTemplateProcess(filter.companyId, filter.productId, filter.analysisType, filter.sampleOrigin, filter.activeSubstance, filter.groupTemplateId),
    notices: FITTING_NOTICES,
  });
  const options = fitting.rows.filter((r) => r !== null && typeof r === 'object');
  const [chosenId, setChosenId] = useState('');
  const chosen = options.find((t) => text(t.template_id) === chosenId) ?? null;

  const add = () => {
    if (!chosen) {
      notify('error', 'Please select a template first');
      return;
    }
    onAdd(chosen);
    notify('success', 'Template added successfully');
  };

  return (
    <>
      <DialogTitle>
        Add QC HPLC TEMPLATE
        <Typography variant="body2" color="text.secondary">
          Select and configure the next sample process to be processed sequentially in this group
        </Typography>
      </DialogTitle>
      <DialogContent>
        <Alert severity="warning" sx={{ mb: 2 }}>
          Please choose the next sample process to be processed sequentially in this group.
        </Alert>
        <Stack direction="row" sx={{ alignItems: 'center', justifyContent: 'space-between', mb: 1 }}>
          <Typography variant="subtitle1" sx={{ fontWeight: 700 }}>
            Template Selection
          </Typography>
          <Button variant="outlined" startIcon={<OpenInNewIcon />} onClick={() => window.open('/template/add', '_blank', 'noopener')}>
            Add New Template
          </Button>
        </Stack>
        <ChoiceInput<Row>
          field={{ value: chosenId, onChange: setChosenId }}
          label="Select Template *"
          placeholder="Search and select template..."
          options={options}
          loading={fitting.loading}
          optionKey={(t) => text(t.template_id)}
          optionLabel={templateLabel}
        />
        {chosen && (
          <Box sx={{ mt: 3 }}>
            <TemplateView
              key={text(chosen.template_id)}
              companyId={filter.companyId}
              templateId={text(chosen.template_id)}
              sampleId={text(chosen.sample_id)}
              solutionType={chosen.solution_analysis_type}
              analysisType={filter.analysisType}
            />
          </Box>
        )}
      </DialogContent>
      <DialogActions>
        <Button onClick={onCancel}>Cancel</Button>
        <Button variant="contained" startIcon={<AddIcon />} onClick={add} disabled={!chosen}>
          {mode === 'add' ? 'Add Template to Process' : 'Add'}
        </Button>
      </DialogActions>
    </>
  );
}

export interface RowInfoDialogProps {
  mode: ScreenMode;
  /** The row shown; null closes the dialog. */
  row: GroupRow | null;
  companyId: string;
  analysisType: string;
  onClose(): void;
}

/** A row's "View Details": its template, read-only. */
export function RowInfoDialog({ mode, row, companyId, analysisType, onClose }: RowInfoDialogProps) {
  const [shown, setShown] = useState<GroupRow | null>(row);
  // Keep the last row drawn while the dialog fades out.
  if (row && row !== shown) setShown(row);
  const r = row ?? shown;
  return (
    <Dialog open={row !== null} onClose={onClose} maxWidth="md" fullWidth>
      {r && (
        <>
          <DialogTitle>
            {mode === 'add' ? 'Template Process Information' : 'QC HPLC TEMPLATE Information'}
            <Typography variant="body2" color="text.secondary">
              {mode === 'add' ? 'Review and modify the template process Information' : 'Review and modify the QC HPLC TEMPLATE Information'}
            </Typography>
          </DialogTitle>
          <DialogContent>
            <Typography variant="subtitle1" sx={{ fontWeight: 700 }}>
              Selected Template
            </Typography>
            <Typography sx={{ mb: 2 }}>{`${templateLabel(r)} (${text(r.sample_id)})`}</Typography>
            {row && <TemplateView companyId={companyId} templateId={text(r.template_id)} sampleId={text(r.sample_id)} solutionType={r.solution_analysis_type} analysisType={analysisType} />}
          </DialogContent>
          <DialogActions>
            <Button onClick={onClose}>Close</Button>
          </DialogActions>
        </>
      )}
    </Dialog>
  );
}
