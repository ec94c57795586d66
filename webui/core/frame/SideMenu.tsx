import { useEffect, useRef, useState, type MouseEvent } from 'react';
import {
  Avatar,
  Box,
  CircularProgress,
  Collapse,
  Divider,
  Drawer,
  IconButton,
  List,
  ListItemButton,
  ListItemIcon,
  ListItemText,
  Paper,
  Popper,
  Tooltip,
  Typography,
} from '@mui/material';
import ChevronRight from '@mui/icons-material/ChevronRight';
import ExpandLess from '@mui/icons-material/ExpandLess';
import ExpandMore from '@mui/icons-material/ExpandMore';
import { HEADER_GRADIENT, PRIMARY } from '../ui/theme.ts';
import { isEntryActive, LOGOUT_ENTRY, roleInitials, type MenuEntry } from './menu.ts';
import { MENU_ICONS } from './menuIcons.tsx';
import { POPOVER_CLOSE_MS } from './timing.ts';
import type { PendingNavigation } from './useFrameNavigation.ts';

export const DRAWER_CLOSED_WIDTH = 72;
export const DRAWER_OPEN_WIDTH = 280;
const DRAWER_GRADIENT = 'linear-gradient(180deg, #1976d2 0%, #1565c0 100%)';

export interface SideMenuProps {
  open: boolean;
  onToggle(): void;
  menu: MenuEntry[];
  pathname: string;
  /** Changes with every route change; the pop-over closes shortly after. */
  locationKey: string;
  pending: PendingNavigation | null;
  role: string | null;
  userId: string | null;
  onOpen(path: string): void;
  onLogout(): void;
  onHome(): void;
}

interface PopoverState {
  anchor: HTMLElement;
  title: string;
  children: MenuEntry[];
}

const entrySx = (active: boolean) => ({
  minHeight: 48,
  height: 48,
  color: '#fff',
  '&:hover': { backgroundColor: 'rgba(255, 255, 255, 0.1)' },
  // Under the kit's own selected rule, which would otherwise tint the entry in the primary colour.
  ...(active && {
    '&, &.Mui-selected, &.Mui-selected:hover': {
      backgroundColor: 'rgba(255, 255, 255, 0.15)',
      borderRight: '3px solid #fff',
    },
  }),
  '&.Mui-disabled': { opacity: 0.8 },
});

