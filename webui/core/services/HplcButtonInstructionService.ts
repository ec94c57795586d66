// HPLC button instructions (main backend).
import { MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';

const main = serviceClient(MAIN_BACKEND_URL);
// Clients whose methods come with the screens that call them.
void main;

export const HplcButtonInstructionService = {};
