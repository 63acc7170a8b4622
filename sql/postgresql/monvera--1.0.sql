-- The first version: numeric amounts, and the list of currencies.
\echo Use "CREATE EXTENSION monvera" to load this file. \quit

CREATE FUNCTION monvera_convert(amount numeric, from_currency text, to_currency text,
                                decimals int DEFAULT 2, euro_decimals int DEFAULT NULL,
                                rounding text DEFAULT 'half-up')
RETURNS numeric
AS 'MODULE_PATHNAME', 'monvera_convert_numeric'
LANGUAGE C IMMUTABLE PARALLEL SAFE;

COMMENT ON FUNCTION monvera_convert(numeric, text, text, int, int, text) IS
'the amount converted at the official fixed rate, national to national through the euro, rounded half away from zero to decimals (0 to 6); euro_decimals (3 to 18) rounds the euro amount in between; rounding ''recipient'' rounds up whenever the next digit is not zero';

CREATE FUNCTION monvera_currencies()
RETURNS TABLE (code text, name text, rate numeric, year int)
AS 'MODULE_PATHNAME', 'monvera_currencies'
LANGUAGE C STABLE PARALLEL SAFE ROWS 25;

COMMENT ON FUNCTION monvera_currencies() IS
'the currencies with their names (in the language of lc_messages), their rates in units per euro and the year each was fixed';
