// The three tabs under the control bar. Only the shown tab's rows redraw the card, so an event
// that changes the rows of a closed tab draws nothing.
import { memo, type ReactNode } from 'react';
import { Card, CardContent, Tab, Tabs, Typography } from '@mui/material';
import type { RunRow, SensorReading } from '../../../core/events/types.ts';
import { col } from '../../../core/list/columns.tsx';
import { ListTable } from '../../../core/list/ListTable.tsx';
import type { ListController } from '../../../core/list/useListController.ts';
import type { ErrorNotification } from '../../../core/services/QcService.ts';
import { displayText } from '../../../core/ui/displayText.ts';
import type { MonitorTree } from './monitorState.ts';
import { RunTable, type ParamsMode } from './RunRowTables.tsx';
import { SensorTable } from './SensorTable.tsx';

function TabTitle({ children }: { children: ReactNode }) {
  return (
    <Typography variant="h6" sx={{ mb: 2 }}>
      {children}
    </Typography>
  );
}

const OngoingPanel = memo(function OngoingPanel({ rows, params }: { rows: readonly RunRow[]; params: ParamsMode }) {
  return (
    <>
      <TabTitle>On Going Instruction</TabTitle>
      <RunTable
        rows={rows}
        kind="ongoing"
        params={params}
        label="On Going Instruction"
        empty={{ title: 'No Ongoing Instructions', line: 'No instructions are currently being executed' }}
      />
    </>
  );
});

const SensorPanel = memo(function SensorPanel({ readings }: { readings: readonly SensorReading[] }) {
  return (
    <>
      <TabTitle>Sensor Process Type</TabTitle>
      <SensorTable readings={readings} />
    </>
  );
});

const ResumePanel = memo(function ResumePanel({ rows }: { rows: readonly RunRow[] }) {
  return (
    <>
      <TabTitle>On Going Resume Instruction</TabTitle>
      <RunTable
        rows={rows}
        kind="resume"
        params="raw"
        label="On Going Resume Instruction"
        empty={{ title: 'No Ongoing Resume Instructions', line: 'No resume instructions are currently available' }}
      />
    </>
  );
});

const errorColumns = [
  col<ErrorNotification>('header_id', 'Header ID'),
  col<ErrorNotification>('machine_name', 'Machine'),
  col<ErrorNotification>('component_type_name', 'Component Type'),
  col<ErrorNotification>('sub_component_type_name', 'Sub Component Type'),
  col<ErrorNotification>('text_in_print', 'Text in Print'),
  col<ErrorNotification>('error_id', 'Error', (id, r) => `${displayText(id, '')} - ${displayText(r.descriptions, '')}`),
  col<ErrorNotification>('arduino_mac', 'Arduino MAC'),
];

const errorKey = (r: ErrorNotification) => String(r.id ?? r.header_id ?? '');

function ErrorPanel({ list }: { list: ListController<ErrorNotification> }) {
  return (
    <>
      <TabTitle>Error Notification</TabTitle>
      <ListTable
        list={list}
        columns={errorColumns}
        rowKey={errorKey}
        empty={{ title: 'No Error Notifications', noneLine: 'No error notifications at the moment' }}
        size="small"
      />
    </>
  );
}

export interface MonitorTabsProps {
  tree: MonitorTree;
  tab: number;
  onTab(tab: number): void;
  params: ParamsMode;
  ongoing: readonly RunRow[];
  readings: readonly SensorReading[];
  resumeRows: readonly RunRow[];
  errors: ListController<ErrorNotification>;
}

const TabBar = memo(function TabBar({ tree, tab, onTab }: { tree: MonitorTree; tab: number; onTab(tab: number): void }) {
  return (
    <Tabs value={tab} onChange={(_e, v: number) => onTab(v)} variant="scrollable">
      <Tab label="ON GOING INSTRUCTION" />
      <Tab label={tree === 'classification' ? 'SENSOR PROCESS TYPE' : 'ON GOING RESUME INSTRUCTION'} />
      <Tab label="ERROR NOTIFICATIONS" />
    </Tabs>
  );
});

const CARD_SX = { mb: 2 } as const;

/** Whether the shown tab draws the same: the other tabs' rows change with events unseen. */
export function sameShownTab(a: MonitorTabsProps, b: MonitorTabsProps): boolean {
  if (a.tree !== b.tree || a.tab !== b.tab || a.onTab !== b.onTab || a.params !== b.params) return false;
  if (a.tab === 0) return a.ongoing === b.ongoing;
  if (a.tab === 1) return a.tree === 'classification' ? a.readings === b.readings : a.resumeRows === b.resumeRows;
  // The list's actions read its current state, so an older controller object draws the same.
  const x = a.errors;
  const y = b.errors;
  return x.rows === y.rows && x.total === y.total && x.page === y.page && x.limit === y.limit && x.shownKeyword === y.shownKeyword;
}

export const MonitorTabs = memo(function MonitorTabs({ tree, tab, onTab, params, ongoing, readings, resumeRows, errors }: MonitorTabsProps) {
  return (
    <Card sx={CARD_SX}>
      <TabBar tree={tree} tab={tab} onTab={onTab} />
      <CardContent>
        {tab === 0 && <OngoingPanel rows={ongoing} params={params} />}
        {tab === 1 && tree === 'classification' && <SensorPanel readings={readings} />}
        {tab === 1 && tree === 'factory' && <ResumePanel rows={resumeRows} />}
        {tab === 2 && <ErrorPanel list={errors} />}
      </CardContent>
    </Card>
  );
}, sameShownTab);
