import { ModuleTrialMonitor } from '../../core/events/monitor/ModuleTrialMonitor.tsx';

/** /factory_classification/[factoryClassificationID]/module/trial/[trialID] */
export default function ModuleTrialMonitorPage() {
  return <ModuleTrialMonitor tree="classification" />;
}
