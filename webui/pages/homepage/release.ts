import { clientTerm } from '../../core/access/clientTerm.ts';
import { Perm, type PermissionId } from '../../core/access/permissions.ts';
import type { AppRelease } from '../../core/services/AuthService.ts';

export type { AppRelease };

export interface ReleaseEnvelope {
  data?: AppRelease[] | null;
  error?: { code?: number; message?: string };
}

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

/** Reads a release answer; `null` stands for a call that got no answer. */
export function readRelease(kind: AppKind, answer: ReleaseEnvelope | null): ReleaseOutcome {
  const texts = TEXTS[kind];
  if (answer === null) return { kind: 'error', notice: `Network error: ${texts.failed}` };
  const code = answer.error?.code ?? 0;
  if (code !== 0) return { kind: 'error', notice: answer.error?.message || texts.failed };
  const record = Array.isArray(answer.data) ? answer.data[0] : undefined;
  if (!record) return { kind: 'error', notice: texts.none };
  return {
    kind: 'info',
    info: {
      name: record.app_name || texts.name,
      logo: safeImage(record.logo_url) ?? APP_ICON,
      version: record.version || 'N/A',
      link: safeLink(record.link),
      qrImage: safeImage(record.qr_code_base64),
      releaseDate: record.release_date || record.created_at || '',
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
