import { useState } from 'react';
import { Outlet, useLocation, useNavigate } from 'react-router-dom';
import { Box } from '@mui/material';
import { SessionKey } from '../session/keys.ts';
import { sessionStore } from '../session/sessionStore.ts';
import { PAGE_BACKGROUND } from '../ui/theme.ts';
import { NavigationOverlay } from './NavigationOverlay.tsx';
import { SideMenu } from './SideMenu.tsx';
import { useFrameNavigation } from './useFrameNavigation.ts';

/** Side menu on the left, the route's page beside it. */
export function Frame() {
  const location = useLocation();
  const navigate = useNavigate();
  const [open, setOpen] = useState(false);
  const nav = useFrameNavigation();

  return (
    <Box sx={{ display: 'flex' }}>
      <SideMenu
        open={open}
        onToggle={() => setOpen((o) => !o)}
        menu={nav.menu}
        pathname={location.pathname}
        locationKey={location.key}
        pending={nav.pending}
        role={sessionStore.getItem(SessionKey.userRole)}
        userId={sessionStore.getItem(SessionKey.userId)}
        onOpen={nav.open}
        onLogout={nav.logout}
        onHome={() => navigate('/homepage')}
      />
      <Box
        component="main"
        sx={{ flexGrow: 1, p: 3, minHeight: '100vh', bgcolor: PAGE_BACKGROUND, overflow: 'hidden', minWidth: 0 }}
      >
        <Outlet />
      </Box>
      <NavigationOverlay pending={nav.pending} />
    </Box>
  );
}
