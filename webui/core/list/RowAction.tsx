import type { ReactElement } from 'react';
import { IconButton, Tooltip } from '@mui/material';
import { hasAccess } from '../access/hasAccess.ts';
import type { PermissionId } from '../access/permissions.ts';

export interface RowActionProps {
  /** Its name, as tooltip and accessible name ("View Details", "Delete Solvent"). */
  label: string;
  icon: ReactElement;
  onClick(): void;
  color?: 'default' | 'primary' | 'error' | 'warning' | 'success' | 'info';
  /** Shown only to users holding this id. */
  access?: PermissionId;
  disabled?: boolean;
  /** False leaves the tooltip out (the older screens); the label stays the accessible name. */
  tooltip?: boolean;
}

/** One icon button of a row's actions column. */
export function RowAction({ label, icon, onClick, color = 'primary', access, disabled, tooltip = true }: RowActionProps) {
  if (access && !hasAccess(access)) return null;
  if (!tooltip) {
    return (
      <IconButton aria-label={label} color={color} size="small" onClick={onClick} disabled={disabled}>
        {icon}
      </IconButton>
    );
  }
  return (
    <Tooltip title={label}>
      <span>
        <IconButton aria-label={label} color={color} size="small" onClick={onClick} disabled={disabled}>
          {icon}
        </IconButton>
      </span>
    </Tooltip>
  );
}
