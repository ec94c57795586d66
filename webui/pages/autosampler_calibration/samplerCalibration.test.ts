import { describe, expect, it } from 'vitest';
import { fakeAnswer } from '../../core/list/fakeAnswer.ts';
import { readRowResults, type ListRead } from '../../core/services/envelope.ts';
import { samplerBody, samplerComplete, samplerCoordinateView, samplerNames, samplerRows, saveOutcome, settingsNotice, wholeNumber } from './samplerCalibration.ts';

describe('the sampler locations', () => {
  it('2 injectors and 3 vials give 7 rows, the first vial at 5', () => {
    expect(samplerNames(2, 3).map((n) => `${n.order} ${n.name}`)).toEqual(['1 HOME', '2 WASTE', '3 INJECTOR 1', '4 INJECTOR 2', '5 VIAL 1', '6 VIAL 2', '7 VIAL 3']);
  });
  it('0 and 0 give HOME and WASTE', () => {
    expect(samplerNames(0, 0).map((n) => n.name)).toEqual(['HOME', 'WASTE']);
  });
  it('takes stored coordinates by name as numbers (null 0, junk unset) and ignores other names', () => {
    const rows = samplerRows(
      [
        { position_name: 'HOME', syringe_coordinate_position: null, needle_coordinate_position: '12', position_description: 'PARK' },
        { position_name: 'INJECTOR 1', syringe_coordinate_position: 'abc', needle_coordinate_position: 5 },
        { position_name: 'VIAL 9', syringe_coordinate_position: 1, needle_coordinate_position: 1 },
      ],
      1,
      1,
    );
    expect(rows.map((r) => [r.position_name, r.syringe_coordinate_position, r.needle_coordinate_position, r.position_description])).toEqual([
      ['HOME', '0', '12', 'PARK'],
      ['WASTE', '0', '0', ''],
      ['INJECTOR 1', '', '5', ''],
      ['VIAL 1', '0', '0', ''],
    ]);
    expect(samplerCoordinateView(rows[2]!, rows[2]!.syringe_coordinate_position)).toBe('Not set');
    expect(samplerCoordinateView(rows[0]!, '')).toBe('0');
    expect(samplerComplete(rows)).toBe(false);
  });
});

describe('a typed coordinate', () => {
  it.each<[string, string]>([
    ['12', '12'],
    ['12.7', '12'],
    ['007', '7'],
    ['', ''],
  ])('"%s" becomes "%s"', (typed, kept) => {
    expect(wholeNumber(typed)).toBe(kept);
  });
});

it('sends descriptions upper-cased and coordinates as numbers, HOME and WASTE first', () => {
  const rows = samplerRows([], 1, 0).map((r) => ({ ...r, syringe_coordinate_position: '3', position_description: 'near door' }));
  const body = samplerBody(rows, { companyId: 'K', factoryId: 'F', classificationId: 'C', userId: 'U' });
  expect(body.map((b) => b.position_name)).toEqual(['HOME', 'WASTE', 'INJECTOR 1']);
  expect(body[0]).toEqual({ company_id: 'K', factory_id: 'F', factory_classification_id: 'C', user_id: 'U', position_name: 'HOME', position_description: 'NEAR DOOR', syringe_coordinate_position: 3, needle_coordinate_position: 0 });
});

describe('the save answer', () => {
  const refused = { error: { status: true, message: 'Coordinate out of travel' } };
  const fine = { error: { status: false, message: '' } };
  it.each<[string, unknown, boolean, string]>([
    ['a bare list', [fine, fine], true, 'Absolute encoder settings saved successfully'],
    ['results with a refused element', { results: [fine, refused] }, false, 'Coordinate out of travel'],
    ['a refused element without a message', [{ error: { status: true } }], false, 'Failed to save some settings'],
    ['neither', { data: 'ok', error: { code: 0 } }, false, 'Unexpected response from server'],
  ])('%s', async (_, body, ok, text) => {
    expect(saveOutcome(await readRowResults(Promise.resolve(fakeAnswer(body)), 'listOrResults'))).toEqual({ ok, text });
  });
  it('no answer', async () => {
    expect(saveOutcome(await readRowResults(Promise.reject(new Error('down')), 'listOrResults'))).toEqual({ ok: false, text: 'Failed to save absolute encoder settings' });
  });
});

describe('the settings read notice', () => {
  it.each<[string, ListRead<unknown>['outcome'], unknown[], string, string]>([
    ['rows', 'ok', [{ total_injector: 2 }], 'success', 'Successfully loaded auto sampler settings'],
    ['no rows', 'ok', [], 'info', 'No auto sampler settings found'],
    // A refused read has no rows either: the same info notice, not the service's text.
    ['a refused read', 'serverError', [], 'info', 'No auto sampler settings found'],
    ['not found', 'notFound', [], 'info', 'No auto sampler settings found'],
    ['no answer', 'network', [], 'error', 'Failed to load auto sampler settings'],
  ])('%s', (_, outcome, rows, kind, text) => {
    expect(settingsNotice({ outcome, rows })).toEqual({ kind, text });
  });
});
