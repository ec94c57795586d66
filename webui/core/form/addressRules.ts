// Network addresses of boards: MAC and IPv4, checked on the text exactly as entered (a leading
// or trailing blank fails), and the field rules built on them.
import { fieldText } from '../ui/displayText.ts';
import type { Rule } from './rules.ts';

/** Six pairs of hexadecimal digits, each of the five separators ":" or "-" on its own. */
export const MAC_PATTERN = /^([0-9A-Fa-f]{2}[:-]){5}([0-9A-Fa-f]{2})$/;

/** Four numbers of 0 to 255 separated by "."; up to two leading zeros are allowed ("010", "001"). */
export const IPV4_PATTERN = /^((25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.){3}(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)$/;

export function isMacAddress(text: string): boolean {
  return MAC_PATTERN.test(text);
}

export function isIpv4Address(text: string): boolean {
  return IPV4_PATTERN.test(text);
}

/** Required after trimming, then the format on the untrimmed text. */
function addressRule(test: (text: string) => boolean, requiredMessage: string, formatMessage: string): Rule {
  return (value) => {
    const text = fieldText(value);
    if (text.trim() === '') return requiredMessage;
    return test(text) ? null : formatMessage;
  };
}

export function macAddress(requiredMessage: string, formatMessage: string): Rule {
  return addressRule(isMacAddress, requiredMessage, formatMessage);
}

export function ipv4Address(requiredMessage: string, formatMessage: string): Rule {
  return addressRule(isIpv4Address, requiredMessage, formatMessage);
}
