-- Fendril's work database "tabulato.mdb": the play that the play reports print. No password.

-- The summary (numbers, wheels, stakes in lire, system) in the first record, the developed rows
-- one a record as "3>(5,12,40) ".
CREATE TABLE tabulato (
    numeri TEXT,
    RUOTE TEXT,
    ESTRATTO INTEGER,
    AMBO INTEGER,
    TERNO INTEGER,
    QUATERNA INTEGER,
    CINQUINA INTEGER,
    SVILUPPO TEXT,
    SISTEMA_SVILUPPATO TEXT
);

-- The stored queries the program runs by name.
CREATE TABLE querydefs (
    name TEXT PRIMARY KEY,
    sql TEXT NOT NULL
);
-- query1 empties the report's table.
INSERT INTO querydefs (name, sql) VALUES ('query1', 'DELETE FROM tabulato');
