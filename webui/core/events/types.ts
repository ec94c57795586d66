// Payloads of the device core's live event channel and the run row they update.
// Payloads come from outside: every field may be missing, and readers treat a missing
// field as empty (see the normalisers in runRows.ts and sensors.ts).

/** A loop counter or a sensor value may arrive as text or as number. */
export type TextOrNumber = string | number;

/** One executable step of a trial or analysis, keyed by `header_id`. */
export interface RunRow {
  header_id: string;
  id?: TextOrNumber;
  instruction_id?: string;
  instruction_arduino_detail_id?: string;
  step_no?: TextOrNumber;
  sub_step_no?: TextOrNumber;
  process_type_id?: string;
  process_type_name?: string;
  machine_id?: string;
  machine_name?: string;
  component_type_id?: string;
  component_type_name?: string;
  sub_component_type_id?: string;
  sub_component_type_name?: string;
  arduino_id?: string;
  arduino_group_id?: string;
  arduino_mac?: string;
  text_in_print?: string;
  instruction_params?: string;
  regulation_default?: string;
  regulation_pin?: string;
  regulation_limitation?: string;
  loop?: TextOrNumber;
  finished_loop?: TextOrNumber | null;
  instruction_status?: string;
  start_at?: string;
  finish_at?: string;
  formula_id?: string;
  isChanged?: boolean;
}

/** Run-row update of form A (module testing runs and analyses). */
export interface RunRowUpdateA {
  header_id?: string;
  instruction_status?: string | null;
  start_at?: string | null;
  finish_at?: string | null;
  finished_loop?: TextOrNumber | null;
}

/** Run-row update of form B (instruction trials). */
export interface RunRowUpdateB {
  header_id?: string;
  process_type_id?: string;
  start_at?: string | null;
  finish_at?: string | null;
  instruction_status?: string | null;
}

/** Run-row update of form C (formula trials): no loop counter. */
export interface RunRowUpdateC {
  header_id?: string;
  start_at?: string | null;
  finish_at?: string | null;
  instruction_status?: string | null;
}

/** Error or resume notice pushed by the device core. */
export interface HandlingNotice {
  trial_id?: string;
  title?: string;
  body?: string;
}

/** One live sensor reading; `sensor_time` may be the marker "START TIMER". */
export interface SensorReading {
  sub_component_type_name?: string;
  sensor_value?: TextOrNumber | null;
  sensor_unit?: string;
  sensor_time?: string;
  /** Form B only. */
  process_type_name?: string;
}

export interface InstructionEventA {
  data_instruction?: RunRowUpdateA[] | null;
  data_error_handling?: HandlingNotice | null;
  data_resume_handling?: HandlingNotice | null;
  data_sensor?: SensorReading[] | null;
}

export interface InstructionEventB {
  title?: string;
  data_sensor?: SensorReading[] | null;
  data_instruction?: RunRowUpdateB[] | null;
}

export type InstructionEventC = RunRowUpdateC[];

export interface CompartmentSensorUpdate {
  sub_component_type_name?: string;
  data?: TextOrNumber[];
  outlier_data?: string;
}

export interface ProcessTypeSensorUpdate {
  title?: string;
  data?: { sub_component_type_name?: string; sensor_value?: TextOrNumber }[];
}

/** Events the interface receives, by name. Screens read the form their route gets. */
export interface ServerEvents {
  'updatedata/instructionsuccess': InstructionEventA | InstructionEventB | InstructionEventC;
  'updatedata/statusarduino': Record<string, string>;
  'updatedata/sensorupdate': CompartmentSensorUpdate[];
  'updatedata/sensorprocesstypeupdate': ProcessTypeSensorUpdate;
  /** Answer to a device command; its fields belong to the device command screens. */
  'updatedata/supportmechanism': Record<string, unknown>;
  'machineposition/rfiddata': unknown;
  'machineposition/resultweight': unknown;
}

export type ServerEventName = keyof ServerEvents;

/** The only event the interface sends. */
export interface RegisterServicePayload {
  service: 'FRONTEND';
  port: '0000';
}
