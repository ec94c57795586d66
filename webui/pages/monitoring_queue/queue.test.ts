import { describe, expect, it } from 'vitest';
import type { Analysis } from '../../core/services/MonitoringQueueService.ts';
import { analysisForStart, shownEntries, statusColour } from './queue.ts';

const entry = (id: string, status: string): Analysis => ({ analysis_id: id, analysis_status: status });

describe('queue entries', () => {
  it('ten rows of which three are FINISH: seven shown, order kept, the first shown one is for Start', () => {
    const page = ['FINISH', 'WAITING', 'DRAFT', 'FINISH', 'PENDING', 'ON_PROGRES', 'ACTIVE', 'FINISH', 'CLEANING', 'ON_PROCESS'].map((s, k) => entry(`AN${k}`, s));
    const shown = shownEntries(page);
    expect(shown.map((r) => r.analysis_id)).toEqual(['AN1', 'AN2', 'AN4', 'AN5', 'AN6', 'AN8', 'AN9']);
    expect(analysisForStart(shown)).toBe('AN1');
  });

  it('a page of FINISH rows only leaves nothing for Start', () => {
    const shown = shownEntries([entry('AN1', 'FINISH'), entry('AN2', 'FINISH')]);
    expect([shown, analysisForStart(shown)]).toEqual([[], '']);
  });

  it.each([
    ['DRAFT', 'default'],
    ['ON_PROGRES', 'info'],
    ['ON_PROCESS', 'info'],
    ['CLEANING', 'info'],
    ['WAITING', 'warning'],
    ['PENDING', 'warning'],
    ['FINISH', 'success'],
    ['ACTIVE', 'success'],
    ['ON_PROGRESS', 'default'],
    ['constructor', 'default'],
  ])('status %s is %s', (status, colour) => expect(statusColour(status)).toBe(colour));
});
