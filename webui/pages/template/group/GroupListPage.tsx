// `/template/group`: the company's group templates, with add, view and delete.
import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Box, Chip, Stack, Typography } from '@mui/material';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { Perm } from '../../../core/access/permissions.ts';
import { BackButton } from '../../../core/form/BackButton.tsx';
import { actionsCol, col, ValueChip } from '../../../core/list/columns.tsx';
import { ListPage, type ListPageTexts } from '../../../core/list/ListPage.tsx';
import { RowAction } from '../../../core/list/RowAction.tsx';
import { DeleteRowButton, useDeleteConfirm } from '../../../core/list/useDeleteConfirm.tsx';
import { useListController } from '../../../core/list/useListController.ts';
import { readNotices, type WriteNotices } from '../../../core/notices/texts.ts';
import { TemplateProcessService, type GroupTemplateRow } from '../../../core/services/TemplateProcessService.ts';
import { HandOverKey, SessionKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../../core/ui/breadcrumbs.tsx';
import { displayText } from '../../../core/ui/displayText.ts';
import { PageHeader } from '../../../core/ui/PageHeader.tsx';
import { PageSizes } from '../../../core/ui/paging.ts';
import { groupStatusColor } from './groupRows.ts';

/** Left by the analysis screens; a group list visit starts without it. */
const QUALITY_CONTROL_ID = 'QualityControlID';

const TEXTS: ListPageTexts = {
  title: 'QC HPLC setting group template',
  description: 'Manage and configure analysis templates for product quality control',
  searchPlaceholder: 'Search by Group Template ID, Product, or Analysis Type...',
  plural: 'group templates',
  spinnerTitle: 'Loading Group Templates',
  spinnerMessage: 'Please wait while we fetch the template data...',
  empty: { title: 'No Group Templates Found', noneLine: 'No group templates available in the system' },
};

const READ = readNotices('group template', { notFound: 'Group Template not found' });
const DELETE: WriteNotices = {
  success: 'Successfully deleted group template',
  serverError: 'Server error: Failed to delete group template',
  networkError: 'Network error: Failed to delete group template',
  failureFrom: 'data',
};

/** Id above name. */
function TwoLines({ top, below }: { top: unknown; below: unknown }) {
  return (
    <>
      <Typography variant="body2">{displayText(top)}</Typography>
      <Typography variant="body2" color="text.secondary">
        {displayText(below)}
      </Typography>
    </>
  );
}

export default function GroupListPage() {
  const navigate = useNavigate();
  const crumbs = useBreadcrumbs(1);
  const [companyId] = useState(() => sessionStore.getItem(SessionKey.companyId) ?? '');
  useEffect(() => sessionStore.removeItem(QUALITY_CONTROL_ID), []);

  const list = useListController<GroupTemplateRow>({
    load: ({ keyword, page, limit }) => TemplateProcessService.getGroupTemplateProcess<GroupTemplateRow>(companyId, keyword, { page, limit }),
    notices: READ,
    pageSizes: PageSizes.tens,
    reloadAfterWrite: 'samePage',
  });
  const del = useDeleteConfirm<GroupTemplateRow>({
    list,
    call: (r) => TemplateProcessService.deleteGroupTemplateProcess({ company_id: displayText(r.company_id, ''), group_template_id: displayText(r.group_template_id, '') }),
    notices: DELETE,
    texts: (r) => ({
      kind: 'group template',
      actionLabel: 'Delete Template',
      values: [
        { label: 'Template ID: ', value: displayText(r.group_template_id) },
        { label: 'Product: ', value: `${displayText(r.product_id)} - ${displayText(r.product_name)}` },
        { label: 'Analysis Type: ', value: displayText(r.analysis_type) },
        { label: 'Status: ', value: displayText(r.group_template_status) },
      ],
    }),
  });
  const open = (r: GroupTemplateRow) => {
    const id = displayText(r.group_template_id, '');
    sessionStore.setItem(HandOverKey.groupTemplateId, id);
    void navigate(`/template/group/${encodeURIComponent(id)}`);
  };

  const header = (
    <>
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        <BackButton label="Back to Products" to="/template" />
        {crumbs.trail}
      </Stack>
      <PageHeader title={TEXTS.title} description={TEXTS.description} />
    </>
  );

  return (
    <ListPage
      list={list}
      guard={Perm.VIEW_QCGROUPTEMPLATE}
      texts={TEXTS}
      header={header}
      upperCaseSearch={false}
      rowKey={(r) => displayText(r.group_template_id, '')}
      add={{ label: 'Add New Group', firstLabel: 'Create First Template', access: Perm.SETTING_QCGROUPTEMPLATE, onAdd: () => void navigate('/template/group/add') }}
      confirms={[del.confirm]}
      columns={[
        col<GroupTemplateRow>('group_template_id', 'Template ID', (v) => <ValueChip value={v} />),
        col<GroupTemplateRow>('product_id', 'Product', (_, r) => <TwoLines top={r.product_id} below={r.product_name} />),
        col<GroupTemplateRow>('analysis_type', 'Analysis Type'),
        col<GroupTemplateRow>('sample_origin_process', 'Sample Origin'),
        col<GroupTemplateRow>('active_substance', 'Active Substance', (_, r) => <TwoLines top={r.active_substance} below={r.ingredient_name} />),
        col<GroupTemplateRow>('group_template_status', 'Status', (v) => <Chip size="small" color={groupStatusColor(v)} label={displayText(v)} />),
        actionsCol<GroupTemplateRow>((r) => (
          <Stack direction="row">
            <RowAction label="View Details" icon={<VisibilityIcon />} access={Perm.VIEW_QCGROUPTEMPLATE} onClick={() => open(r)} />
            <DeleteRowButton del={del} row={r} label="Delete Group Template" access={Perm.SETTING_QCGROUPTEMPLATE} />
          </Stack>
        )),
      ]}
    >
      <Box>{crumbs.backdrop}</Box>
    </ListPage>
  );
}
