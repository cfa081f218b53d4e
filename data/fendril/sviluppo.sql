-- Fendril's work database "sviluppo.mdb": the development of the current play. No password.

-- One row a developed play, in development order: fields "1" .. tipo hold its numbers (1..90),
-- the others stay empty.
CREATE TABLE tsw (
    "1" INTEGER,
    "2" INTEGER,
    "3" INTEGER,
    "4" INTEGER,
    "5" INTEGER
);

-- The stored queries the program runs by name.
CREATE TABLE querydefs (
    name TEXT PRIMARY KEY,
    sql TEXT NOT NULL
);
-- query1 empties the development.
INSERT INTO querydefs (name, sql) VALUES ('query1', 'DELETE FROM tsw');
