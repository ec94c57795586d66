// Pre-run readiness check and its confirmation (main backend, long time-out: the check drives the instruments).
import { LONG_TIMEOUT, MAIN_BACKEND_URL } from '../http/serviceUrls.ts';
import { serviceClient } from './clients.ts';

const main = serviceClient(MAIN_BACKEND_URL, LONG_TIMEOUT);
// Clients whose methods come with the screens that call them.
void main;

export const PrecheckService = {};
