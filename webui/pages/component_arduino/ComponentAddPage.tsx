// Registration of a component type; the new type's detail opens with the id the answer ends in.
import { Perm } from '../../core/access/permissions.ts';
import { CreatePage, useForm } from '../../core/form/index.ts';
import type { WriteNotices } from '../../core/notices/index.ts';
import { ComponentArduinoService } from '../../core/services/ComponentArduinoService.ts';
import { HandOverKey, SessionKey } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ClassificationChip, ClassificationFields } from './ClassificationFields.tsx';
import { COMPONENT_RULES, EMPTY_COMPONENT, newComponentId } from './componentForm.ts';

const CREATE: WriteNotices = {
  success: 'Success to add component arduino',
  serverError: 'Server error: Failed to add component arduino',
  networkError: 'Network error: Failed to add data component arduino',
  failureFrom: 'data',
};

/** The detail of the created type; without an id in the answer the form stays. */
function createdRoute(body: unknown): string | null {
  const data = body !== null && typeof body === 'object' ? (body as { data?: unknown }).data : undefined;
  const id = newComponentId(data);
  if (id === null) return null;
  sessionStore.setItem(HandOverKey.componentId, id);
  return `/component_arduino/${encodeURIComponent(id)}`;
}

export default function ComponentAddPage() {
  const form = useForm(EMPTY_COMPONENT, COMPONENT_RULES);
  return (
    <CreatePage
      guard={Perm.SETTING_COMPONENTARDUINO}
      form={form}
      backTo="/component_arduino"
      doneTo={(result) => createdRoute(result.body)}
      texts={{
        back: 'Back to Components',
        title: 'Add New Component',
        description: 'Register a new component arduino with appropriate classification',
        card: 'Component Information',
        create: 'Add Component',
        spinnerTitle: 'Registering Component',
        spinnerMessage: 'Please wait while we register the new component...',
      }}
      canCreate={(v) => v.component_type_name !== '' && v.component_classification !== ''}
      confirm={(v) => ({
        title: 'Confirm Component Registration',
        intro: 'Please review the component details before proceeding:',
        values: [
          { label: 'Component Name:', value: v.component_type_name },
          { label: 'Classification:', value: <ClassificationChip value={v.component_classification} /> },
        ],
        question: 'Are you sure you want to register this Component arduino?',
        actionLabel: 'Confirm Registration',
      })}
      save={(v) => ComponentArduinoService.saveComponentArduino({ ...v, user_id: sessionStore.getItem(SessionKey.userId) ?? '' })}
      notices={CREATE}
    >
      <ClassificationFields field={form.field} />
    </CreatePage>
  );
}
