import { describe, expect, it } from 'vitest';
import { ipv4Address, macAddress } from './addressRules.ts';

const mac = macAddress('MAC Address is required', 'Invalid MAC address format');
const ip = ipv4Address('IP Address is required', 'Invalid IP address format');

describe('MAC address rule', () => {
  it.each([
    ['00:1B:44:11:3A:B7', null],
    ['00:1b:44:11:3a:b7', null],
    ['00-1B:44-11:3A-B7', null],
    ['00-1B-44-11-3A-B7', null],
    ['001B44113AB7', 'Invalid MAC address format'],
    ['00:1B:44:11:3A', 'Invalid MAC address format'],
    ['00:1B:44:11:3A:B7:01', 'Invalid MAC address format'],
    ['00:1G:44:11:3A:B7', 'Invalid MAC address format'],
    ['00.1B.44.11.3A.B7', 'Invalid MAC address format'],
    [' 00:1B:44:11:3A:B7', 'Invalid MAC address format'],
    ['00:1B:44:11:3A:B7 ', 'Invalid MAC address format'],
    ['', 'MAC Address is required'],
    ['   ', 'MAC Address is required'],
  ])('%j gives %j', (text, message) => {
    expect(mac(text, {})).toBe(message);
  });
});

describe('IPv4 address rule', () => {
  it.each([
    ['192.168.1.100', null],
    ['192.168.001.010', null],
    ['0.0.0.0', null],
    ['255.255.255.255', null],
    ['249.200.199.99', null],
    ['256.1.1.1', 'Invalid IP address format'],
    ['1.1.1.260', 'Invalid IP address format'],
    ['192.168.1', 'Invalid IP address format'],
    ['192.168.1.1.1', 'Invalid IP address format'],
    ['0192.168.1.1', 'Invalid IP address format'],
    [' 192.168.1.1', 'Invalid IP address format'],
    ['192.168.1.1 ', 'Invalid IP address format'],
    ['192.168.1.x', 'Invalid IP address format'],
    ['   ', 'IP Address is required'],
    ['', 'IP Address is required'],
  ])('%j gives %j', (text, message) => {
    expect(ip(text, {})).toBe(message);
  });
});
