// Where the services live. The local ones are fixed on loopback; the account service comes from the
// build settings.
import { settings } from '../../settings.ts';

export const MAIN_BACKEND_URL = 'http://127.0.0.1:8081';
export const DEVICE_CORE_URL = 'http://127.0.0.1:8600';
export const INSTRUMENT_URL = 'http://127.0.0.1:8613';
export const REMOTE_ACCOUNT_URL = settings.remoteAccountBaseUrl;
/** The camera on the local network whose video feed the trial screens open. */
export const CAMERA_URL = settings.cameraAddress;

/** Time-outs of the service clients, in milliseconds. */
export const TIMEOUT = 100_000;
export const LONG_TIMEOUT = 1_000_000;
