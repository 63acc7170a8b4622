CREATE EXTENSION monvera;

-- The list, and every currency to and from the euro.
SELECT * FROM monvera_currencies();
SELECT code, monvera_convert(1000, 'EUR', code) AS from_euro, monvera_convert(1000, code, 'EUR') AS to_euro
FROM monvera_currencies() ORDER BY code;

-- National to national through the euro; codes in any case, LUF for LXG.
SELECT monvera_convert(100, 'DEM', 'FRF') AS dem_frf, monvera_convert(100, 'dem', 'itl') AS dem_itl,
       monvera_convert(100, 'LUF', 'BEF') AS luf_bef;

-- Ties round half away from zero: 0.00977915 DEM and 1.95583 × 2.675 DEM are euro amounts ending in 5.
SELECT amount, monvera_convert(amount, 'DEM', 'EUR') AS euro
FROM (VALUES (0.00977915), (-0.00977915), (5.23184525), (-5.23184525), (0.009779149)) AS t (amount);

-- Decimals 0 to 6, and the euro amount in between rounded (Article 4) or not.
SELECT decimals, monvera_convert(1234.5678, 'DEM', 'EUR', decimals) FROM generate_series(0, 6) AS decimals;
SELECT monvera_convert(1000, 'DEM', 'FRF', 2) AS unrounded_euro,
       monvera_convert(1000, 'DEM', 'FRF', 2, 3) AS euro_to_3,
       monvera_convert(1000, 'DEM', 'FRF', 6, 3) AS euro_to_3_shown_to_6;

-- The recipient's rule: up whenever the next digit is not zero, and ties alike.
SELECT amount, monvera_convert(amount, 'EUR', 'BGN', 2, NULL, 'recipient') AS recipient,
       monvera_convert(amount, 'EUR', 'BGN') AS half_up
FROM (VALUES (2.00), (-2.00), (1.005), (0.0001), (10)) AS t (amount);

-- Amounts as text, as the command line reads them: a decimal comma, E-notation, blanks.
SELECT amount, monvera_convert(amount, 'DEM', 'EUR') AS euro
FROM (VALUES ('1234,56'), ('-1234,56'), ('1,5E3'), ('  100 '), ('0,005E0')) AS t (amount);
SELECT monvera_convert(''::text, 'DEM', 'EUR') IS NULL AS blank_is_null,
       monvera_convert('   '::text, 'DEM', 'EUR') IS NULL AS spaces_are_null;

-- The extremes of the exact range.
SELECT monvera_convert(999999999999999999, 'EUR', 'ITL') AS largest,
       monvera_convert(0.000000000000000001, 'EUR', 'DEM', 6) AS smallest,
       monvera_convert(123.400000000000000000000000, 'DEM', 'EUR') AS trailing_zeros;

-- NULL: no amount, no result; any other argument left NULL takes its default; no currency, no result.
SELECT monvera_convert(NULL::numeric, 'DEM', 'EUR') IS NULL AS no_amount,
       monvera_convert(NULL::text, 'DEM', 'EUR') IS NULL AS no_text,
       monvera_convert(100, 'DEM', 'EUR', NULL, NULL, NULL) AS defaults,
       monvera_convert(100, NULL, 'EUR') IS NULL AS no_currency;

-- Named arguments, and a column converted in place with one UPDATE.
SELECT monvera_convert(100, 'DEM', 'EUR', rounding => 'recipient', decimals => 3);
CREATE TABLE ledger (entry int, amount numeric);
INSERT INTO ledger VALUES (1, 100), (2, 1955.83), (3, NULL), (4, -0.01);
UPDATE ledger SET amount = monvera_convert(amount, 'DEM', 'EUR');
SELECT * FROM ledger ORDER BY entry;
DROP TABLE ledger;
