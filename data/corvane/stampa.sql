-- Template of Corvane's column list database ("stampa.bak", copied over "stampa.mdb" before each
-- rebuild). No password.
--
-- IDcol counts the rows in the order they are appended, from 1 in every fresh copy.
-- percentuale is the column's average percentage (percentage sum / 13) as a number, so that
-- "ORDER BY PERCENTUALE DESC" sorts by value; lists show it with three decimals.
CREATE TABLE colonne (
    IDcol INTEGER PRIMARY KEY AUTOINCREMENT,
    posizione INTEGER,
    colonna TEXT,
    percentuale REAL
);
