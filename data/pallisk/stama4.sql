-- Template of Pallisk's sheet report database ("stama4.ris", copied over "stama4.mdb" before each
-- report). Keyed with the report database password. One row per printed line, in the order the
-- lines are printed; every cell is text, already formatted; a cell the line does not use is Null.
CREATE TABLE prospetto (
    campo1 TEXT,
    campo2 TEXT,
    campo3 TEXT,
    campo4 TEXT
);
