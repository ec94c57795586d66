// `/analysis/[analysisID]/template/[templateID]`: the template editor, under the editor's own guard.
import { TemplateEditor } from '../../domain/template/TemplateEditor.tsx';

export default function AnalysisTemplatePage() {
  return <TemplateEditor />;
}
