-- Each error with its SQLSTATE and the program's message.
CREATE FUNCTION pg_temp.failure(query text) RETURNS text LANGUAGE plpgsql AS $$
BEGIN
    EXECUTE query;
    RETURN 'no error';
EXCEPTION WHEN OTHERS THEN
    RETURN SQLSTATE || ': ' || SQLERRM;
END
$$;

SELECT query, pg_temp.failure(query) FROM (VALUES
    ($$SELECT monvera_convert(1, 'XYZ', 'EUR')$$),
    ($$SELECT monvera_convert(1, 'DEM', '')$$),
    ($$SELECT monvera_convert(1, 'DEM', 'EUR', 7)$$),
    ($$SELECT monvera_convert(1, 'DEM', 'EUR', -1)$$),
    ($$SELECT monvera_convert(1, 'DEM', 'FRF', 2, 2)$$),
    ($$SELECT monvera_convert(1, 'DEM', 'FRF', 2, 19)$$),
    ($$SELECT monvera_convert(1, 'DEM', 'EUR', 2, NULL, 'up')$$),
    ($$SELECT monvera_convert('abc'::text, 'DEM', 'EUR')$$),
    ($$SELECT monvera_convert('1234.56'::text, 'DEM', 'EUR')$$),
    ($$SELECT monvera_convert('1.234,56'::text, 'DEM', 'EUR')$$),
    ($$SELECT monvera_convert(','::text, 'DEM', 'EUR')$$),
    ($$SELECT monvera_convert(E'1\n2'::text, 'DEM', 'EUR')$$),
    ($$SELECT monvera_convert(12345678901234567890, 'DEM', 'EUR')$$),
    ($$SELECT monvera_convert(1234567890.1234567891, 'DEM', 'EUR')$$),
    ($$SELECT monvera_convert(1e-37, 'DEM', 'EUR')$$),
    ($$SELECT monvera_convert('NaN'::numeric, 'DEM', 'EUR')$$),
    ($$SELECT monvera_convert('Infinity'::numeric, 'DEM', 'EUR')$$)
) AS t (query);

-- An error stops the statement: nothing of the UPDATE is kept.
CREATE TABLE ledger (entry int, amount text);
INSERT INTO ledger VALUES (1, '100'), (2, 'zehn');
UPDATE ledger SET amount = monvera_convert(amount, 'DEM', 'EUR')::text;
SELECT * FROM ledger ORDER BY entry;
DROP TABLE ledger;
