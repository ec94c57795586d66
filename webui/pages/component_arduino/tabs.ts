// What every tab of the component type detail is given.
export interface TabProps {
  componentId: string;
  /** The user holds the setting permission: add buttons and row actions are shown. */
  mayEdit: boolean;
  userId: string;
  /** Reports the tab's reads and writes, so the screen draws one waiting dialog. */
  onBusy(busy: boolean): void;
}
