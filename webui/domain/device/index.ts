// Device commands of the template-side set-up pages: the command, its reply and the status rules.
export { sendSupportCommand, supportCommandBody, readCommandKeys } from './command.ts';
export type { Objective, Purpose, Position, CommandKeys } from './command.ts';
export { replyPurpose, readReplies, isLevelFailure, isDone, levelColour, barcodeOf, UNKNOWN_PURPOSE, NOT_DETECTED } from './reply.ts';
export type { SupportReply, DoneWord, LevelColour } from './reply.ts';
export { useSupportCommands } from './useSupportCommands.ts';
export type { SupportCommands, SupportCommandsOptions, CommandRun } from './useSupportCommands.ts';
