-- Version 1.1: amounts as text, written as the command line reads them ("1234,56").
\echo Use "ALTER EXTENSION monvera UPDATE TO '1.1'" to load this file. \quit

CREATE FUNCTION monvera_convert(amount text, from_currency text, to_currency text,
                                decimals int DEFAULT 2, euro_decimals int DEFAULT NULL,
                                rounding text DEFAULT 'half-up')
RETURNS numeric
AS 'MODULE_PATHNAME', 'monvera_convert_text'
LANGUAGE C IMMUTABLE PARALLEL SAFE;

COMMENT ON FUNCTION monvera_convert(text, text, text, int, int, text) IS
'monvera_convert for an amount as text with a decimal comma (''1234,56'', ''1,5E3''), as data imported as text holds it; blank text gives NULL';
