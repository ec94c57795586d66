// The hub's first five modules, with the ways to the module screens of this classification.
import { useNavigate } from 'react-router-dom';
import { Box, Button, Stack, Typography } from '@mui/material';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm, type PermissionId } from '../../core/access/permissions.ts';
import { RowAction, useDeleteConfirm, useListController, type WriteNotices } from '../../core/list/index.ts';
import { readNotices } from '../../core/notices/index.ts';
import { InstructionModuleService } from '../../core/services/InstructionModuleService.ts';
import { HandOverKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ConfirmDialog } from '../../core/ui/confirm.tsx';
import { displayText } from '../../core/ui/displayText.ts';
import { PageSizes } from '../../core/ui/paging.ts';
import { ModuleCards, moduleKey, type ModuleCardRow } from '../../domain/module/ModuleCards.tsx';
import DeleteIcon from '@mui/icons-material/Delete';
import VisibilityIcon from '@mui/icons-material/Visibility';
import { useBusyReport } from '../../core/ui/useBusyReport.ts';

const READ = readNotices('module', { notFound: 'module not found', notFoundAsError: true });

const DELETE: WriteNotices = {
  success: 'Success delete instruction module',
  serverError: 'Server error: Failed to delete instruction module',
  networkError: 'Network error: Failed to delete instruction module',
  failureFrom: 'none',
};

const LINKS: { label: string; to: string; access: PermissionId; variant: 'contained' | 'outlined' }[] = [
  { label: 'Groups', to: 'module/group', access: Perm.SETTING_FC_GROUPMODULE, variant: 'outlined' },
  { label: 'Level Settings', to: 'module/level_setting', access: Perm.VIEW_FC_MODULE_LEVELSETTING, variant: 'outlined' },
  { label: 'Trial', to: 'module/trial', access: Perm.VIEW_FC_MODULE_TRIAL, variant: 'outlined' },
  { label: 'Add Module', to: 'module/add', access: Perm.SETTING_FC_MODULE, variant: 'contained' },
  { label: 'See all module', to: 'module', access: Perm.VIEW_FC_MODULE, variant: 'outlined' },
];

export function ModulesTab({ classificationId, onBusy }: { classificationId: string; onBusy(busy: boolean): void }) {
  const navigate = useNavigate();
  const base = `/factory_classification/${encodeURIComponent(classificationId)}`;
  const list = useListController<ModuleCardRow>({
    load: () => InstructionModuleService.getInstructionModules<ModuleCardRow>(classificationId, '', { page: 0, limit: 5 }),
    notices: READ,
    pageSizes: PageSizes.fiveOnly,
  });
  const del = useDeleteConfirm<ModuleCardRow>({
    list,
    call: (m) =>
      InstructionModuleService.deleteInstructionModule({
        // The module's own classification; the hub's when the row carries none.
        factory_classification_id: m.instruction?.factory_classification_id || classificationId,
        instruction_id: moduleKey(m),
      }),
    notices: DELETE,
    texts: (m) => ({
      kind: 'module',
      title: 'Delete Module',
      intro: 'Are you sure you want to delete this module?',
      values: [],
      question: `${displayText(m.instruction?.instruction_id)} - ${displayText(m.instruction?.description)}`,
      actionLabel: 'Delete',
    }),
  });
  useBusyReport(onBusy, list.loading || list.saving);

  const view = (m: ModuleCardRow) => {
    sessionStore.setItem(HandOverKey.instructionId, moduleKey(m));
    void navigate(`${base}/module/${encodeURIComponent(moduleKey(m))}`);
  };

  return (
    <Box>
      <Stack direction="row" spacing={1} sx={{ alignItems: 'center', flexWrap: 'wrap', mb: 2 }}>
        <Typography variant="h6" sx={{ flexGrow: 1 }}>
          Instruction Modules
        </Typography>
        {LINKS.filter((l) => hasAccess(l.access)).map((l) => (
          <Button key={l.label} variant={l.variant} onClick={() => void navigate(`${base}/${l.to}`)}>
            {l.label}
          </Button>
        ))}
      </Stack>
      <ModuleCards
        modules={list.rows}
        empty={{ title: 'No Modules Configured', line: 'Add instruction modules to enhance your factory classification capabilities' }}
        actions={(m) => (
          <>
            <RowAction label="View Details" icon={<VisibilityIcon />} access={Perm.VIEW_FC_MODULE} onClick={() => view(m)} />
            <RowAction label="Delete Module" icon={<DeleteIcon />} color="error" access={Perm.SETTING_FC_MODULE} onClick={() => del.ask(m)} />
          </>
        )}
      />
      <ConfirmDialog controller={del.confirm} />
    </Box>
  );
}
