// Types of the npm package monvera.

/** The options of one conversion, named as the command line's long options. */
export interface ConvertOptions {
    /** 'exact' (the default): Regulation 1103/97; 'double': bit for bit as the component TMonvera. */
    arithmetic?: 'exact' | 'double';
    /** 0 to 6 (2 by default), or 'unit': the target currency's own unit (whole lire …). */
    decimals?: number | 'unit';
    /** 3 to 18: the euro amount between two national currencies rounded to so many places. */
    euroDecimals?: number;
    /** 'amount' ("1.936,27", the default), 'plain' ("1936,27") or 'full' (15 significant digits). */
    format?: 'amount' | 'plain' | 'full';
    /** The decimal separator of amounts and results (',' by default). */
    decimal?: string;
    /** The thousands separator, read only between groups of three digits. */
    thousands?: string;
    /** 'half-up' (the default) or 'recipient': up whenever the next digit is not zero. */
    rounding?: 'half-up' | 'recipient';
    /** Rate texts replacing the built-in ones, units per euro with a decimal comma: { DEM: '1,95583' }. */
    rates?: Record<string, string>;
    /** The messages' language: 'de' (the default), 'en', 'hr' or 'bg', or a tag such as 'hr-HR'. */
    language?: string;
}

export interface ListOptions {
    /** The names' language, as for the conversions. */
    language?: string;
}

export interface LineOptions extends ConvertOptions {
    /** The first lines passed through unchanged (a preamble). */
    skip?: number;
}

export interface CsvOptions extends LineOptions {
    /** The column to convert, from 1, or its name in the header; several as an array. */
    column: number | string | Array<number | string>;
    /** The field delimiter (';' by default). */
    delimiter?: string;
    /** The first record is the header and stays as it is. */
    header?: boolean;
    /** The result in a new field after the column: true, or the new field's header. */
    addColumn?: boolean | string;
}

export interface RecordError {
    /** The line the record starts on. */
    record: number;
    message: string;
}

export interface ConvertedRecords {
    /** What `monvera -k` writes for the same text. */
    output: string;
    errors: RecordError[];
}

export interface Currency {
    code: string;
    name: string;
    /** Units per euro, with a decimal comma: "1,95583". */
    rate: string;
    year: number;
}

export type MonveraErrorCode = 'invalid-amount' | 'out-of-range' | 'unknown-currency' | 'invalid-option'
    | 'out-of-memory' | 'internal-error';

export class MonveraError extends Error {
    readonly name: 'MonveraError';
    readonly code: MonveraErrorCode;
}

export function convert(amount: string | number, from: string, to: string, options?: ConvertOptions): string;
export function convertLines(text: string, from: string, to: string, options?: LineOptions): ConvertedRecords;
export function convertCsv(text: string, from: string, to: string, options: CsvOptions): ConvertedRecords;
export function currencies(options?: ListOptions): Currency[];
export const version: string;
