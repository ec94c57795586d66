// Resolves the build-time settings in Node (vite config, stand-in services, test harness).
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { BuildSettings } from './settings.ts';

const ENV_KEYS: Record<keyof BuildSettings, string> = {
  remoteAccountBaseUrl: 'VELLORAN_REMOTE_ACCOUNT_BASE_URL',
  cameraAddress: 'VELLORAN_CAMERA_ADDRESS',
  encryptionPassphrase: 'VELLORAN_ENCRYPTION_PASSPHRASE',
  encryptionSalt: 'VELLORAN_ENCRYPTION_SALT',
};

export function resolveBuildSettings(env: NodeJS.ProcessEnv = process.env): BuildSettings {
  const file = fileURLToPath(new URL('../settings.dev.json', import.meta.url));
  const dev = JSON.parse(readFileSync(file, 'utf8')) as BuildSettings;
  const out = { ...dev };
  for (const key of Object.keys(ENV_KEYS) as (keyof BuildSettings)[]) {
    const v = env[ENV_KEYS[key]];
    if (v !== undefined && v !== '') out[key] = v;
  }
  return out;
}
