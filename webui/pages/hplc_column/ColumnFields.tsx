// The column type's fields on the creation and detail pages, and the four suggestion lists.
import { useMemo } from 'react';
import { Box } from '@mui/material';
import { NumberInput, SuggestInput, TextInput, useChoices, type FieldBinding } from '../../core/form/index.ts';
import type { ReadNotices } from '../../core/notices/index.ts';
import { HplcColumnService } from '../../core/services/HplcColumnService.ts';
import { suggestionTexts, type ColumnForm } from './columnForm.ts';

const pickNotices = (word: string): ReadNotices => ({
  success: `Success get ${word}`,
  serverError: `Server error: Failed to get ${word}`,
  networkError: `Network error: Failed to get ${word}`,
  notFoundCase: false,
});
const USP = pickNotices('USP');
const CODE = pickNotices('Code');
const CHEMISTRY = pickNotices('Chemistry Type');
const BRAND = pickNotices('Brand');

export function useColumnSuggestions() {
  const usp = useChoices<unknown>({ load: () => HplcColumnService.getUsp<unknown>(), notices: USP });
  const code = useChoices<unknown>({ load: () => HplcColumnService.getCode<unknown>(), notices: CODE });
  const chemistry = useChoices<unknown>({ load: () => HplcColumnService.getChemistryType<unknown>(), notices: CHEMISTRY });
  const brand = useChoices<unknown>({ load: () => HplcColumnService.getBrandName<unknown>(), notices: BRAND });
  return useMemo(
    () => ({
      usp: suggestionTexts(usp.options, 'hplc_column_usp'),
      code: suggestionTexts(code.options, 'hplc_column_code'),
      chemistry: suggestionTexts(chemistry.options, 'hplc_column_chemistry_type'),
      brand: suggestionTexts(brand.options, 'hplc_column_brand_name'),
    }),
    [usp.options, code.options, chemistry.options, brand.options],
  );
}

export type ColumnSuggestions = ReturnType<typeof useColumnSuggestions>;

/** The labels of each page. */
export const CREATE_LABELS = {
  usp: 'HPLC Column Type USP',
  code: 'HPLC Column Type Code',
  catalog: 'HPLC Column Type Catalog',
  name: 'HPLC Column Type Name *',
  length: 'HPLC Column Type Length *',
  diameter: 'HPLC Column Type Diameter *',
  inner: 'HPLC Column Type Inner Diameter *',
};
export const DETAIL_LABELS: typeof CREATE_LABELS = {
  usp: 'HPLC Column USP',
  code: 'HPLC Column Code',
  catalog: 'HPLC Column Catalog',
  name: 'HPLC Column Name *',
  length: 'Column Length *',
  diameter: 'Column Diameter *',
  inner: 'Inner Diameter *',
};

interface ColumnFieldsProps {
  field<K extends keyof ColumnForm>(key: K): FieldBinding<ColumnForm[K]>;
  suggestions: ColumnSuggestions;
  labels: typeof CREATE_LABELS;
}

export function ColumnFields({ field, suggestions, labels }: ColumnFieldsProps) {
  return (
    <>
      <SuggestInput field={field('hplc_column_usp')} label={labels.usp} placeholder="Enter USP classification" suggestions={suggestions.usp} upperCase />
      <SuggestInput field={field('hplc_column_code')} label={labels.code} placeholder="Enter column code" suggestions={suggestions.code} upperCase />
      <TextInput field={field('hplc_column_catalog')} label={labels.catalog} placeholder="Enter catalog number" upperCase />
      <TextInput field={field('hplc_column_name')} label={labels.name} placeholder="Enter column name" upperCase />
      <Box sx={{ display: 'grid', gridTemplateColumns: { xs: '1fr', md: '1fr 1fr 1fr' }, gap: 2 }}>
        <NumberInput field={field('hplc_column_length')} label={labels.length} unit="mm" />
        <NumberInput field={field('hplc_column_diameter')} label={labels.diameter} unit="mm" />
        <NumberInput field={field('hplc_column_inner_diameter')} label={labels.inner} unit="µm" />
      </Box>
      <SuggestInput field={field('hplc_column_chemistry_type')} label="Chemistry Type" placeholder="Enter chemistry type" suggestions={suggestions.chemistry} upperCase />
      <SuggestInput field={field('hplc_column_brand_name')} label="Brand Name" placeholder="Enter brand name" suggestions={suggestions.brand} upperCase />
      <TextInput field={field('hplc_column_description')} label="Description" placeholder="Enter column description" rows={3} upperCase />
    </>
  );
}
