// Client roles call a factory a "machine set". Only whole texts are replaced; screens build
// their sentences around the looked-up word.
const CLIENT_TERMS: Readonly<Record<string, string>> = {
  factory: 'machine set',
  Factory: 'Machine Set',
  FACTORY: 'MACHINE SET',
  'Factory Details': 'Machine Set Details',
  'Factory Classification': 'Machine Set Classification',
  'Factory Classification Details': 'Machine Set Classification Details',
  'Factory Information': 'Machine Set Information',
  'Manage and configure factory details': 'Manage and configure machine set details',
  'Back to Factory': 'Back to Machine Set',
  Factories: 'Machine Sets',
  'Showing factories': 'Showing machine sets',
  'Add Factory': 'Add Machine Set',
  'Duplicate factory': 'Duplicate machine set',
  'Edit factory': 'Edit machine set',
  'Factory Compartments': 'Machine Set Compartments',
  'Factory Compartment': 'Machine Set Compartment',
  'Factory Ingredients': 'Machine Set Ingredients',
  'Factory Ingredient': 'Machine Set Ingredient',
  'Back to Factory Details': 'Back to Machine Set Details',
};

export function isClientRole(role: string | null | undefined): boolean {
  return (role ?? '').includes('CLIENT');
}

export function clientTerm(text: string, role: string | null | undefined): string {
  if (!isClientRole(role)) return text;
  return Object.prototype.hasOwnProperty.call(CLIENT_TERMS, text) ? CLIENT_TERMS[text] : text;
}
