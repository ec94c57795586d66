import { ModuleTrialMonitor } from '../../core/events/monitor/ModuleTrialMonitor.tsx';

/** /factory/[factoryID]/module/trial/[trialID]: the reduced form of the monitor. */
export default function ModuleTrialMonitorPage() {
  return <ModuleTrialMonitor tree="factory" />;
}
