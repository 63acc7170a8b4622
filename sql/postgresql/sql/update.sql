-- From the first version to the current one by ALTER EXTENSION … UPDATE, ending where a new
-- installation starts.
CREATE FUNCTION pg_temp.objects() RETURNS TABLE (object text, volatility "char", parallel "char", strict bool)
LANGUAGE sql AS $$
    SELECT pg_describe_object(d.classid, d.objid, 0), p.provolatile, p.proparallel, p.proisstrict
    FROM pg_depend AS d LEFT JOIN pg_proc AS p ON d.classid = 'pg_proc'::regclass AND p.oid = d.objid
    WHERE d.refclassid = 'pg_extension'::regclass AND d.deptype = 'e'
      AND d.refobjid = (SELECT oid FROM pg_extension WHERE extname = 'monvera')
    ORDER BY 1
$$;

DROP EXTENSION monvera;
CREATE EXTENSION monvera VERSION '1.0';
SELECT extversion FROM pg_extension WHERE extname = 'monvera';
SELECT * FROM pg_temp.objects();
SELECT monvera_convert(100, 'DEM', 'EUR');

ALTER EXTENSION monvera UPDATE;
SELECT extversion FROM pg_extension WHERE extname = 'monvera';
CREATE TEMP TABLE updated AS SELECT * FROM pg_temp.objects();
SELECT monvera_convert(100, 'DEM', 'EUR'), monvera_convert('100,00', 'DEM', 'EUR');

DROP EXTENSION monvera;
CREATE EXTENSION monvera;
SELECT * FROM pg_temp.objects();
SELECT count(*) AS differences FROM
    ((SELECT * FROM pg_temp.objects() EXCEPT SELECT * FROM updated)
     UNION ALL (SELECT * FROM updated EXCEPT SELECT * FROM pg_temp.objects())) AS d;
