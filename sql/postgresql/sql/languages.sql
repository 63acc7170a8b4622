-- Messages and names in the language lc_messages asks for, German where no catalogue is.
CREATE FUNCTION pg_temp.failure(query text) RETURNS text LANGUAGE plpgsql AS $$
BEGIN
    EXECUTE query;
    RETURN 'no error';
EXCEPTION WHEN OTHERS THEN
    RETURN SQLERRM;
END
$$;

CREATE TABLE locales (locale text);
INSERT INTO locales VALUES ('C'), ('de_DE.UTF-8'), ('en_US.UTF-8'), ('hr_HR.UTF-8'), ('bg_BG.UTF-8');

CREATE FUNCTION pg_temp.in_locale(locale text, query text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    answer text;
BEGIN
    PERFORM set_config('lc_messages', locale, true);
    EXECUTE query INTO answer;
    RETURN answer;
END
$$;

SELECT locale,
       pg_temp.in_locale(locale, $$SELECT pg_temp.failure('SELECT monvera_convert(''abc''::text, ''DEM'', ''EUR'')')$$)
           AS bad_amount,
       pg_temp.in_locale(locale, $$SELECT pg_temp.failure('SELECT monvera_convert(1, ''XYZ'', ''EUR'')')$$)
           AS unknown_currency,
       pg_temp.in_locale(locale, $$SELECT name FROM monvera_currencies() WHERE code = 'HRK'$$) AS kuna
FROM locales;

-- The language changes nothing of the amounts.
SELECT pg_temp.in_locale('bg_BG.UTF-8', $$SELECT monvera_convert(1955.83, 'BGN', 'EUR')::text$$);
DROP TABLE locales;
