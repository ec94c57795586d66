// One company: its information card (for users who may change it; saved at once) and the tabs of
// its ingredients, products and users, each shown with its own permission.
import { useCallback, useState } from 'react';
import { useParams } from 'react-router-dom';
import { Box, Card, Stack, Tab, Tabs } from '@mui/material';
import { hasAccess } from '../../core/access/hasAccess.ts';
import { Perm, type PermissionId } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { DetailCard, EditButton, ModeChip, useDetailCard } from '../../core/detail/index.ts';
import { BackButton, TextInput, useDetailForm } from '../../core/form/index.ts';
import type { WriteNotices } from '../../core/notices/index.ts';
import { CompanyService, type Company } from '../../core/services/CompanyService.ts';
import { SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { useBreadcrumbs } from '../../core/ui/breadcrumbs.tsx';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';
import { toCompanyForm, type CompanyForm } from './companyForm.ts';
import { IngredientsTab } from './IngredientsTab.tsx';
import { ProductsTab } from './ProductsTab.tsx';
import { UsersTab } from './UsersTab.tsx';

const LOAD = {
  success: 'Success get company details',
  serverError: 'Server error: Failed to get company details',
  networkError: 'Network error: Failed to get company details',
};
const EDIT: WriteNotices = {
  success: 'Success to edit company',
  serverError: 'Server error: Failed to edit company',
  networkError: 'Network error: Failed to edit data company',
  failureFrom: 'data',
};
const SPINNER = 'Loading Company Details...';

type TabKey = 'ingredients' | 'products' | 'users';
const TABS: { key: TabKey; label: string; access: PermissionId }[] = [
  { key: 'ingredients', label: 'Ingredients', access: Perm.VIEW_COMPANYINGREDIENT },
  { key: 'products', label: 'Products', access: Perm.VIEW_COMPANYPRODUCT },
  { key: 'users', label: 'Users', access: Perm.VIEW_COMPANYUSER },
];

export default function CompanyDetailPage() {
  return usePageGuard(Perm.VIEW_COMPANIES) ? <CompanyDetail /> : null;
}

function CompanyDetail() {
  const params = useParams();
  const companyId = sessionStore.getItem(SessionKey.companyId) ?? params.companyID ?? '';
  const userId = sessionStore.getItem(SessionKey.userId) ?? '';
  const crumbs = useBreadcrumbs();
  const mayEdit = hasAccess(Perm.SETTING_COMPANIES);

  // The name is upper-cased as typed; the address and the contact keep their case. Saved at once.
  const detail = useDetailCard<Company, CompanyForm>({
    load: () => CompanyService.getCompanyByID(companyId),
    toForm: toCompanyForm,
    notices: LOAD,
    save: (f) => CompanyService.saveCompany({ company_id: companyId, ...f, company_name: f.company_name.trim(), user_id: userId }),
    saveNotices: EDIT,
    canSave: (f) => f.company_name.trim() !== '',
  });
  const fields = useDetailForm(detail);

  const [busy, setBusy] = useState<Partial<Record<TabKey, boolean>>>({});
  const busyOf = useCallback((key: TabKey) => (on: boolean) => setBusy((b) => (b[key] === on ? b : { ...b, [key]: on })), []);
  const tabs = TABS.filter((t) => hasAccess(t.access));
  const [tab, setTab] = useState<TabKey | undefined>(tabs[0]?.key);
  const shownTab = tabs.some((t) => t.key === tab) ? tab : tabs[0]?.key;

  return (
    <Box>
      <Stack direction="row" spacing={2} sx={{ alignItems: 'center', mb: 2 }}>
        <BackButton label="Back to Company" to="/company" />
        {crumbs.trail}
      </Stack>
      <PageHeader
        title="Company Details"
        description={`Manage company information and resources for ${companyId}`}
        actions={
          <>
            <ModeChip editing={detail.editing} />
            <EditButton detail={detail} label="Edit Company" tooltip="Edit Company Details" access={Perm.SETTING_COMPANIES} />
          </>
        }
      />
      {mayEdit && (
        <DetailCard detail={detail} title="Company Information" spinnerTitle={SPINNER}>
          <Box sx={{ display: 'grid', gridTemplateColumns: { xs: '1fr', md: '1fr 1fr' }, gap: 2 }}>
            <TextInput field={fields.field('company_name')} label="Company Name" upperCase />
            <TextInput field={fields.field('company_cp_name')} label="Contact Person Name" />
            <TextInput field={fields.field('company_address')} label="Company Address" />
            <TextInput field={fields.field('company_cp_phone')} label="Contact Person Phone" />
          </Box>
        </DetailCard>
      )}
      {tabs.length > 0 && shownTab && (
        <Card>
          <Tabs value={shownTab} onChange={(_, v: TabKey) => setTab(v)} sx={{ borderBottom: 1, borderColor: 'divider', px: 2 }}>
            {tabs.map((t) => (
              <Tab key={t.key} value={t.key} label={t.label} id={`tab-${t.key}`} aria-controls={`panel-${t.key}`} />
            ))}
          </Tabs>
          {/* Every granted tab is mounted from the start, so its first read goes out on load. */}
          {tabs.map((t) => (
            <Box key={t.key} role="tabpanel" id={`panel-${t.key}`} aria-labelledby={`tab-${t.key}`} hidden={t.key !== shownTab} sx={{ p: 3 }}>
              {t.key === 'ingredients' && <IngredientsTab companyId={companyId} onBusy={busyOf('ingredients')} />}
              {t.key === 'products' && <ProductsTab companyId={companyId} onBusy={busyOf('products')} />}
              {t.key === 'users' && <UsersTab companyId={companyId} onBusy={busyOf('users')} />}
            </Box>
          ))}
        </Card>
      )}
      <ModalSpinner
        open={(!mayEdit && detail.loading) || (!detail.loading && !detail.saving && Object.values(busy).some(Boolean))}
        title={SPINNER}
        message="Please wait while we process your request"
      />
      {crumbs.backdrop}
    </Box>
  );
}
