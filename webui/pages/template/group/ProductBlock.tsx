// The product a group is for: product, analysis type, sample origin and active substance (chosen
// on the add screen, locked on the detail screen), and the detail screen's cleanse flag.
import { memo, useState } from 'react';
import { Checkbox, FormControlLabel, Grid, TextField } from '@mui/material';
import { SelectInput } from '../../../core/form/fields.tsx';
import { PickListDialog } from '../../../core/form/PickListDialog.tsx';
import { useChoices } from '../../../core/form/useChoices.ts';
import { col } from '../../../core/list/columns.tsx';
import type { ReadNotices } from '../../../core/notices/texts.ts';
import { TemplateProcessService } from '../../../core/services/TemplateProcessService.ts';
import { ChooseField, idName } from '../../../domain/template/ChooseField.tsx';
import { productPicker, substancePicker, type ProductRow, type SubstanceRow } from '../../../domain/template/pickers.tsx';
import { pickTexts } from '../../../domain/template/usePickLists.ts';
import type { GroupForm } from './groupForm.ts';
import type { ScreenMode } from './TemplateDialogs.tsx';

export type ProductFields = Pick<GroupForm, 'product_id' | 'product_name' | 'analysis_type' | 'sample_origin' | 'active_substance' | 'active_substance_name' | 'cleanse_dissolution_vessels_yn'>;

const ANALYSIS_NOTICES: ReadNotices = {
  success: 'Success get data analysis type',
  serverError: 'Server error: Failed to get data analysis type',
  networkError: 'Network error: Failed to get data analysis type',
  notFoundCase: false,
};

const originNotices = (mode: ScreenMode): ReadNotices => ({
  success: mode === 'add' ? 'Success get data sample origin' : 'Success get data Sample Origin',
  serverError: 'Server error: Failed to get data sample origin',
  networkError: 'Network error: Failed to get data Sample Origin',
  notFoundCase: false,
});

const SUBSTANCE_NOTICES: ReadNotices = {
  success: 'Success get data active substance',
  serverError: 'Server error: Failed to get data active substance',
  networkError: 'Network error: Failed to get data active substance',
  notFoundCase: false,
};

/** The pick list's values, with the record's own value kept when the list lacks it (a locked field still shows it). */
export function withCurrent(values: readonly string[], current: string): { value: string; label: string }[] {
  const all = current && !values.includes(current) ? [...values, current] : values;
  return all.map((v) => ({ value: v, label: v }));
}

export interface ProductBlockProps {
  mode: ScreenMode;
  fields: ProductFields;
  editable: boolean;
  companyId: string;
  onChange(patch: Partial<ProductFields>): void;
}

export const ProductBlock = memo(function ProductBlock({ mode, fields, editable, companyId, onChange }: ProductBlockProps) {
  const [picker, setPicker] = useState<'product' | 'substance' | null>(null);
  const analysis = useChoices<unknown>({ load: () => TemplateProcessService.getAnaysisType<unknown>(), notices: ANALYSIS_NOTICES });
  const origins = useChoices<unknown>({ load: () => TemplateProcessService.getSampleOrigin<unknown>(), notices: originNotices(mode) });
  const choosing = mode === 'add' && editable;
  const close = () => setPicker(null);

  const pickProduct = (row: ProductRow) => {
    const id = String(row.product_id ?? '');
    // Another product's substances do not fit: the substance is chosen again.
    onChange(id === fields.product_id ? { product_name: String(row.product_name ?? '') } : { product_id: id, product_name: String(row.product_name ?? ''), active_substance: '', active_substance_name: '' });
    close();
  };
  const pickSubstance = (row: SubstanceRow) => {
    onChange({ active_substance: String(row.ingredient_sku ?? ''), active_substance_name: String(row.ingredient_name ?? '') });
    close();
  };

  const product = idName(fields.product_id, fields.product_name);
  const substance = idName(fields.active_substance, fields.active_substance_name);
  return (
    <>
      <Grid container spacing={2}>
        <Grid size={{ xs: 12, md: 6 }}>
          {mode === 'add' ? <ChooseField label="Product Name" value={product} disabled={!choosing} onChoose={() => setPicker('product')} /> : <TextField fullWidth disabled label="Product Name" value={product} />}
        </Grid>
        <Grid size={{ xs: 12, md: 6 }}>
          <SelectInput
            field={{ value: fields.analysis_type, onChange: (v) => onChange({ analysis_type: v }) }}
            label="Type of Analysis"
            options={withCurrent(pickTexts(analysis.options, 'analysis_type'), fields.analysis_type)}
            locked={!choosing}
            required={mode === 'add'}
          />
        </Grid>
        <Grid size={{ xs: 12, md: 6 }}>
          <SelectInput
            field={{ value: fields.sample_origin, onChange: (v) => onChange({ sample_origin: v }) }}
            label="Sample Origin"
            options={withCurrent(pickTexts(origins.options, 'sample_origin'), fields.sample_origin)}
            locked={!choosing}
            required={mode === 'add'}
          />
        </Grid>
        <Grid size={{ xs: 12, md: 6 }}>
          {mode === 'add' ? (
            <ChooseField label="Active Substance" value={substance} disabled={!choosing || !fields.product_id} onChoose={() => setPicker('substance')} />
          ) : (
            <TextField fullWidth disabled label="Active Substance" value={substance} />
          )}
        </Grid>
        {mode === 'detail' && (
          <Grid size={12}>
            <FormControlLabel
              label="Cleanse Dissolution Vessels Container"
              disabled={!editable}
              control={<Checkbox checked={fields.cleanse_dissolution_vessels_yn} onChange={(e) => onChange({ cleanse_dissolution_vessels_yn: e.target.checked })} />}
            />
          </Grid>
        )}
      </Grid>
      {mode === 'add' && (
        <>
          <PickListDialog<ProductRow>
            {...productPicker(companyId)}
            subtitle="Select a product to continue"
            searchLabel={undefined}
            searchPlaceholder="Search by Product ID or Name..."
            columns={[col<ProductRow>('product_id', 'Product ID'), col<ProductRow>('product_name', 'Product Name')]}
            open={picker === 'product'}
            onCancel={close}
            choose={{ header: 'Action', onChoose: pickProduct }}
          />
          <PickListDialog<SubstanceRow>
            {...substancePicker(fields.product_id, companyId)}
            subtitle="Select an active ingredient for the selected product"
            searchPlaceholder="Search by SKU or Name..."
            notices={SUBSTANCE_NOTICES}
            empty={{ title: 'No substances found' }}
            open={picker === 'substance'}
            onCancel={close}
            choose={{ header: 'Action', onChoose: pickSubstance }}
          />
        </>
      )}
    </>
  );
});
