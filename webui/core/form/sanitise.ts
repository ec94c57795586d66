// What number fields keep of a typed text.

export interface NumberRules {
  /** Digits kept after the point; none cuts nothing, 0 keeps whole numbers only. */
  decimals?: number;
  /** A "-" typed first is kept (a signed value); any later "-" is dropped. */
  signed?: boolean;
}

/** Digits and one point: a comma becomes a point, "-" and any other sign are dropped, decimals cut to n. */
export function sanitiseNumber(text: string, { decimals, signed = false }: NumberRules = {}): string {
  if (signed && text.trimStart().startsWith('-')) return `-${sanitiseNumber(text.trimStart().slice(1), { decimals })}`;
  let out = '';
  let fraction = -1; // digits kept after the point; -1 before it
  for (const ch of text.replace(/,/g, '.')) {
    if (ch >= '0' && ch <= '9') {
      if (fraction < 0) out += ch;
      else if (decimals === undefined || fraction < decimals) {
        out += ch;
        fraction++;
      }
    } else if (ch === '.' && fraction < 0) {
      fraction = 0;
      if (decimals !== 0) out += ch;
    }
  }
  return out;
}
