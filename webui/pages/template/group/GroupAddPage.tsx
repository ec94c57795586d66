// `/template/group/add`: a new group template, built in the screen and sent whole once confirmed.
import { useCallback, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Stack } from '@mui/material';
import { Perm } from '../../../core/access/permissions.ts';
import { usePageGuard } from '../../../core/access/usePageGuard.ts';
import { BackButton } from '../../../core/form/BackButton.tsx';
import { runWrite } from '../../../core/notices/runWrite.ts';
import { writeNotices } from '../../../core/notices/texts.ts';
import { TemplateProcessService } from '../../../core/services/TemplateProcessService.ts';
import { SessionKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../../core/ui/breadcrumbs.tsx';
import { ConfirmDialog, useConfirm } from '../../../core/ui/confirm.tsx';
import { ModalSpinner } from '../../../core/ui/ModalSpinner.tsx';
import { PageHeader } from '../../../core/ui/PageHeader.tsx';
import { idName } from '../../../domain/template/ChooseField.tsx';
import { groupBody, newGroupForm, type GroupForm } from './groupForm.ts';
import { GroupScreen, type GroupUpdate } from './GroupScreen.tsx';

const CREATE = writeNotices('group template', 'add');

export default function GroupAddPage() {
  const granted = usePageGuard(Perm.SETTING_QCGROUPTEMPLATE);
  return granted ? <GroupAdd /> : null;
}

function GroupAdd() {
  const navigate = useNavigate();
  const crumbs = useBreadcrumbs(1);
  const [ids] = useState(() => ({ companyId: sessionStore.getItem(SessionKey.companyId) ?? '', userId: sessionStore.getItem(SessionKey.userId) ?? '' }));
  const [form, setForm] = useState<GroupForm>(newGroupForm);
  const update = useCallback<GroupUpdate>((change) => setForm(change), []);
  const [saving, setSaving] = useState(false);
  const confirm = useConfirm();

  const create = async (values: GroupForm) => {
    setSaving(true);
    const result = await runWrite(() => TemplateProcessService.addGroupTemplateProcess(groupBody(values, ids)), CREATE);
    setSaving(false);
    // A refused creation keeps the dialog open and the group as built.
    if (!result.ok) return false;
    void navigate('/template/group');
    return undefined;
  };
  const submit = () => {
    const values = form;
    confirm.ask({
      title: 'Confirm Group Template Creation',
      intro: 'You are about to create a new group template with the following details:',
      values: [
        { label: 'Product:', value: idName(values.product_id, values.product_name) },
        { label: 'Analysis Type:', value: values.analysis_type },
        { label: 'Templates Added:', value: String(values.rows.length) },
      ],
      question: 'Are you sure you want to proceed with creating this group template?',
      actionLabel: 'Confirm Creation',
      onConfirm: () => create(values),
    });
  };

  return (
    <Box>
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        <BackButton label="Back to Group Templates" to="/template/group" />
        {crumbs.trail}
      </Stack>
      <PageHeader title="Add QC HPLC setting group template" description="Create a new template group for analytical processes" />
      <GroupScreen mode="add" form={form} update={update} editable companyId={ids.companyId} groupTemplateId="" onSubmit={submit} />
      <ConfirmDialog controller={confirm} />
      <ModalSpinner open={saving} title="Creating Group Template" message="Please wait while we save the group template..." />
      {crumbs.backdrop}
    </Box>
  );
}
