// The list hands the chosen column type to its detail page under this key.
export const COLUMN_ID_KEY = 'HplcColumnID';
