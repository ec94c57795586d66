// Build-time settings: environment variables override settings.dev.json (see webui/vite.config.ts).
// Never log or persist these values.
export interface BuildSettings {
  remoteAccountBaseUrl: string;
  cameraAddress: string;
  encryptionPassphrase: string;
  encryptionSalt: string;
}

declare const __VELLORAN_SETTINGS__: BuildSettings;

export const settings: BuildSettings = __VELLORAN_SETTINGS__;
