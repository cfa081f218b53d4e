-- Template of Corvane's A4 report database ("stama4.bak", copied over "stama4.mdb" before each
-- print run). Keyed with the report database password.
--
-- One row per printed line, in the order the lines are printed (the stored order). Every cell is
-- text, already formatted; a cell the line does not use is Null. Texts are unbounded: the longest
-- line (an AND filters' LINK line) holds about 120 characters.
CREATE TABLE prospetto (
    campo1 TEXT,
    campo2 TEXT,
    campo3 TEXT,
    campo4 TEXT
);
