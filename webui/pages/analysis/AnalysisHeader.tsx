// The header of both analysis screens: back to the history, the title, the analysis id, the
// screen's buttons, and the breadcrumbs.
import type { ReactNode } from 'react';
import { BackButton } from '../../core/form/BackButton.tsx';
import { BreadcrumbTrail } from '../../core/ui/BreadcrumbTrail.tsx';
import { PageHeader } from '../../core/ui/PageHeader.tsx';

export function AnalysisHeader({ title, analysisId, actions }: { title: string; analysisId: string; actions?: ReactNode }) {
  return (
    <>
      <PageHeader
        leading={<BackButton label="Back to Analysis" to="/analysis" />}
        title={title}
        description={
          <>
            <span>Analysis ID: {analysisId}</span>
            <br />
            <span>Comprehensive analysis information and template processes</span>
          </>
        }
        actions={actions}
      />
      <BreadcrumbTrail />
    </>
  );
}
