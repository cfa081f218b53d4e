-- Fendril's work database "vincite.mdb": the win lines of the last check. No password.

-- One row a win line, in the order found: wheel by wheel from Bari to Venezia, within a wheel in
-- development order. RUOTA: the wheel's name; vincita: the prize list; riga: the 1-based
-- position of the developed row.
CREATE TABLE vincita (
    RUOTA TEXT,
    vincita TEXT,
    riga INTEGER
);

-- The stored queries the program runs by name.
CREATE TABLE querydefs (
    name TEXT PRIMARY KEY,
    sql TEXT NOT NULL
);
-- query1 empties the wins list.
INSERT INTO querydefs (name, sql) VALUES ('query1', 'DELETE FROM vincita');
