// The group form of creation and detail, its rules, and the group's board form.
import { ipv4Address, macAddress, minLength, required, type FormRuleSet } from '../../core/form/index.ts';
import type { GroupComponent } from '../../core/services/GroupArduinoService.ts';
import { displayText } from '../../core/ui/displayText.ts';

/** The group the detail screen shows; written by the list's "View Details", removed by the list. */
export const GROUP_ID_KEY = 'GroupArduinoID';

export interface GroupForm {
  arduino_group_name: string;
  components: GroupComponent[];
}

export const EMPTY_GROUP: GroupForm = { arduino_group_name: '', components: [] };

export const GROUP_RULES: FormRuleSet<GroupForm> = {
  arduino_group_name: [required('Group name is required'), minLength(2, 'Group name must be at least 2 characters')],
};

export const componentKey = (c: GroupComponent) => displayText(c.component_type_id, '');

/** The listed types without one ("Remove Component"). */
export function withoutComponent(list: readonly GroupComponent[], removed: GroupComponent): GroupComponent[] {
  return list.filter((c) => componentKey(c) !== componentKey(removed));
}

export interface BoardForm {
  arduino_type_id: string;
  arduino_type_name: string;
  mac_address: string;
  ip_address: string;
}

export const EMPTY_BOARD: BoardForm = { arduino_type_id: '', arduino_type_name: '', mac_address: '', ip_address: '' };

/** As on the board registration, the MAC message without its example. */
export const BOARD_RULES: FormRuleSet<BoardForm> = {
  arduino_type_id: [required('Arduino type is required')],
  mac_address: [macAddress('MAC Address is required', 'Invalid MAC address format')],
  ip_address: [ipv4Address('IP Address is required', 'Invalid IP address format')],
};
