// The run-row tables live in the trial domain: the live analysis view draws them too.
export * from '../../../domain/trial/RunRowTables.tsx';
