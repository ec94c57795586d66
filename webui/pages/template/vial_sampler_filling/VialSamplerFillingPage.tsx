// The vial sampler tray of the working factory: filling logged on the main backend, and the
// auto-sampler's axes moved by hand, step by step, to calibrate its positions.
import { useRef, useState } from 'react';
import { Alert, Box, Button, Card, CardContent, Typography } from '@mui/material';
import { hasAccess } from '../../../core/access/hasAccess.ts';
import { Perm } from '../../../core/access/permissions.ts';
import { usePageGuard } from '../../../core/access/usePageGuard.ts';
import { useForm } from '../../../core/form/binding.ts';
import { ListTable } from '../../../core/list/ListTable.tsx';
import { useListController } from '../../../core/list/useListController.ts';
import { useRowsRead } from '../../../core/list/useRowsRead.ts';
import { runWrite } from '../../../core/notices/runWrite.ts';
import type { ReadNotices, WriteNotices } from '../../../core/notices/texts.ts';
import { AutoSamplerSettingService } from '../../../core/services/AutoSamplerSettingService.ts';
import { readOne, type Answer, type ListEnvelope, type Row } from '../../../core/services/envelope.ts';
import { QcService, type VialFillingLog } from '../../../core/services/QcService.ts';
import { SessionKey } from '../../../core/session/keys.ts';
import { sessionStore } from '../../../core/session/sessionStore.ts';
import { useDebouncedAction } from '../../../core/ui/debounce.ts';
import { displayText } from '../../../core/ui/displayText.ts';
import { notify } from '../../../core/ui/notify.tsx';
import type { Column } from '../../../core/ui/PagedTable.tsx';
import { PageSizes } from '../../../core/ui/paging.ts';
import { readSetupFactory, SectionBar, SetupPageFrame, SetupTabs } from '../../../domain/device/SetupPageFrame.tsx';
import { CalibrationDialogs, CalibrationOrder } from './CalibrationDialogs.tsx';
import { TrayDialog } from './TrayDialog.tsx';
import { AUTO_SAMPLER_PROCESS_TYPE, calibrationBody, EMPTY_STEP, nextCounter, vialLayout, type CalibrationStep } from './vialRules.ts';

const SETTING_READ: ReadNotices = {
  success: 'Successfully loaded auto sampler settings',
  notFound: 'No auto sampler settings found',
  notFoundAsInfo: true,
  serverError: 'Failed to load auto sampler settings',
  networkError: 'Failed to load auto sampler settings',
};
const LOGS_READ: ReadNotices = {
  success: 'Success get data vial sampler tray filling',
  notFound: 'vial sampler tray filling not found',
  notFoundAsError: true,
  serverError: 'Failed to get data vial sampler tray filling',
  networkError: 'Failed to get data vial sampler tray filling',
};
const FILL: WriteNotices = {
  success: 'Successfully filled all tray',
  successFrom: 'none',
  serverError: 'Failed to fill all tray',
  networkError: 'Failed to fill all tray',
  failureFrom: 'error',
};

const LOG_COLUMNS: Column<VialFillingLog>[] = [
  { id: 'logid', label: 'Log ID', render: (r) => displayText(r.logid) },
  { id: 'total_vial_simulation', label: 'Total Vial Simulation', render: (r) => displayText(r.total_vial_simulation) },
  { id: 'created_at', label: 'Filling At', render: (r) => displayText(r.created_at) },
  { id: 'created_by', label: 'Filling By', render: (r) => displayText(r.created_by) },
];

type TabName = 'history' | 'calibration';
const TABS: readonly { value: TabName; label: string }[] = [
  { value: 'history', label: 'Filling History' },
  { value: 'calibration', label: 'Calibration' },
];
type Flag = 'TRUE' | 'FALSE';

export default function VialSamplerFillingPage() {
  return usePageGuard(Perm.VIEW_QC_AUTO_SAMPLER) ? <VialSamplerFilling /> : null;
}

