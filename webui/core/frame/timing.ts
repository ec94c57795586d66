/** Delay before a menu navigation or the logout runs, while the overlay shows. */
export const NAVIGATION_DELAY_MS = 300;
/** The closed drawer's group pop-over waits this long before closing when the pointer leaves. */
export const POPOVER_CLOSE_MS = 150;
/** Thirty minutes without input end the session. */
export const INACTIVITY_TIMEOUT_MS = 1_800_000;
