// The editor's status chip; its map spells "ON_PROGRES" as the stored records do.
export type StatusColor = 'default' | 'info' | 'warning' | 'primary' | 'success';

const EDITOR_STATUS: Readonly<Record<string, StatusColor>> = {
  DRAFT: 'default',
  ON_PROGRES: 'info',
  ON_PROCESS: 'info',
  CLEANING: 'info',
  ANALYZING: 'warning',
  FINISH: 'primary',
  ACTIVE: 'success',
};

export function editorStatusColor(status: unknown): StatusColor {
  return typeof status === 'string' && Object.prototype.hasOwnProperty.call(EDITOR_STATUS, status) ? EDITOR_STATUS[status]! : 'default';
}
