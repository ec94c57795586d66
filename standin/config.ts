// Where each stand-in listens. The interface has the local ports built in; the account service's
// port comes from the remote account base URL setting.
import { resolveBuildSettings } from '../webui/buildSettings.ts';
import type { BuildSettings } from '../webui/settings.ts';

export type ServiceName = 'main' | 'core' | 'instrument' | 'account';

export const SERVICE_NAMES: readonly ServiceName[] = ['main', 'core', 'instrument', 'account'];

export const HOST = '127.0.0.1';

export interface StandinConfig {
  settings: BuildSettings;
  ports: Record<ServiceName, number>;
  controlPort: number;
}

export const DEFAULT_CONTROL_PORT = 8799;

export function standinConfig(env: NodeJS.ProcessEnv = process.env): StandinConfig {
  const settings = resolveBuildSettings(env);
  const remote = new URL(settings.remoteAccountBaseUrl);
  if (!['127.0.0.1', 'localhost', '[::1]'].includes(remote.hostname)) {
    throw new Error('the stand-in account service needs a loopback remote account base URL');
  }
  if (remote.protocol !== 'http:') {
    throw new Error('the stand-in account service speaks plain HTTP; use an http:// remote account base URL');
  }
  const controlPort = Number(env.VELLORAN_STANDIN_CONTROL_PORT || DEFAULT_CONTROL_PORT);
  return {
    settings,
    ports: { main: 8081, core: 8600, instrument: 8613, account: Number(remote.port || 80) },
    controlPort,
  };
}
