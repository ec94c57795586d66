import type { HTMLInputTypeAttribute, ReactNode } from 'react';
import { Box, Button, Card, CardContent, Chip, TextField, Tooltip, Typography } from '@mui/material';
import EditIcon from '@mui/icons-material/Edit';
import { hasAccess } from '../access/hasAccess.ts';
import type { PermissionId } from '../access/permissions.ts';
import { ConfirmDialog } from '../ui/confirm.tsx';
import { ModalSpinner } from '../ui/ModalSpinner.tsx';
import { fieldText } from '../ui/displayText.ts';
import { takeTyped } from '../ui/search.tsx';
import type { DetailCardController } from './useDetailCard.ts';

export function ModeChip({ editing }: { editing: boolean }) {
  return (
    <Chip
      label={editing ? 'Edit Mode' : 'View Mode'}
      color={editing ? 'warning' : 'default'}
      sx={{ bgcolor: editing ? undefined : 'rgba(255,255,255,0.85)' }}
    />
  );
}

export interface EditButtonProps<Rec, Form extends object> {
  detail: DetailCardController<Rec, Form>;
  /** Such as "Edit Column". */
  label: string;
  tooltip?: string;
  /** The SETTING_ (or EDIT_) id that shows the button. */
  access?: PermissionId;
}

/** Shown in view mode to users who may edit. */
export function EditButton<Rec, Form extends object>({ detail, label, tooltip, access }: EditButtonProps<Rec, Form>) {
  if (detail.editing || (access && !hasAccess(access))) return null;
  const button = (
    <Button variant="contained" color="inherit" startIcon={<EditIcon />} onClick={detail.startEdit} disabled={!detail.form}>
      {label}
    </Button>
  );
  return tooltip ? (
    <Tooltip title={tooltip}>
      <span>{button}</span>
    </Tooltip>
  ) : (
    button
  );
}

export interface EditBarProps<Rec, Form extends object> {
  detail: DetailCardController<Rec, Form>;
  cancelLabel?: string;
  saveLabel?: string;
  /** The id that shows "Cancel", where it differs from the screen's own. */
  cancelAccess?: PermissionId;
}

/** "Cancel" and "Save Changes", in edit mode only. */
export function EditBar<Rec, Form extends object>({
  detail,
  cancelLabel = 'Cancel',
  saveLabel = 'Save Changes',
  cancelAccess,
}: EditBarProps<Rec, Form>) {
  if (!detail.editing) return null;
  return (
    <Box sx={{ display: 'flex', justifyContent: 'flex-end', gap: 1, mt: 3 }}>
      {(!cancelAccess || hasAccess(cancelAccess)) && (
        <Button variant="outlined" onClick={detail.cancelEdit} disabled={detail.saving}>
          {cancelLabel}
        </Button>
      )}
      <Button variant="contained" onClick={detail.requestSave} disabled={!detail.saveEnabled}>
        {saveLabel}
      </Button>
    </Box>
  );
}

export interface DetailCardProps<Rec, Form extends object> {
  detail: DetailCardController<Rec, Form>;
  /** Such as "Column Details". */
  title?: string;
  spinnerTitle: string;
  spinnerMessage?: string;
  cancelLabel?: string;
  saveLabel?: string;
  /** Draw "Cancel" / "Save Changes" at the card's foot (default true); false when the screen places them. */
  editBar?: boolean;
  cancelAccess?: PermissionId;
  children: ReactNode;
}

/** The record's card: its fields, the edit bar, the save confirmation and the spinner. */
export function DetailCard<Rec, Form extends object>({
  detail,
  title,
  spinnerTitle,
  spinnerMessage,
  cancelLabel,
  saveLabel,
  editBar = true,
  cancelAccess,
  children,
}: DetailCardProps<Rec, Form>) {
  return (
    <Card sx={{ mb: 3 }}>
      <CardContent>
        {title && (
          <Typography variant="h6" sx={{ mb: 2 }}>
            {title}
          </Typography>
        )}
        {children}
        {editBar && <EditBar detail={detail} cancelLabel={cancelLabel} saveLabel={saveLabel} cancelAccess={cancelAccess} />}
      </CardContent>
      <ConfirmDialog controller={detail.confirm} />
      <ModalSpinner open={detail.loading || detail.saving} title={spinnerTitle} message={spinnerMessage} />
    </Card>
  );
}

type TextKeys<Form> = { [K in keyof Form]: Form[K] extends string ? K : never }[keyof Form];

export interface DetailFieldProps<Rec, Form extends object> {
  detail: DetailCardController<Rec, Form>;
  name: TextKeys<Form>;
  label: string;
  placeholder?: string;
  upperCase?: boolean;
  required?: boolean;
  type?: HTMLInputTypeAttribute;
  multiline?: number;
  /** Locked even in edit mode. */
  locked?: boolean;
  error?: string;
}

/** A text field of the card, locked in view mode. */
export function DetailField<Rec, Form extends object>({
  detail,
  name,
  label,
  placeholder,
  upperCase = false,
  required,
  type,
  multiline,
  locked = false,
  error,
}: DetailFieldProps<Rec, Form>) {
  const value = detail.form ? fieldText(detail.form[name]) : '';
  return (
    <TextField
      fullWidth
      label={label}
      placeholder={placeholder}
      required={required}
      type={type}
      multiline={multiline !== undefined}
      rows={multiline}
      value={value}
      disabled={!detail.editing || locked}
      error={Boolean(error)}
      helperText={error}
      onChange={(e) => detail.setField(name, takeTyped(e.target, upperCase) as Form[typeof name])}
    />
  );
}
