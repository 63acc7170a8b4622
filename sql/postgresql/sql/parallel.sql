-- In parallel workers and in an index on an expression, which IMMUTABLE PARALLEL SAFE allows.
CREATE TABLE amounts AS
    SELECT ((i * 7919) % 1000003) / 100.0 - 3000 AS amount FROM generate_series(1, 200000) AS i;
ANALYZE amounts;

SET max_parallel_workers_per_gather = 0;
CREATE TEMP TABLE serial AS
    SELECT sum(monvera_convert(amount, 'DEM', 'EUR')) AS dem_eur,
           sum(monvera_convert(amount, 'DEM', 'FRF', 2, 3)) AS dem_frf FROM amounts;

SET force_parallel_mode = on;
SET max_parallel_workers_per_gather = 2;
SET parallel_setup_cost = 0;
SET parallel_tuple_cost = 0;
SET min_parallel_table_scan_size = 0;
EXPLAIN (COSTS OFF)
    SELECT sum(monvera_convert(amount, 'DEM', 'EUR')), sum(monvera_convert(amount, 'DEM', 'FRF', 2, 3)) FROM amounts;
CREATE FUNCTION pg_temp.workers_launched(query text) RETURNS int LANGUAGE plpgsql AS $$
DECLARE
    plan json;
BEGIN
    EXECUTE 'EXPLAIN (ANALYZE, COSTS OFF, TIMING OFF, SUMMARY OFF, FORMAT JSON) ' || query INTO plan;
    RETURN (plan -> 0 -> 'Plan' -> 'Plans' -> 0 ->> 'Workers Launched')::int;
END
$$;
SELECT pg_temp.workers_launched($$SELECT sum(monvera_convert(amount, 'DEM', 'EUR')) FROM amounts$$) > 0
    AS converted_in_workers;
SELECT s.dem_eur, s.dem_frf,
       (p.dem_eur, p.dem_frf) = (s.dem_eur, s.dem_frf) AS parallel_sum_is_the_serial_sum
FROM serial AS s,
     (SELECT sum(monvera_convert(amount, 'DEM', 'EUR')) AS dem_eur,
             sum(monvera_convert(amount, 'DEM', 'FRF', 2, 3)) AS dem_frf FROM amounts) AS p;
RESET ALL;

CREATE INDEX amounts_in_euro ON amounts (monvera_convert(amount, 'DEM', 'EUR'));
SET enable_seqscan = off;
EXPLAIN (COSTS OFF) SELECT count(*) FROM amounts WHERE monvera_convert(amount, 'DEM', 'EUR') = 51.13;
SELECT count(*) FROM amounts WHERE monvera_convert(amount, 'DEM', 'EUR') = 51.13;
RESET enable_seqscan;
DROP TABLE amounts;
