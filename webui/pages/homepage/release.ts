import { clientTerm } from '../../core/access/clientTerm.ts';
import { Perm, type PermissionId } from '../../core/access/permissions.ts';
import type { AppRelease } from '../../core/services/AuthService.ts';
import type { ListRead, ListTexts } from '../../core/services/envelope.ts';
import { fieldText } from '../../core/ui/displayText.ts';

export type { AppRelease };

/** How the release reads are read: any error code is a failure with its own text. */
export const RELEASE_READ: ListTexts = { notFoundCase: false };

export type AppKind = 'desktop' | 'mobile';

export interface AppInfo {
  name: string;
  logo: string;
  version: string;
  link: string | null;
  qrImage: string | null;
  releaseDate: string;
}

export type ReleaseOutcome = { kind: 'info'; info: AppInfo } | { kind: 'error'; notice: string };

export const APP_ICON = '/icons/icon.ico';

const TEXTS = {
  desktop: { failed: 'Failed to get desktop info', none: 'No desktop apps info found', name: 'Desktop App' },
  mobile: { failed: 'Failed to get mobile info', none: 'No mobile apps info found', name: 'Monitoring Apps' },
} as const;

/** Pictures from a service are drawn only as inline images or plain web addresses. */
export function safeImage(url: string | undefined | null): string | null {
  if (!url) return null;
  return /^data:image\//i.test(url) || /^https?:\/\//i.test(url) ? url : null;
}

/** Links opened in a new window must be web addresses, never script. */
export function safeLink(url: string | undefined | null): string | null {
  return url && /^https?:\/\//i.test(url.trim()) ? url.trim() : null;
}

/** Turns the read of a release call (`readList` with `RELEASE_READ`) into what the card shows. */
export function readRelease(kind: AppKind, read: ListRead<AppRelease>): ReleaseOutcome {
  const texts = TEXTS[kind];
  if (read.outcome === 'network') return { kind: 'error', notice: `Network error: ${texts.failed}` };
  if (read.outcome !== 'ok') return { kind: 'error', notice: read.message || texts.failed };
  const first: unknown = read.rows[0];
  if (!first || typeof first !== 'object') return { kind: 'error', notice: texts.none };
  // Every field is read as text: a value of another type falls back like a missing one.
  const record = first as Record<keyof AppRelease, unknown>;
  return {
    kind: 'info',
    info: {
      name: fieldText(record.app_name) || texts.name,
      logo: safeImage(fieldText(record.logo_url)) ?? APP_ICON,
      version: fieldText(record.version) || 'N/A',
      link: safeLink(fieldText(record.link)),
      qrImage: safeImage(fieldText(record.qr_code_base64)),
      releaseDate: fieldText(record.release_date) || fieldText(record.created_at),
    },
  };
}

export interface FeatureCard {
  icon: string;
  title: string;
  description: string;
  target: string;
  ids: PermissionId[];
}

export function featureCards(accessList: readonly string[], role: string | null): FeatureCard[] {
  const cards: FeatureCard[] = [
    {
      icon: '🏢',
      title: 'Company Management',
      description: 'Configure company-wide settings and organizational preferences.',
      target: '/company',
      ids: [Perm.VIEW_COMPANIES],
    },
    {
      icon: '📋',
      title: 'Factory Classification Management',
      description: 'Define and manage factory categories and classifications.',
      target: '/factory_classification',
      ids: [Perm.VIEW_FACTORYCLASSIFICATION],
    },
    {
      icon: '🏭',
      title: `${clientTerm('Factory', role)} Management`,
      description: `Manage ${clientTerm('factory', role)} operations, settings, and production facilities.`,
      target: '/factory',
      ids: [Perm.VIEW_FACTORY, Perm.VIEWFIRSTSETTING_FACTORYSETTING],
    },
    {
      icon: '🔬',
      title: 'QC HPLC Template',
      description: 'Create and manage HPLC analysis templates for quality control.',
      target: '/template',
      ids: [Perm.VIEW_QCTEMPLATE],
    },
    {
      icon: '👥',
      title: 'User Management',
      description: 'Manage user accounts, permissions, and system roles.',
      target: '/user',
      ids: [Perm.VIEW_USER],
    },
  ];
  return cards.filter((card) => card.ids.some((id) => accessList.includes(id)));
}

export const WEB_APP_VERSION = '1.00.00';
