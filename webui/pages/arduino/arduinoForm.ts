// The board form of registration and detail, its rules, and the rules of the serial links.
import { ipv4Address, macAddress, required, type FormRuleSet } from '../../core/form/index.ts';
import type { Arduino } from '../../core/services/ArduinoService.ts';
import type { ArduinoType, GroupArduino } from '../../core/services/GroupArduinoService.ts';
import { displayText, fieldText } from '../../core/ui/displayText.ts';

/** The board the detail screen shows; written by the list's "View Details", removed by the list. */
export const ARDUINO_ID_KEY = 'ArduinoID';

export type ArduinoForm = Pick<Arduino, 'arduino_group_id' | 'arduino_group_name' | 'arduino_type_id' | 'arduino_type_name' | 'mac_address' | 'ip_address'>;

export const EMPTY_ARDUINO: ArduinoForm = { arduino_group_id: '', arduino_group_name: '', arduino_type_id: '', arduino_type_name: '', mac_address: '', ip_address: '' };

export const ARDUINO_RULES: FormRuleSet<ArduinoForm> = {
  arduino_group_id: [required('Arduino group is required')],
  arduino_type_id: [required('Arduino type is required')],
  mac_address: [macAddress('MAC Address is required', 'Invalid MAC address format (e.g., 00:1B:44:11:3A:B7)')],
  ip_address: [ipv4Address('IP Address is required', 'Invalid IP address format')],
};

export const toArduinoForm = (a: Arduino): ArduinoForm => ({
  arduino_group_id: fieldText(a.arduino_group_id),
  arduino_group_name: fieldText(a.arduino_group_name),
  arduino_type_id: fieldText(a.arduino_type_id),
  arduino_type_name: fieldText(a.arduino_type_name),
  mac_address: fieldText(a.mac_address),
  ip_address: fieldText(a.ip_address),
});

export const withGroup = (f: ArduinoForm, g: GroupArduino): ArduinoForm => ({ ...f, arduino_group_id: fieldText(g.arduino_group_id), arduino_group_name: fieldText(g.arduino_group_name) });
export const withType = (f: ArduinoForm, t: ArduinoType): ArduinoForm => ({ ...f, arduino_type_id: fieldText(t.arduino_type_id), arduino_type_name: fieldText(t.arduino_type_name) });

/** How a board reads among the child choices. */
export const boardLabel = (a: { arduino_id: unknown; mac_address: unknown }) => `${displayText(a.arduino_id, '')} - ${displayText(a.mac_address, '')}`;

export interface LinkForm {
  child_id: string;
  mac_address: string;
  rx_child: string;
  tx_child: string;
}

export const EMPTY_LINK: LinkForm = { child_id: '', mac_address: '', rx_child: '', tx_child: '' };

/** "Add Device" and "Update Device": a child is chosen and the ports differ (two empty texts are equal). */
export function linkSubmittable(v: LinkForm): boolean {
  return v.child_id !== '' && v.rx_child !== v.tx_child;
}

/** The edit's confirmation also needs both ports; the add's does not. */
export function linkEditConfirmable(v: LinkForm): boolean {
  return linkSubmittable(v) && v.rx_child !== '' && v.tx_child !== '';
}
