// `/template/group/[groupID]`: one group template, read-only until "Edit Group", saved whole; in
// view mode it can be queued for a factory.
import { useCallback, useRef, useState } from 'react';
import { useNavigate, useParams } from 'react-router-dom';
import { Box, Button, Stack, Tooltip } from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import PlaylistAddIcon from '@mui/icons-material/PlaylistAdd';
import { hasAccess } from '../../../core/access/hasAccess.ts';
import { Perm } from '../../../core/access/permissions.ts';
import { usePageGuard } from '../../../core/access/usePageGuard.ts';
import { ModeChip } from '../../../core/detail/DetailCard.tsx';
import { useDetailCard } from '../../../core/detail/useDetailCard.ts';
import { BackButton } from '../../../core/form/BackButton.tsx';
import { writeNotices, type OneNotices } from '../../../core/notices/texts.ts';
import { TemplateProcessService, type GroupTemplateDetail } from '../../../core/services/TemplateProcessService.ts';
import { HandOverKey, SessionKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../../core/ui/breadcrumbs.tsx';
import { ConfirmDialog } from '../../../core/ui/confirm.tsx';
import { ModalSpinner } from '../../../core/ui/ModalSpinner.tsx';
import { notify } from '../../../core/ui/notify.tsx';
import { PageHeader } from '../../../core/ui/PageHeader.tsx';
import { idName } from '../../../domain/template/ChooseField.tsx';
import { canSubmit } from './cleaning.ts';
import { editGroupBody, emptyGroupForm, readGroup, type GroupForm } from './groupForm.ts';
import { GroupScreen, type GroupUpdate } from './GroupScreen.tsx';
import { QueueDialog } from './QueueDialog.tsx';

const LOAD: OneNotices = {
  success: 'Success get group template details',
  serverError: 'Server error: Failed to get group template details',
  networkError: 'Network error: Failed to get group template details',
};
const EDIT = writeNotices('group template', 'edit');
/** Shown until the group is read, and when the answer held none. */
const NOTHING = emptyGroupForm();

export default function GroupDetailPage() {
  const granted = usePageGuard(Perm.VIEW_QCGROUPTEMPLATE);
  return granted ? <GroupDetail /> : null;
}

function GroupDetail() {
  const navigate = useNavigate();
  const params = useParams();
  const crumbs = useBreadcrumbs(1);
  const [ids] = useState(() => ({
    companyId: sessionStore.getItem(SessionKey.companyId) ?? '',
    userId: sessionStore.getItem(SessionKey.userId) ?? '',
    // The list hands the id over; a page opened without it takes the route's.
    groupTemplateId: sessionStore.getItem(HandOverKey.groupTemplateId) ?? params.groupID ?? '',
  }));
  const [queueing, setQueueing] = useState(false);
  // Whether the last answer held a group to show (an answer without rows leaves nothing to edit or queue).
  const usable = useRef(false);

  const detail = useDetailCard<GroupTemplateDetail, GroupForm>({
    load: () => TemplateProcessService.getGroupTemplateProcessByID(ids.companyId, ids.groupTemplateId),
    toForm: (data) => {
      const form = readGroup(data);
      usable.current = form !== null;
      return form ?? emptyGroupForm();
    },
    onLoaded: () => {
      if (!usable.current) notify('error', LOAD.serverError);
    },
    notices: LOAD,
    save: (form) => TemplateProcessService.editGroupTemplateProcess(editGroupBody(form, ids)),
    saveNotices: EDIT,
    requireChange: false,
    canSave: (form) => usable.current && canSubmit(form.rows.length, form.lines),
    keepConfirmOnFailure: true,
    confirmSave: (form) => ({
      title: 'Confirm Edit',
      intro: (
        <>
          You are editing an existing <b>Group Template Process</b>.
        </>
      ),
      // The record carries no name of its own: the product names the group.
      values: [
        { label: 'Group Template Name:', value: idName(form.product_id, form.product_name) },
        { label: 'Group Template ID:', value: ids.groupTemplateId },
      ],
      question: 'Are you sure you want to save these changes?',
      actionLabel: 'Save Changes',
    }),
  });

  const setFormRef = useRef(detail.setForm);
  setFormRef.current = detail.setForm;
  const update = useCallback<GroupUpdate>((change) => setFormRef.current(change), []);

  const form = detail.form ?? NOTHING;
  const ready = detail.form !== null && usable.current;
  const mayEdit = hasAccess(Perm.SETTING_QCGROUPTEMPLATE);
  const mayQueue = mayEdit && hasAccess(Perm.ADD_ANALYZE_TO_QUEUE);

  const actions = (
    <>
      <ModeChip editing={detail.editing} />
      {!detail.editing && mayQueue && (
        <Tooltip title="Add this template to queue">
          <span>
            <Button variant="contained" color="inherit" startIcon={<PlaylistAddIcon />} onClick={() => setQueueing(true)} disabled={!ready}>
              Add to Queue
            </Button>
          </span>
        </Tooltip>
      )}
      {!detail.editing && mayEdit && (
        <Tooltip title="Edit group details">
          <span>
            <Button variant="contained" color="inherit" startIcon={<EditIcon />} onClick={detail.startEdit} disabled={!ready}>
              Edit Group
            </Button>
          </span>
        </Tooltip>
      )}
      {detail.editing && (
        <Button variant="outlined" color="inherit" onClick={detail.cancelEdit} disabled={detail.saving}>
          Cancel
        </Button>
      )}
    </>
  );

  return (
    <Box>
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        <BackButton label="Back to Group Templates" to="/template/group" />
        {crumbs.trail}
      </Stack>
      <PageHeader title="QC HPLC setting group template details" description="View or manage template groups used in analytical processes." actions={actions} />
      <GroupScreen
        mode="detail"
        form={form}
        update={update}
        editable={detail.editing && ready}
        companyId={ids.companyId}
        groupTemplateId={ids.groupTemplateId}
        onSubmit={detail.requestSave}
      />
      <ConfirmDialog controller={detail.confirm} />
      <QueueDialog open={queueing} rows={form.rows} ids={ids} onCancel={() => setQueueing(false)} onQueued={() => void navigate('/monitoring_queue')} />
      <ModalSpinner
        open={detail.loading || detail.saving}
        title={detail.saving ? 'Updating Group Template' : 'Loading Group Template'}
        message={detail.saving ? 'Please wait while we save your changes...' : 'Please wait while we load the group template details...'}
      />
      {crumbs.backdrop}
    </Box>
  );
}
