// A factory has no compartment of its own to create: its compartments come from its
// classification through the hub's sync.
import { Alert, Box, Stack } from '@mui/material';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { BackButton } from '../../core/form/index.ts';
import { FactoryKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';

export default function FactoryCompartmentAddPage() {
  return usePageGuard(Perm.SETTING_FACTORYCOMPARTMENT) ? <Notice /> : null;
}

function Notice() {
  const crumbs = useBreadcrumbs();
  const factoryId = sessionStore.getItem(FactoryKey.factoryId) ?? '';
  return (
    <Box>
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        <BackButton label="Back" to={`/factory/${encodeURIComponent(factoryId)}`} />
        {crumbs.trail}
      </Stack>
      <PageHeader title="ADD FACTORY COMPARTMENT" />
      <Alert severity="info">Factory compartments are taken from the factory classification: use "Sync from Classification" on the factory page.</Alert>
      {crumbs.backdrop}
    </Box>
  );
}
