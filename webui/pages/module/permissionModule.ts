/** Permission ids are kept in upper case, whatever was typed or pasted. */
export const moduleName = (typed: string): string => typed.trim().toUpperCase();
