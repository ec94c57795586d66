// How an error code's type reads in the table and which colour its chip takes.

/** "Python" and "Arduino" for the two known types, else the stored type, or "Unknown" without one. */
export function errorTypeLabel(type: unknown): string {
  const text = typeof type === 'string' ? type : '';
  if (text === 'PYTHON ERROR') return 'Python';
  if (text === 'ARDUINO ERROR') return 'Arduino';
  return text.trim() === '' ? 'Unknown' : text;
}

export function errorTypeColor(type: unknown): 'error' | 'warning' | 'default' {
  return type === 'PYTHON ERROR' ? 'error' : type === 'ARDUINO ERROR' ? 'warning' : 'default';
}
