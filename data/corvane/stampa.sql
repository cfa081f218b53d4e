-- Template of Corvane's column list database ("stampa.bak", copied over "stampa.mdb" before each
-- rebuild). No password.
--
-- IDcol counts the rows in the order they are appended, from 1 in every fresh copy.
-- percentuale is the column's average percentage (percentage sum / 13) as shown, formatted
-- "###0.000" with the regional decimal separator; to sort by value, compare it as a number.
CREATE TABLE colonne (
    IDcol INTEGER PRIMARY KEY AUTOINCREMENT,
    posizione INTEGER,
    colonna TEXT,
    percentuale TEXT
);