export function SideMenu(props: SideMenuProps) {
  const { open, menu, pathname, pending } = props;
  const [expanded, setExpanded] = useState<Set<string>>(() => new Set());
  const [popover, setPopover] = useState<PopoverState | null>(null);
  const closeTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  const cancelClose = () => clearTimeout(closeTimer.current);
  const scheduleClose = () => {
    cancelClose();
    closeTimer.current = setTimeout(() => setPopover(null), POPOVER_CLOSE_MS);
  };

  useEffect(() => {
    scheduleClose();
  }, [props.locationKey]);
  useEffect(() => () => clearTimeout(closeTimer.current), []);

  const toggleGroup = (label: string) =>
    setExpanded((prev) => {
      const next = new Set(prev);
      if (next.has(label)) next.delete(label);
      else next.add(label);
      return next;
    });

  const renderEntry = (entry: MenuEntry, level: number, onClick: () => void) => {
    const Icon = MENU_ICONS[entry.icon];
    const active = entry.path !== LOGOUT_ENTRY.path && isEntryActive(entry, pathname);
    const isTarget = pending?.target === entry.path;
    const group = entry.submenu !== undefined;
    return (
      <Tooltip
        key={entry.path}
        // The pop-over already names its group; a tooltip would sit over its heading.
        title={group && popover?.title === entry.menu ? '' : entry.menu}
        placement="right"
        enterDelay={open ? 1000 : 500}
      >
        <ListItemButton
          data-path={entry.path}
          selected={active}
          disabled={isTarget}
          onClick={onClick}
          onMouseEnter={
            group && !open
              ? (e: MouseEvent<HTMLElement>) => {
                  cancelClose();
                  setPopover({ anchor: e.currentTarget, title: entry.menu, children: entry.submenu ?? [] });
                }
              : undefined
          }
          onMouseLeave={group && !open ? scheduleClose : undefined}
          sx={{ ...entrySx(active), pl: open ? 2.5 + 3 * level : 2.5, justifyContent: open ? 'initial' : 'center' }}
        >
          <ListItemIcon sx={{ color: '#fff', minWidth: 0, mr: open ? 2 : 0, justifyContent: 'center' }}>
            {isTarget ? <CircularProgress size={20} sx={{ color: '#fff' }} /> : <Icon />}
          </ListItemIcon>
          {open && (
            <ListItemText
              primary={entry.menu}
              slotProps={{ primary: { sx: { fontWeight: active ? 700 : 400, fontSize: 14 } } }}
            />
          )}
          {open && group && (expanded.has(entry.menu) ? <ExpandLess /> : <ExpandMore />)}
        </ListItemButton>
      </Tooltip>
    );
  };

  const width = open ? DRAWER_OPEN_WIDTH : DRAWER_CLOSED_WIDTH;
  return (
    <Drawer
      variant="permanent"
      open={open}
      sx={{
        width,
        flexShrink: 0,
        whiteSpace: 'nowrap',
        '& .MuiDrawer-paper': {
          width,
          overflowX: 'hidden',
          background: DRAWER_GRADIENT,
          color: '#fff',
          boxShadow: '4px 0 20px rgba(0, 0, 0, 0.1)',
          border: 'none',
          transition: (t) => t.transitions.create('width', { duration: t.transitions.duration.standard }),
        },
      }}
    >
      <Box
        component="header"
        onClick={props.onHome}
        sx={{
          background: HEADER_GRADIENT,
          minHeight: 80,
          display: 'flex',
          alignItems: 'center',
          justifyContent: open ? 'flex-start' : 'center',
          gap: 1.5,
          px: 2,
          cursor: 'pointer',
        }}
      >
        <Box
          sx={{
            width: 40,
            height: 40,
            flexShrink: 0,
            borderRadius: 2,
            bgcolor: '#fff',
            color: PRIMARY,
            display: 'flex',
            alignItems: 'center',
            justifyContent: 'center',
            fontWeight: 700,
            fontSize: 22,
          }}
        >
          1
        </Box>
        {open && (
          <Box>
            <Typography sx={{ fontWeight: 700, letterSpacing: 1, lineHeight: 1.2 }}>NORVAKE</Typography>
            <Typography variant="caption" sx={{ opacity: 0.85 }}>
              Management Portal
            </Typography>
          </Box>
        )}
      </Box>

      {open && (
        <Box sx={{ display: 'flex', alignItems: 'center', gap: 1.5, px: 2, py: 2, bgcolor: 'rgba(255,255,255,0.08)' }}>
          <Avatar sx={{ bgcolor: 'rgba(255,255,255,0.25)', color: '#fff', fontSize: 14 }}>
            {roleInitials(props.role ?? 'User')}
          </Avatar>
          <Box sx={{ minWidth: 0 }}>
            <Typography noWrap sx={{ fontWeight: 600, fontSize: 14 }}>
              {props.role || 'User Name'}
            </Typography>
            <Typography noWrap variant="caption" sx={{ opacity: 0.85 }}>
              {props.userId || 'User ID'}
            </Typography>
          </Box>
        </Box>
      )}

      <List component="nav" aria-label="Side menu" sx={{ flexGrow: 1, overflowY: 'auto', overflowX: 'hidden', py: 1 }}>
        {menu.map((entry) =>
          entry.submenu ? (
            <Box key={entry.path}>
              {renderEntry(entry, 0, () => {
                if (open) toggleGroup(entry.menu);
              })}
              {open && (
                <Collapse in={expanded.has(entry.menu)} timeout="auto" unmountOnExit>
                  <List disablePadding>
                    {entry.submenu.map((child) => renderEntry(child, 1, () => props.onOpen(child.path)))}
                  </List>
                </Collapse>
              )}
            </Box>
          ) : (
            renderEntry(entry, 0, () => props.onOpen(entry.path))
          ),
        )}
      </List>

      <Divider sx={{ borderColor: 'rgba(255,255,255,0.2)' }} />
      <List disablePadding>{renderEntry(LOGOUT_ENTRY, 0, props.onLogout)}</List>
      <Box
        sx={{
          display: 'flex',
          alignItems: 'center',
          justifyContent: open ? 'space-between' : 'center',
          px: 2,
          py: 1,
          bgcolor: 'rgba(0,0,0,0.1)',
        }}
      >
        {open && <Typography variant="caption">Collapse Menu</Typography>}
        <Tooltip title={open ? 'Collapse' : 'Expand'} placement="right">
          <IconButton onClick={props.onToggle} sx={{ color: '#fff' }} aria-label={open ? 'Collapse' : 'Expand'}>
            <ChevronRight
              sx={{ transform: open ? 'rotate(180deg)' : 'none', transition: 'transform 0.3s' }}
            />
          </IconButton>
        </Tooltip>
      </Box>

      <Popper
        open={popover !== null && !open}
        anchorEl={popover?.anchor ?? null}
        placement="right-start"
        sx={{ zIndex: (t) => t.zIndex.drawer + 2 }}
      >
        {popover && (
          <Paper onMouseEnter={cancelClose} onMouseLeave={scheduleClose} sx={{ minWidth: 200, py: 1 }} elevation={8}>
            <Typography sx={{ px: 2, py: 1, fontWeight: 700, color: PRIMARY }}>{popover.title}</Typography>
            <Divider />
            <List dense disablePadding>
              {popover.children.map((child) => (
                <ListItemButton
                  key={child.path}
                  data-path={child.path}
                  selected={isEntryActive(child, pathname)}
                  disabled={pending?.target === child.path}
                  onClick={() => props.onOpen(child.path)}
                >
                  <ListItemText primary={child.menu} />
                  {pending?.target === child.path && <CircularProgress size={16} sx={{ ml: 1 }} />}
                </ListItemButton>
              ))}
            </List>
          </Paper>
        )}
      </Popper>
    </Drawer>
  );
}
