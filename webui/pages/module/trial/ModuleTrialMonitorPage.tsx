// /factory_classification/[factoryClassificationID]/module/trial/[trialID] (the full form) and
// /factory/[factoryID]/module/trial/[trialID] (the reduced form): one trial's modules and run
// rows, redrawn live from the event channel, with the run controls.
import { memo } from 'react';
import { Box } from '@mui/material';
import { useBreadcrumbs } from '../../../core/ui/breadcrumbs.tsx';
import { ConfirmDialog } from '../../../core/ui/confirm.tsx';
import { ControlBar } from './ControlBar.tsx';
import { MonitorDialogs } from './MonitorDialogs.tsx';
import { MonitorHeader } from './MonitorHeader.tsx';
import { MonitorTabs } from './MonitorTabs.tsx';
import { ModuleSections } from './ModuleSections.tsx';
import { RegulationDialog } from './RegulationDialog.tsx';
import { useModuleTrialMonitor, useMonitorTree } from './useModuleTrialMonitor.ts';
import { useTrialRegulation } from './useTrialRegulation.tsx';

// Its own part, so that the page's redraw on every event leaves the trail alone.
const Trail = memo(function Trail() {
  const { trail, backdrop } = useBreadcrumbs();
  return (
    <>
      {backdrop}
      <Box sx={{ mb: 2 }}>{trail}</Box>
    </>
  );
});

export default function ModuleTrialMonitorPage() {
  const tree = useMonitorTree();
  const regulation = useTrialRegulation(tree);
  const m = useModuleTrialMonitor(tree, { onRegulation: regulation.openRegulation, onSyncToMaster: regulation.openSync });
  if (!m.granted) return null;
  return (
    <div>
      <MonitorHeader {...m.header} />
      <Trail />
      {m.controls && <ControlBar {...m.controls} />}
      <MonitorTabs
        tree={m.tree}
        tab={m.tab}
        onTab={m.setTab}
        params={m.params}
        ongoing={m.ongoing}
        readings={m.readings}
        resumeRows={m.resumeRows}
        errors={m.errors}
      />
      <ModuleSections
        modules={m.modules}
        expanded={m.expanded}
        tree={m.tree}
        params={m.params}
        action={m.action}
        onToggle={m.toggle}
        onExpandAll={m.expandAll}
        onCloseAll={m.closeAll}
      />
      <MonitorDialogs stop={m.stop} resume={m.resume} arduino={m.arduino} popups={m.popups} busy={m.busy} />
      <RegulationDialog {...regulation.dialog} />
      <ConfirmDialog controller={regulation.sync} />
    </div>
  );
}
