// The template form's bilingual texts, exactly as the users know them (typos included).
import type { TemplateForm } from './form.ts';

export type FieldKey = keyof TemplateForm | 'product' | 'substance' | 'solvent' | 'diluent';

/** Field labels of the wizard. */
export const LABEL = {
  product: 'Product Name / Nama Produk',
  product_unit: 'Product Unit / Satuan Produk',
  weight_per_unit: 'Weight of Product (1 each) / Berat Produk (1 pcs)',
  solution_analysis_type: 'Types of Solution Analysis / Jenis Analisis Larutan',
  analysis_type: 'Type of Analysis / Jenis Analisis',
  sample_origin: 'Sample Origin / Asal Sampel',
  vials: 'Number of Vials / Jumlah Vial',
  number_of_baseline: 'Number of Baseline / Jumlah Baseline',
  number_of_standard: 'Number of Standard / Jumlah Standar',
  number_of_sample: 'Number of Sample / Jumlah Sampel',
  target_concentration: 'Target Concentration / Konsentrasi Target',
  sample_desc: 'Additional Information / Informasi Tambahan',
  substance: 'Active Substance / Zat Aktif',
  active_weight_per_unit: 'Active Substance Weight in Product / Berat Zat Aktif di Produk',
  standard_concentration_as_is_pct: 'Standard As Is Basis / Standar Berdasarkan As Is',
  active_molecular_weight: 'Active Substance Molecular Weight / Berat Molekul Zat Aktif',
  working_standard_substance: 'Working Standard Active Substance / Zat Aktif Standar Kerja',
  working_standard_molecular_weight: 'Working Standard Molecular Weight / Berat Molekul Standar Kerja',
  runtime: 'Dissolution Run Time / Waktu Pengambilan Sample',
  speed: 'Mixer Speed / Kecepatan Mixer',
  temp: 'Temperature / Suhu',
  mixer_type: 'Mixer Type / Tipe Mixer',
  solvent_classification: 'Solvent Classification / Klasifikasi Pelarut',
  solvent: 'Solvent / Pelarut',
  solvent_volume: 'Solvent Volume / Volume Pelarut',
  diluent_classification: 'Diluent Classification / Klasifikasi Pengencer',
  diluent: 'Diluent / Pengencer',
  total_sample: 'Total Sample / Jumlah Sampel Total',
  diluent_total_ml: 'Total Diluent / Jumlah Pengencer Total',
  run_time: 'Run Time / Durasi Analisis',
  hplc_column_id: 'Column Type / Tipe Kolom',
  detector_wavelength: 'Detector Wavelength / Panjang Gelombang Detektor',
  pump_flow_rate: 'Pump Flow Rate / Kecepatan Aliran Pompa',
  min_ntp: 'Min NTP',
  max_tailing_factor: 'Max Tailing Factor / Faktor Ekor Maksimum',
  max_area_rsd: 'Max Area RSD',
  max_rsd_retention_time: 'Max RSD Retention Time / Waktu Retensi RSD Maksimum',
  min_retention_time: 'Min Expected Retention Time / Waktu Retensi Minimum yang Diharapkan',
  max_retention_time: 'Max Expected Retention Time / Waktu Retensi Maksimum yang Diharapkan',
  purging_time: 'Purging Time / Waktu Purging',
  mobile_phase: 'Mobile Phase / Fase Mobile',
  injection_volume: 'Injection Volume / Volume Injeksi',
  sample_total: 'Number of Vials / Jumlah Vial',
  total_volume_ml: 'Total Volume Mobile Phase / Total Volume Fase Gerak',
  sonication_runtime_min: 'Sonication Runtime / Waktu Sonikasi',
  solvent_list: 'Solvent List',
} as const;

export type LabelKey = keyof typeof LABEL;

/** Where the editor's labels differ from the wizard's. */
export const EDITOR_LABEL: Partial<Record<LabelKey, string>> = {
  speed: 'Mixer Speed / Kecepatan Pengaduk',
  mixer_type: 'Mixer Type / Jenis Pengaduk',
  run_time: 'Run Time / Waktu Lari',
  hplc_column_id: 'Column Type / Jenis Kolom',
  pump_flow_rate: 'Pump Flow Rate / Laju Aliran Pompa',
  min_ntp: 'Min NTP / NTP Minimum',
  max_area_rsd: 'Max Area RSD / Area RSD Maksimum',
  total_volume_ml: 'Total Volume Mobile Phase / Total Volume Fase Mobile',
  purging_time: 'Purging Time',
};

