// An on/off switch for table rows: a native check box drawn as a switch by one shared style sheet,
// so a page of fifty rows does not mount fifty styled widgets. It looks like the widget kit's.
import { PRIMARY } from './theme.ts';

const CLASS = 'table-switch';

const RULES = `
.${CLASS} { appearance: none; position: relative; width: 34px; height: 14px; margin: 12px 9px; border-radius: 7px;
  background: rgba(0, 0, 0, 0.38); vertical-align: middle; cursor: pointer; transition: background-color 150ms; }
.${CLASS}::before { content: ''; position: absolute; top: -3px; left: -3px; width: 20px; height: 20px; border-radius: 50%;
  background: #fafafa; transition: transform 150ms, background-color 150ms;
  box-shadow: 0 2px 1px -1px rgba(0,0,0,0.2), 0 1px 1px 0 rgba(0,0,0,0.14), 0 1px 3px 0 rgba(0,0,0,0.12); }
.${CLASS}:checked { background: ${PRIMARY}80; }
.${CLASS}:checked::before { transform: translateX(20px); background: ${PRIMARY}; }
.${CLASS}:focus-visible { outline: 2px solid ${PRIMARY}; outline-offset: 4px; }
.${CLASS}:disabled { opacity: 0.5; cursor: default; }
`;

let styled = false;
function styleOnce(): void {
  if (styled || typeof document === 'undefined') return;
  styled = true;
  const sheet = document.createElement('style');
  sheet.textContent = RULES;
  document.head.appendChild(sheet);
}

export interface TableSwitchProps {
  checked: boolean;
  /** The accessible name, such as "Active USR00001". */
  label: string;
  onChange(checked: boolean): void;
  disabled?: boolean;
}

export function TableSwitch({ checked, label, onChange, disabled }: TableSwitchProps) {
  styleOnce();
  return <input type="checkbox" role="switch" className={CLASS} checked={checked} aria-label={label} disabled={disabled} onChange={(e) => onChange(e.target.checked)} />;
}
