// `/template/[templateID]`: the stored template, its editing and its test equation.
import { TemplateEditor } from '../../domain/template/TemplateEditor.tsx';

export default function TemplateEditorPage() {
  return <TemplateEditor />;
}
