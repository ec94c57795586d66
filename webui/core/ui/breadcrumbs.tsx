import { useEffect, useState, type ReactNode } from 'react';
import { Backdrop, Breadcrumbs, CircularProgress, Link, Typography } from '@mui/material';
import { useLocation, useNavigate } from 'react-router-dom';

export interface Crumb {
  label: string;
  /** Path of the segments up to this one; null for the plain (last `depth`) segments. */
  href: string | null;
}

/** The trail of a path: every segment but the last `depth` links to its own path. */
export function breadcrumbTrail(pathname: string, depth = 1): Crumb[] {
  const segments = pathname.split('/').filter((s) => s !== '');
  const firstPlain = segments.length - depth;
  return segments.map((label, i) => ({
    label,
    href: i < firstPlain ? '/' + segments.slice(0, i + 1).join('/') : null,
  }));
}

export interface BreadcrumbsResult {
  trail: ReactNode;
  backdrop: ReactNode;
}

export function useBreadcrumbs(depth = 1): BreadcrumbsResult {
  const { pathname } = useLocation();
  const navigate = useNavigate();
  const [navigating, setNavigating] = useState(false);
  useEffect(() => setNavigating(false), [pathname]);

  const crumbs = breadcrumbTrail(pathname, depth);
  const trail = (
    <Breadcrumbs separator=" / " aria-label="breadcrumb">
      {crumbs.map((c) =>
        c.href ? (
          <Link
            key={c.href}
            href={c.href}
            underline="hover"
            color="inherit"
            onClick={(e) => {
              e.preventDefault();
              setNavigating(true);
              void navigate(c.href!);
            }}
          >
            {c.label}
          </Link>
        ) : (
          <Typography key={`${c.label}-plain`} sx={{ fontWeight: 'bold' }} color="text.primary">
            {c.label}
          </Typography>
        ),
      )}
    </Breadcrumbs>
  );
  const backdrop = (
    <Backdrop open={navigating} sx={{ color: '#fff', zIndex: (t) => t.zIndex.drawer + 100 }}>
      {/* A hidden spinner would still animate, restyling the page on every frame. */}
      {navigating && <CircularProgress color="inherit" />}
    </Backdrop>
  );
  return { trail, backdrop };
}
