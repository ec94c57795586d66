// One dialog per check, chosen by the finding's indicator.
import type { ComponentType } from 'react';
import type { Indicator } from '../precheck.ts';
import { CleaningDialog } from './CleaningDialog.tsx';
import { ColumnDialog } from './ColumnDialog.tsx';
import { MachineDialog } from './MachineDialog.tsx';
import { MixerDialog } from './MixerDialog.tsx';
import type { CheckDialogProps } from './parts.tsx';
import { SampleMappingDialog } from './SampleMappingDialog.tsx';
import { SolventDialog } from './SolventDialog.tsx';
import { VialDialog } from './VialDialog.tsx';
import { VolumeCheckDialog } from './VolumeCheckDialog.tsx';

const DIALOGS: Record<Indicator, ComponentType<CheckDialogProps>> = {
  DISSOLUTION_SOLVENTS_CONTAINERS: SolventDialog,
  DISSOLUTION_REVOLVER_CLEANSE: CleaningDialog,
  DISSOLUTION_MIXER_TYPE: MixerDialog,
  DISSOLUTION_VESSEL_CONTAINER: VolumeCheckDialog,
  DISSOLUTION_FILTERS: VolumeCheckDialog,
  ANALYZE_PREP_SOLVENTS: SolventDialog,
  CLEANSE_PREP_SOLVENTS: SolventDialog,
  COLUMN_TYPE_CHECK: ColumnDialog,
  SAMPLER_VIALS: VialDialog,
  MACHINE_READINESS: MachineDialog,
  SAMPLE_MAPPINGS: SampleMappingDialog,
};

export function CheckDialog(props: CheckDialogProps) {
  const Dialog = DIALOGS[props.indicator];
  return <Dialog {...props} />;
}
