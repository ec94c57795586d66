import { Component, useEffect, type ErrorInfo, type ReactNode } from 'react';
import { Box, Divider, Typography } from '@mui/material';
import { DOCUMENT_TITLE } from './documentHead.ts';

const STATUS_TITLES: Readonly<Record<number, string>> = {
  400: 'Bad Request',
  404: 'This page could not be found',
  405: 'Method Not Allowed',
  500: 'Internal Server Error',
};

export const CLIENT_EXCEPTION_TEXT = 'Application error: a client-side exception has occurred';

export function statusTitle(statusCode: number): string {
  return STATUS_TITLES[statusCode] ?? 'An unexpected error has occurred';
}

/** The status page ("404 | This page could not be found"), or the client-side exception line. */
export function ErrorPage({ statusCode }: { statusCode?: number }) {
  const title = statusCode === undefined ? null : statusTitle(statusCode);
  useEffect(() => {
    if (statusCode === undefined || title === null) return;
    document.title = `${statusCode}: ${title}`;
    return () => {
      document.title = DOCUMENT_TITLE;
    };
  }, [statusCode, title]);

  return (
    <Box
      role="alert"
      sx={{ minHeight: '70vh', display: 'flex', alignItems: 'center', justifyContent: 'center', textAlign: 'center' }}
    >
      {statusCode === undefined ? (
        <Typography component="h2" sx={{ fontSize: 14, fontWeight: 400 }}>
          {CLIENT_EXCEPTION_TEXT}
        </Typography>
      ) : (
        <Box sx={{ display: 'flex', alignItems: 'center' }}>
          <Typography component="h1" sx={{ fontSize: 24, fontWeight: 500, pr: 2.875, mr: 2.5 }}>
            {statusCode}
          </Typography>
          <Divider orientation="vertical" flexItem />
          <Typography component="h2" sx={{ fontSize: 14, fontWeight: 400, pl: 2.5 }}>
            {title}
          </Typography>
        </Box>
      )}
    </Box>
  );
}

/** Route that names no page of the interface. */
export function NotFoundPage() {
  return <ErrorPage statusCode={404} />;
}

interface BoundaryProps {
  children: ReactNode;
  /** A change (the route) clears a caught error, so the next page can draw. */
  resetKey?: string;
}

interface BoundaryState {
  failed: boolean;
  resetKey?: string;
}

/** Catches an exception thrown while a page draws and shows the client-side exception page. */
export class ErrorBoundary extends Component<BoundaryProps, BoundaryState> {
  state: BoundaryState = { failed: false, resetKey: this.props.resetKey };

  static getDerivedStateFromError(): Partial<BoundaryState> {
    return { failed: true };
  }

  static getDerivedStateFromProps(props: BoundaryProps, state: BoundaryState): Partial<BoundaryState> | null {
    return props.resetKey !== state.resetKey ? { failed: false, resetKey: props.resetKey } : null;
  }

  componentDidCatch(error: unknown, info: ErrorInfo): void {
    console.error('Page failed to draw', error, info.componentStack);
  }

  render() {
    return this.state.failed ? <ErrorPage /> : this.props.children;
  }
}