export const PLACEHOLDER = {
  product: 'Select a product / Pilih produk',
  product_unit: 'Select product unit / Pilih satuan produk',
  weight_per_unit: 'Enter weight / Masukkan berat',
  solution_analysis_type: 'Select solution analysis types / Pilih jenis analisis larutan',
  analysis_type: 'Select analysis type / Pilih jenis analisis',
  sample_origin: 'Select sample origins / Pilih asal sampel',
  target_concentration: 'Enter target concentration / Masukkan konsentrasi target',
  sample_desc: 'Enter any additional notes or descriptions... / Masukkan catatan atau keterangan tambahan...',
  substance: 'Select active substance / Pilih zat aktif',
  mixer_type: 'Select mixer type / Pilih tipe mixer',
  solvent_classification: 'Select solvent classification / Pilih klasifikasi pelarut',
  solvent: 'Select solvent / Pilih pelarut',
  hplc_column_id: 'Select column type / Pilih tipe kolom',
} as const;

export const EDITOR_SAMPLE_DESC_PLACEHOLDER =
  'Enter any additional notes or descriptions... / Tuliskan catatan atau deskripsi tambahan disini...';

/** Validation messages, shown under the fields. */
export const MESSAGE: Partial<Record<FieldKey, string>> = {
  product: 'Product is required / Produk wajib diisi',
  product_unit: 'Product unit is required / Satuan produk wajib diisi',
  weight_per_unit: 'Weight per unit is required and must be greater than 0 / Berat per unit wajib diisi dan harus lebih dari 0',
  solution_analysis_type: 'Solution analysis type is required / Tipe analisis larutan wajib dipilih',
  analysis_type: 'Analysis type is required / Tipe analisis wajib dipilih',
  sample_origin: 'Sample origin is required / Asal sampel wajib dipilih',
  number_of_baseline: 'Number of baseline is required / Jumlah baseline wajib diisi',
  number_of_standard: 'Number of standard is required / Jumlah standar wajib diisi',
  number_of_sample: 'Number of sample is required / Jumlah sampel wajib diisi',
  target_concentration: 'Target concentration is required and must be at least 0.001 / Konsentrasi target wajib diisi dan minimal 0.001',
  substance: 'Active substance is required / Zat aktif wajib dipilih',
  active_weight_per_unit: 'Active weight per unit is required and must be greater than 0 / Berat aktif per unit wajib diisi dan harus lebih dari 0',
  standard_concentration_as_is_pct: 'Standard as is basis is required / Konsentrasi berdasarkan as is  wajib diisi',
  active_molecular_weight: 'Active substance molecular weight is required / Berat molekul zat aktif wajib diisi',
  working_standard_substance: 'Working standard active substance is required / Zat aktif standar kerja wajib diisi',
  working_standard_molecular_weight: 'Working standard molecular weight is required / Berat molekul standar kerja wajib diisi',
  runtime: 'Dissolution runtime is required / Waktu pengambilan sampel wajib diisi',
  speed: 'Mixer speed is required / Kecepatan mixer wajib diisi',
  temp: 'Temperature is required / Temperatur wajib diisi',
  mixer_type: 'Mixer type is required / Tipe mixer wajib dipilih',
  solvent: 'Solvent is required / Solvent wajib dipilih',
  solvent_volume: 'Solvent volume is required / Volume solvent wajib diisi',
  run_time: 'Run time is required / Waktu berjalan wajib diisi',
  hplc_column_id: 'HPLC column is required / Kolom HPLC wajib dipilih',
  detector_wavelength: 'Detector wavelength is required / Panjang gelombang detektor wajib diisi',
  pump_flow_rate: 'Pump flow rate is required / Laju alir pompa wajib diisi',
  min_ntp: 'Min NTP is required / Min NTP wajib diisi',
  max_tailing_factor: 'Max tailing factor is required / Faktor ekor maksimum wajib diisi',
  max_area_rsd: 'Max area RSD is required / RSD area maksimum wajib diisi',
  max_rsd_retention_time: 'Max RSD retention time is required / Waktu retensi RSD maksimum wajib diisi',
  min_retention_time: 'Min retention time is required / Waktu retensi minimum wajib diisi',
  max_retention_time: 'Max retention time is required / Waktu retensi maksimum wajib diisi',
  total_volume_ml: 'Total volume is required / Volume total wajib diisi',
  sonication_runtime_min: 'Sonication runtime is required / Waktu sonikasi wajib diisi',
  details: 'At least one solvent is required / Minimal satu solvent wajib ditambahkan',
};

export const SOLVENT_VOLUME_RANGE =
  'Solvent volume must be between 250 and 1000 ml / Volume solvent harus antara 250 hingga 1000 ml';

export const WIZARD_STEPS = ['Basic Information', 'Active Substance', 'Dissolution Setting', 'Sampler HPLC Settings', 'Mobile Phase Preparation'] as const;
export const EDITOR_STEPS = ['Basic Information', 'Active Substance', 'Dissolution Setting', 'HPLC Settings', 'Mobile Phase Preparation', 'Equation'] as const;

export const STEP_HINT = '💡 You can click on the steps above to navigate between pages.';
export const STEP_HINT_ID = '💡 Kamu bisa mengklik langkah-langkah di atas untuk berpindah halaman.';
