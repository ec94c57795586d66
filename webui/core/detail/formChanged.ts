/** Whether a field differs from its loaded value; numbers typed as text count as equal. */
export function fieldChanged(value: unknown, loaded: unknown): boolean {
  const structured = (v: unknown) => typeof v === 'object' && v !== null;
  if (structured(value) || structured(loaded)) return JSON.stringify(value ?? null) !== JSON.stringify(loaded ?? null);
  return String(value ?? '') !== String(loaded ?? '');
}

/** Whether any field of the form differs from the loaded copy. */
export function formChanged<Form extends object>(form: Form, loaded: Form | null): boolean {
  if (!loaded) return false;
  const keys = new Set([...Object.keys(form), ...Object.keys(loaded)]) as Set<keyof Form>;
  for (const key of keys) if (fieldChanged(form[key], loaded[key])) return true;
  return false;
}
