export { useDetailCard } from './useDetailCard.ts';
export type { DetailCardController, DetailCardOptions, DetailMode, OneNotices } from './useDetailCard.ts';
export { DetailCard, DetailField, EditBar, EditButton, ModeChip } from './DetailCard.tsx';
export type { DetailCardProps, DetailFieldProps, EditBarProps, EditButtonProps } from './DetailCard.tsx';
export { formChanged, fieldChanged } from './formChanged.ts';
