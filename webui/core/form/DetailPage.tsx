// A record's detail screen around `useDetailCard`: back button, header with the mode chip and the
// edit button (by permission), the card of fields, "Cancel" / "Save Changes" with its confirmation.
import type { ReactNode } from 'react';
import { Box, Stack } from '@mui/material';
import type { PermissionId } from '../access/permissions.ts';
import { usePageGuard } from '../access/usePageGuard.ts';
import { DetailCard, EditBar, EditButton, ModeChip } from '../detail/DetailCard.tsx';
import type { DetailCardController } from '../detail/useDetailCard.ts';
import { useBreadcrumbs } from '../ui/breadcrumbs.tsx';
import { PageHeader } from '../ui/PageHeader.tsx';
import { BackButton } from './BackButton.tsx';
import { FormCard, type FormCardSpec } from './CreatePage.tsx';

export interface DetailPageTexts {
  back: string;
  title: string;
  description: ReactNode;
  /** The card's heading. */
  card?: string;
  /** The edit button, such as "Edit Solvent"; with its tooltip. */
  edit: string;
  editTooltip?: string;
  cancel?: string;
  save?: string;
  spinnerTitle: string;
  spinnerMessage?: string;
}

export interface DetailPageProps<Rec, Form extends object> {
  /** The page's VIEW_ id; the page leaves for /403 without it. */
  guard?: PermissionId;
  detail: DetailCardController<Rec, Form>;
  texts: DetailPageTexts;
  backTo: string;
  /** The EDIT_ (or SETTING_) id that shows the edit button; without it everyone may edit. */
  editAccess?: PermissionId;
  breadcrumbs?: number;
  /** The fields (bound with `useDetailForm`). */
  children: ReactNode;
  /** Cards or tabs under the record's card. */
  below?: ReactNode;
  /** Further cards of the record's fields; "Cancel" / "Save Changes" then close the last (before `below`). */
  moreCards?: readonly FormCardSpec[];
  /** The back button as an arrow with `texts.back` as its tooltip. */
  backAsIcon?: boolean;
  /** More buttons of the header, before the edit button (each checks its own permission). */
  headerActions?: ReactNode;
}

export function DetailPage<Rec, Form extends object>(props: DetailPageProps<Rec, Form>) {
  if (props.guard) return <GuardedDetailPage {...props} guard={props.guard} />;
  return <DetailPageView {...props} />;
}

function GuardedDetailPage<Rec, Form extends object>(props: DetailPageProps<Rec, Form> & { guard: PermissionId }) {
  return usePageGuard(props.guard) ? <DetailPageView {...props} /> : null;
}

function DetailPageView<Rec, Form extends object>({ detail, texts, backTo, editAccess, breadcrumbs = 1, children, below, moreCards = [], backAsIcon, headerActions }: DetailPageProps<Rec, Form>) {
  const crumbs = useBreadcrumbs(Math.max(breadcrumbs, 1));
  return (
    <Box>
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        <BackButton label={texts.back} to={backTo} iconOnly={backAsIcon} />
        {breadcrumbs > 0 && crumbs.trail}
      </Stack>
      <PageHeader
        title={texts.title}
        description={texts.description}
        actions={
          <>
            <ModeChip editing={detail.editing} />
            {headerActions}
            <EditButton detail={detail} label={texts.edit} tooltip={texts.editTooltip} access={editAccess} />
          </>
        }
      />
      <DetailCard
        detail={detail}
        title={texts.card}
        spinnerTitle={texts.spinnerTitle}
        spinnerMessage={texts.spinnerMessage}
        cancelLabel={texts.cancel}
        saveLabel={texts.save}
        editBar={moreCards.length === 0}
      >
        <Stack spacing={2}>{children}</Stack>
      </DetailCard>
      {moreCards.map((card, i) => (
        <FormCard key={i} card={card}>
          {i === moreCards.length - 1 && <EditBar detail={detail} cancelLabel={texts.cancel} saveLabel={texts.save} />}
        </FormCard>
      ))}
      {below}
      {crumbs.backdrop}
    </Box>
  );
}
