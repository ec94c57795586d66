// The wait of device commands: countdowns, the 20-second timers and the ring that shows them.
// The command itself and its reply are record-aware: webui/domain/device.
export { createCountdowns, waitKeyOf, DEFAULT_COUNTDOWN_SECONDS } from './countdown.ts';
export type { WaitKey, SecondsMap, Countdowns } from './countdown.ts';
export { useSupportCountdown } from './useSupportCountdown.ts';
export type { SupportCountdown } from './useSupportCountdown.ts';
export { useCommandWait, COMMAND_WAIT_MS } from './useCommandWait.ts';
export type { CommandWait, CommandWaitOptions } from './useCommandWait.ts';
export { CountdownRing, ringValue, ringCaption } from './CountdownRing.tsx';
export { WaitRing } from './WaitRing.tsx';
export type { WaitRingProps } from './WaitRing.tsx';
export type { CountdownRingProps } from './CountdownRing.tsx';
