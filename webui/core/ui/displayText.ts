// Service data as the kit draws it: always as text. A value of a type the screen did not expect
// (an object where a name should be) is drawn as the stand-in text instead of breaking the page.
import { isValidElement, type ReactNode } from 'react';

/** The text of a service value: texts as they are, numbers and flags as text, anything else `empty`. */
export function displayText(value: unknown, empty = '-'): string {
  if (typeof value === 'string') return value === '' ? empty : value;
  if (typeof value === 'number') return Number.isFinite(value) ? String(value) : empty;
  if (typeof value === 'bigint' || typeof value === 'boolean') return String(value);
  return empty;
}

/** The text of a form value: like `displayText`, but an empty or unusable value is "". */
export function fieldText(value: unknown): string {
  return displayText(value, '');
}

/**
 * What a screen's render gave, made safe to draw: elements, texts, numbers and lists of them
 * pass; a plain object (a service value handed on unread) becomes `empty`.
 */
export function safeNode(node: unknown, empty = '-'): ReactNode {
  if (node === null || node === undefined || typeof node === 'boolean') return node as ReactNode;
  if (typeof node === 'string' || typeof node === 'number' || typeof node === 'bigint') return node as ReactNode;
  if (isValidElement(node)) return node;
  if (Array.isArray(node)) return node.map((item) => safeNode(item, empty));
  return empty;
}