function VialSamplerFilling() {
  const [factory] = useState(readSetupFactory);
  const [userId] = useState(() => sessionStore.getItem(SessionKey.userId) ?? '');
  const canSave = hasAccess(Perm.SETTING_QC_AUTO_SAMPLER);
  const [tab, setTab] = useState<TabName>('history');

  const setting = useRowsRead<Row>({
    load: () => AutoSamplerSettingService.getAutoSamplerSetting(factory.classificationId, AUTO_SAMPLER_PROCESS_TYPE, '', { page: 0, limit: 10 }),
    notices: SETTING_READ,
    emptyNotice: { kind: 'info', text: 'No auto sampler settings found' },
  });
  const layout = vialLayout(setting.outcome === 'ok' ? setting.rows[0] : null);
  const logs = useListController<VialFillingLog>({
    // The rows sit in `data.datas` (the 'datas' shape), not in a list envelope.
    load: ({ page, limit }) => QcService.getVialSamplerFillingLogs(factory.factoryId, 'DESC', { page, limit }) as unknown as Answer<ListEnvelope<VialFillingLog>>,
    notices: LOGS_READ,
    shape: 'datas',
    pageSizes: PageSizes.tens,
  });

  const [trayOpen, setTrayOpen] = useState(false);
  const [filling, setFilling] = useState(false);
  const fill = async () => {
    setFilling(true);
    const result = await runWrite(
      () => QcService.saveVialSamplerFillingLogs({ factory_id: factory.factoryId, total_vial_simulation: layout.total_column_vial, user_id: userId }),
      FILL,
    );
    setFilling(false);
    if (!result.ok) return;
    setTrayOpen(false);
    logs.reload();
  };

  const step = useForm<CalibrationStep>(EMPTY_STEP);
  const [calibrateOpen, setCalibrateOpen] = useState(false);
  const [confirmOpen, setConfirmOpen] = useState(false);
  const [sending, setSending] = useState(false);
  // The counter and flag of the next step; read when the debounced send goes out.
  const [counter, setCounter] = useState(0);
  const [flag, setFlag] = useState<Flag>('FALSE');
  const opening = useRef(0);

  const send = useDebouncedAction(async (values: CalibrationStep, count: number, finish: Flag) => {
    const visit = opening.current;
    setSending(true);
    const answer = await readOne<unknown>(QcService.calibration(calibrationBody(values, count, finish, factory.factoryId)));
    setSending(false);
    // The dialog was closed meanwhile: its counter has started over.
    if (visit !== opening.current) return;
    if (!answer.ok) {
      notify('error', 'Failed to calibrate');
      return;
    }
    notify('success', 'Success calibrate');
    setConfirmOpen(false);
    if (finish === 'TRUE') closeCalibrate();
    else setCounter((c) => nextCounter(answer.value, c));
    setFlag('FALSE');
  });

  const closeCalibrate = () => {
    opening.current += 1;
    send.cancel();
    setCalibrateOpen(false);
    setConfirmOpen(false);
    setCounter(0);
    setFlag('FALSE');
  };

  return (
    <SetupPageFrame
      factory={factory}
      title="VIAL SAMPLER TRAY FILLING"
      description="Manage vial sampler operations, tray filling, and calibration"
      busy={setting.loading || logs.loading || filling || sending}
      spinnerTitle="Processing..."
      spinnerMessage="Please wait while we process your request"
    >
      <Card>
        <SetupTabs tabs={TABS} value={tab} onChange={setTab} />
        <CardContent>
          {tab === 'history' && (
            <>
              <SectionBar>
                <Button variant="contained" onClick={() => setTrayOpen(true)}>
                  Fill All Tray
                </Button>
              </SectionBar>
              <ListTable
                list={logs}
                columns={LOG_COLUMNS}
                rowKey={(r, i) => `${displayText(r.logid, '')}-${i}`}
                empty={{ title: 'No Filling History Found', noneLine: 'No vial sampler tray filling data available in the system' }}
              />
            </>
          )}
          {tab === 'calibration' && (
            <>
              <SectionBar>
                <Button variant="contained" onClick={() => setCalibrateOpen(true)}>
                  CALIBRATE
                </Button>
              </SectionBar>
              <Typography variant="h6" sx={{ mb: 1 }}>
                Calibration Instructions
              </Typography>
              <CalibrationOrder />
              <Alert severity="warning" sx={{ mt: 2 }}>
                <Box component="span" sx={{ display: 'block' }}>
                  * To disable the Z-axis braking, click Save as Setting (if you want to save the changes).
                </Box>
                <Box component="span" sx={{ display: 'block' }}>
                  If you dont want to save the changes, select the calibration position HOME then click GO.
                </Box>
              </Alert>
            </>
          )}
        </CardContent>
      </Card>
      <TrayDialog open={trayOpen} layout={layout} canSave={canSave} saving={filling} onCancel={() => setTrayOpen(false)} onFill={() => void fill()} />
      <CalibrationDialogs
        open={calibrateOpen}
        form={step}
        confirmOpen={confirmOpen}
        canSave={canSave}
        sending={sending}
        onClose={closeCalibrate}
        onGo={() => send(step.values, counter, flag)}
        onSaveAsSetting={() => {
          setFlag('TRUE');
          setConfirmOpen(true);
        }}
        onYes={() => send(step.values, counter, 'TRUE')}
        onNo={() => {
          // A declined save must not ride along with the next "GO".
          setFlag('FALSE');
          setConfirmOpen(false);
        }}
      />
    </SetupPageFrame>
  );
}
