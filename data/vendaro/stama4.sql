-- Template of Vendaro's A4 report database ("stama4.bak", copied over "stama4.mdb" before each
-- report). Keyed with the report database password.
--
-- One row per printed line, in the order the lines are printed (the stored order). Every field
-- is text, already formatted; a field the line does not use is Null. Texts are unbounded: the
-- longest line (an AND filter's pattern) holds about 64 characters.
CREATE TABLE prospetto (
    campo1 TEXT,
    campo2 TEXT,
    campo3 TEXT,
    campo4 TEXT,
    campo5 TEXT,
    campo6 TEXT
);
